/*
 * Supplies the shared parts of reading and writing fields: error reports, node references and
 * number and colour conversion. The codecs push keys as they descend into the data, and Where
 * joins those keys into the place named in an error. Work given to Defer waits for RunDeferred, so
 * that a reference is looked up with FindNode once its target can exist.
 */
#include "engine/scene/field_codec.h"

#include <charconv>
#include <cstdlib>

#include "engine/platform/log.h"
#include "engine/scene/node.h"

namespace engine {

std::string LoadContext::Where() const {
    std::string where = file_.empty() ? std::string("<data>") : file_;
    for (auto& part : path_) where += "/" + part;
    return where;
}

void LoadContext::Error(std::string_view message) { ErrorAt(Where(), message); }

void LoadContext::ErrorAt(std::string_view where, std::string_view message) {
    ++errors_;
    Problems::Report(std::string(where) + ": " + std::string(message));
}

void LoadContext::RunDeferred() {
    // Deferred work may defer more (a template inside a template): run until none is left.
    while (!deferred_.empty()) {
        // The list is moved out before it runs, because an item that calls Defer would otherwise
        // grow the vector being walked.
        auto work = std::move(deferred_);
        deferred_.clear();
        for (auto& item : work) item();
    }
}

namespace {
Node* FindFrom(Node* root, std::string_view path) {
    if (!root) return nullptr;
    // A path may start with the root's own name, as a person reading the file would write it.
    const std::string& name = root->Name();
    if (path == name) return root;
    // The '/' test keeps root "Menu" from claiming "MenuBar". "Menu/Play" tries "Play" first, then
    // a child that is itself called "Menu".
    if (path.size() > name.size() && path.substr(0, name.size()) == name && path[name.size()] == '/')
        if (Node* found = root->Find(path.substr(name.size() + 1))) return found;
    return root->Find(path);
}
}  // namespace

Node* LoadContext::FindNode(std::string_view path, Node* scope, Node* owner) {
    // Find returns the node itself for an empty path, so an empty path skips the owner and means
    // the scope or the root.
    if (owner && owner->IsAlive() && !path.empty())
        if (Node* found = owner->Find(path)) return found;
    if (scope && scope->IsAlive())
        if (Node* found = FindFrom(scope, path)) return found;
    return FindFrom(root_, path);
}

std::string SaveContext::PathOf(const Node* node) const {
    std::string path;
    for (const Node* n = node; n && n != root; n = n->Parent())
        path = path.empty() ? n->Name() : n->Name() + "/" + path;
    return path;
}

double ShortestDouble(float value) {
    char buffer[32];
    // to_chars gives the fewest digits that still identify the float, and strtod turns them into
    // the nearest double, which prints just as short.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

bool ParseHexColor(std::string_view text, glm::vec4& out) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    // Alpha starts at 255, so "#FF8000" fills three channels and stays opaque.
    unsigned channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        auto part = text.substr(1 + i * 2, 2);
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + 2, channels[i], 16);
        if (ec != std::errc() || ptr != part.data() + 2) return false;
    }
    out = glm::vec4(channels[0], channels[1], channels[2], channels[3]) / 255.f;
    return true;
}

}  // namespace engine
