#pragma once
// The flags, provider logos and product icons the demo backend serves. They are drawn as SVG with
// the rest of the art and packed into an atlas at build time; here each frame is cut out of its
// page once and kept as a PNG of its own, since the game downloads them one address at a time.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace demo {

class Pictures {
public:
    /// Cuts every frame of the atlas whose frame list is `atlasJson`. False, with the reason, when
    /// the list or a page cannot be read; the pictures cut so far stay.
    bool Load(const std::filesystem::path& atlasJson, std::string* error);

    /// The PNG bytes of a frame, or null.
    const std::string* Find(std::string_view name) const;
    size_t Count() const { return png_.size(); }

    /// Where the game's build keeps the atlas: beside the running program.
    static std::filesystem::path DefaultAtlas();

private:
    std::map<std::string, std::string, std::less<>> png_;
};

}  // namespace demo
