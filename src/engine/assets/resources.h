#pragma once
// Assets by resource path ("scenes/Home", "templates/ui/panel", "audio/se/click"), looked up in a
// list of folders, loaded once and cached. Other modules register loaders for their own types.
#include <nlohmann/json.hpp>

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Resources {
public:
    /// Searched in order: the first folder holding a path wins.
    explicit Resources(std::vector<std::filesystem::path> roots);
    ~Resources();

    /// The library of the running game, or null.
    static Resources* Current();

    /// The file for a resource path, trying each extension in turn ("" means the path as given).
    /// Paths that leave the roots ("..", absolute) are refused.
    std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                 std::initializer_list<std::string_view> extensions) const;
    /// A JSON asset (".json"), parsed once. A parse error names the file, line and column.
    std::shared_ptr<const nlohmann::ordered_json> Json(std::string_view path, std::string* error = nullptr);
    /// A text asset: the path as given, or with ".csv", ".txt" or ".json".
    std::optional<std::string> Text(std::string_view path, std::string* error = nullptr);
    /// Every resource path under a folder with one of the extensions, without the extension.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// A loader makes a T for a resource path (resolving files through the library itself).
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(Resources&, std::string_view path, std::string* error)>;
    template <class T>
    void RegisterLoader(Loader<T> loader) {
        loaders_[std::type_index(typeid(T))] = [loader](Resources& r, std::string_view p, std::string* e) {
            return std::shared_ptr<void>(loader(r, p, e));
        };
    }
    /// The T at a path, loaded once. A missing or broken one is reported once as a problem (with
    /// the reason) and gives null.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path));
    }
    /// Forgets cached assets (a later Load reads the file again).
    void Clear();
    /// Forgets the loaded assets that nothing outside the library holds any more, so their memory
    /// goes; one asked for again is loaded again. A failure stays remembered. Returns how many went.
    size_t ReleaseUnused();

private:
    std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);

    std::vector<std::filesystem::path> roots_;
    std::map<std::string, std::shared_ptr<const nlohmann::ordered_json>, std::less<>> json_;
    std::map<std::type_index,
             std::function<std::shared_ptr<void>(Resources&, std::string_view, std::string*)>>
        loaders_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

}  // namespace engine
