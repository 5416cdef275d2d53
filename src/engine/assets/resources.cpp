/*
 * Turns relative resource names into files under an ordered list of root folders, and caches what
 * is parsed or loaded from them. Parsed JSON and loaded assets sit in two separate maps, while
 * text and folder listings go back to disk on each call. A typed load goes through LoadErased,
 * which picks the loader by type and passes it this library, so the loader can resolve and read
 * files itself. Error text travels back through an optional string pointer.
 */
#include "engine/assets/resources.h"

#include <fstream>
#include <sstream>

#include "engine/platform/log.h"

namespace engine {
namespace {
// Not owned. The first library built takes the slot, and one built while it is taken leaves it
// alone.
Resources* g_current = nullptr;

bool SafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::filesystem::path p{std::string(path)};
    // Compares whole components, so "a/../b" is refused while "a..b/c" passes.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

Resources::Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {
    if (!g_current) g_current = this;
}

Resources::~Resources() {
    if (g_current == this) g_current = nullptr;
}

Resources* Resources::Current() { return g_current; }

std::optional<std::filesystem::path> Resources::Resolve(
    std::string_view path, std::initializer_list<std::string_view> extensions) const {
    if (!SafeRelative(path)) return std::nullopt;
    // Roots are the outer loop, so folder order beats extension order: with roots A and B,
    // Text("items") picks A/items.json over B/items.csv.
    for (auto& root : roots_)
        for (std::string_view extension : extensions) {
            // The extension is appended, not swapped in, so "level.1" with ".json" gives
            // "level.1.json".
            std::filesystem::path file = root / (std::string(path) + std::string(extension));
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec)) return file;
        }
    return std::nullopt;
}

std::shared_ptr<const nlohmann::ordered_json> Resources::Json(std::string_view path, std::string* error) {
    // Only successes are stored here, so a missing or malformed file is tried again on the next
    // call, unlike in LoadErased.
    if (auto it = json_.find(path); it != json_.end()) return it->second;
    auto file = Resolve(path, {".json"});
    if (!file) {
        if (error) *error = "no file " + std::string(path) + ".json";
        return nullptr;
    }
    auto text = ReadFile(*file);
    if (!text) {
        if (error) *error = "cannot read " + file->string();
        return nullptr;
    }
    try {
        auto json = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::parse(*text));
        json_.emplace(std::string(path), json);
        return json;
    } catch (const nlohmann::json::parse_error& e) {
        // Count lines up to the byte the parser stopped at, so a person can find the place.
        size_t line = 1, column = 1;
        for (size_t i = 0; i + 1 < e.byte && i < text->size(); ++i) {
            if ((*text)[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        if (error)
            *error = std::string(path) + ".json:" + std::to_string(line) + ":" + std::to_string(column) +
                     ": malformed JSON";
        return nullptr;
    }
}

std::optional<std::string> Resources::Text(std::string_view path, std::string* error) {
    auto file = Resolve(path, {"", ".csv", ".txt", ".json"});
    if (!file) {
        if (error) *error = "no file " + std::string(path);
        return std::nullopt;
    }
    auto text = ReadFile(*file);
    if (!text && error) *error = "cannot read " + file->string();
    return text;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> found;
    if (!SafeRelative(folder)) return found;
    for (auto& root : roots_) {
        std::error_code ec;
        std::filesystem::path dir = root / std::string(folder);
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
            // The extension is compared with its dot, as in ".json".
            if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
            // Lexically: a folder linked in from elsewhere still lists under the root's own names.
            auto relative = entry.path().lexically_relative(root);
            relative.replace_extension();
            std::string name = relative.generic_string();
            // A name found in several roots is listed once, since Resolve would pick the first
            // root's file for it anyway.
            if (std::find(found.begin(), found.end(), name) == found.end()) found.push_back(name);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The type is part of the key, so one path can be cached as several types, and the static cast in
// Load gets back the type its loader made.
std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    auto key = std::make_pair(type, std::string(path));
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto loader = loaders_.find(type);
    std::string error;
    std::shared_ptr<void> made;
    if (loader == loaders_.end())
        error = "no loader for this kind of asset";
    else
        made = loader->second(*this, path, &error);
    if (!made) Problems::Report("Missing asset " + std::string(path) + (error.empty() ? "" : ": " + error));
    cache_[key] = made;  // a failure is remembered too, so it is reported once
    return made;
}

size_t Resources::ReleaseUnused() {
    // An asset may hold another (a sprite its atlas's picture), so rounds go on until one frees
    // nothing.
    size_t released = 0;
    // A count of 1 means that only the cache holds the asset; a remembered failure is null, counts
    // 0 and stays. If a picture is visited before the sprite holding it, round one frees the
    // sprite, round two the picture and round three nothing, so 2 is returned.
    for (size_t round = 1; round > 0; released += round)
        round = std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
    return released;
}

// Remembered failures go as well, so a broken asset is reported again. Assets still held outside
// live on, and loaders stay registered.
void Resources::Clear() {
    json_.clear();
    cache_.clear();
}

}  // namespace engine
