#pragma once
// Loads a picture or a text by address and tells the callback whether it worked. The work runs on
// the manager's own node, which outlives scene changes.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/web/downloaded_assets.h"
#include "utils/singleton.h"

class DownloadManager : public KluvUtils::SingletonBehaviour<DownloadManager> {
public:
    static constexpr std::string_view kTypeName = "DownloadManager";
    static constexpr double kTextTimeoutSeconds = 5;

    using TextureCallback = std::function<void(bool, std::optional<DownloadedTexture>)>;
    using TextCallback = std::function<void(bool, std::string)>;

    /// True with the picture only when it arrived and decodes.
    static void LoadTexture(std::string url, TextureCallback callback);
    /// True with the body on success; otherwise the error is logged and the text is empty.
    static void LoadText(std::string url, TextCallback callback);
    /// Standard Base64 to text; throws std::invalid_argument when the input is not Base64.
    static std::string ConvertBase64String(std::string_view base64Str);

    static void Describe(engine::TypeInfo<DownloadManager>&) {}

private:
    engine::Routine RunTexture(std::string url, TextureCallback callback);
    engine::Routine RunText(std::string url, TextCallback callback);
};
