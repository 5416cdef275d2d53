#include "rasterizer.h"

#include <fmt/format.h>

#include "process.h"

namespace atlas {
namespace {

// The rasteriser's messages span lines; the build log wants one line per failure.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    std::string squeezed;
    for (char c : text)
        if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += c;
    return squeezed;
}

}  // namespace

std::optional<Image> Rasterize(const std::string& rsvg, const std::filesystem::path& svg, int width,
                               int height, std::string& error) {
    // An absolute path after "--" can never be taken for an option, whatever the file is called.
    std::string path = std::filesystem::absolute(svg).string();
    std::vector<std::string> argv{rsvg};
    if (width > 0) argv.insert(argv.end(), {"-w", std::to_string(width), "-h", std::to_string(height)});
    argv.insert(argv.end(), {"--", path});
    ProcessResult run = RunProcess(argv);
    if (!run.started) {
        error = run.error;
        return std::nullopt;
    }
    if (run.exit_code != 0) {
        std::string message = OneLine(run.err);
        error = message.empty() ? fmt::format("{} failed (exit code {})", rsvg, run.exit_code) : message;
        return std::nullopt;
    }
    std::optional<Image> image = DecodePng(run.out, error);
    if (!image) return std::nullopt;
    if (width > 0 && (image->width != width || image->height != height)) {
        error =
            fmt::format("{} gave {}x{} pixels, not {}x{}", rsvg, image->width, image->height, width, height);
        return std::nullopt;
    }
    return image;
}

}  // namespace atlas
