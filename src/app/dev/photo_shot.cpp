/*
 * Steps a switcher through its children and writes the drawn frame for each one as a PNG.
 * ShootPhotos starts the Export routine, which shows a child, waits for the end of the frame,
 * takes the picture with CreateFrom and passes it to Save. The switcher settled in Wake serves
 * both the export and the stepping by NextIndex and PreviewIndex. The picture source and the
 * folder override are static, so they hold for every instance.
 */
#include "app/dev/photo_shot.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include <glm/common.hpp>

#include "engine/async/waits.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/type_info.h"

namespace {

// A child's name becomes a file name: separators would leave the folder.
std::string FileNameOf(std::string name) {
    for (char& c : name)
        if (c == '/' || c == '\\') c = '_';
    // These three are no usable file names; the prefix turns them into "_", "_." and "_..".
    if (name.empty() || name == "." || name == "..") name = "_" + name;
    return name;
}

}  // namespace

void PhotoShot::Describe(engine::TypeInfo<PhotoShot>& type) {
    type.Field("mCamera", &PhotoShot::mCamera)
        .Field("mSwitchChild", &PhotoShot::mSwitchChild)
        .Field("target", &PhotoShot::target)
        .Field("LastExportPath", &PhotoShot::LastExportPath)
        .Method("NextIndex", &PhotoShot::NextIndex)
        .Method("PreviewIndex", &PhotoShot::PreviewIndex)
        .Method("ShootPhotos", &PhotoShot::ShootPhotos);
}

// "Cake (2)" gives "Cake", and a name without a blank is kept whole. A leading blank gives an
// empty name, which FileNameOf later turns into "_".
std::string PhotoShot::ShortName(std::string_view name) {
    const size_t blank = name.find(' ');
    return std::string(blank == std::string_view::npos ? name : name.substr(0, blank));
}

void PhotoShot::Wake() {
    // A switcher set through the described field wins; the lookup only fills an empty reference.
    if (!mSwitchChild) mSwitchChild = GetComponent<KluvUI::UISwitchChild>();
    KluvUI::UISwitchChild* switcher = mSwitchChild.Get();
    if (!switcher) return;
    Show(0);
    engine::Node* parent = switcher->parent ? switcher->parent.Get() : switcher->GetNode();
    // Export names its files by the child's name at that time, so cutting the names here is what
    // gives the pictures their short names.
    for (engine::Node* child : parent->Children())
        if (child->Name().find(' ') != std::string::npos) child->SetName(ShortName(child->Name()));
}

// The index is passed on as it comes: stepping back from 0 asks the switcher for -1.
void PhotoShot::Show(int index) {
    if (KluvUI::UISwitchChild* switcher = mSwitchChild.Get()) switcher->SetIndex(index);
}

void PhotoShot::NextIndex() {
    if (KluvUI::UISwitchChild* switcher = mSwitchChild.Get()) Show(switcher->Index() + 1);
}

void PhotoShot::PreviewIndex() {
    if (KluvUI::UISwitchChild* switcher = mSwitchChild.Get()) Show(switcher->Index() - 1);
}

std::filesystem::path PhotoShot::ExportFolder() {
    std::filesystem::path folder = folderOverride_;
    if (folder.empty()) {
        engine::PreferenceStore* prefs = engine::Engine::Current().Prefs();
        // The preference store lives in the data folder.
        if (!prefs || prefs->File().empty()) return {};
        folder = prefs->File().parent_path() / kFolderName;
    }
    std::string why;
    // A failure is only logged and the path still returned, so Export checks for itself that the
    // folder exists.
    if (!engine::CreatePrivateDirectories(folder, &why)) engine::Log::Warn("photos: {}", why);
    return folder;
}

void PhotoShot::ShootPhotos() {
    // One export at a time: a second would show children under the first one's shots.
    if (export_.IsRunning()) return;
    // The handle is kept because both the check above and Exporting ask it whether the routine
    // still runs.
    export_ = StartRoutine(Export());
}

engine::Image PhotoShot::CreateFrom() const {
    engine::RenderSystem* render = engine::RenderSystem::Current();
    engine::Image frame;
    // A source set by hand goes before the renderer. With neither, the frame stays empty and Save
    // reports it.
    if (source_) {
        frame = source_();
    } else if (render) {
        render->Draw();
        frame = render->GetRenderer().ReadPixels();
    }
    engine::Node* area = target.Get();
    // Without a render system there is no mapping from screen to window, so the frame is returned
    // uncut even when a target is set.
    if (!area || !area->Rect() || !render || frame.Empty()) return frame;
    // The rectangle's corners on the screen, then in window pixels, rows from the top.
    glm::vec2 lo(static_cast<float>(frame.width), static_cast<float>(frame.height)), hi(0.f);
    // Minimum and maximum over the corners give an upright box even for a turned rectangle. The
    // start values are the wrong way round on purpose, so that the corners pull them into place.
    for (const glm::vec3& corner : area->Rect()->WorldCorners()) {
        const glm::vec2 window = render->Fit().ScreenToWindow({corner.x, corner.y});
        lo = glm::min(lo, window);
        hi = glm::max(hi, window);
    }
    // Rounding outwards keeps pixels that are partly covered: 10.2 to 20.3 becomes 10 to 21, 11
    // pixels wide. The clamp keeps the copy below inside the frame.
    const int x0 = std::clamp(static_cast<int>(std::floor(lo.x)), 0, frame.width);
    const int y0 = std::clamp(static_cast<int>(std::floor(lo.y)), 0, frame.height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(hi.x)), 0, frame.width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(hi.y)), 0, frame.height);
    // The rectangle lies wholly outside the frame or has no area.
    if (x1 <= x0 || y1 <= y0) return {};
    engine::Image cut{x1 - x0, y1 - y0, {}};
    cut.pixels.resize(size_t(cut.width) * size_t(cut.height) * 4);
    // Copied row by row, since a row of the frame is longer than a row of the cut whenever the cut
    // is narrower.
    for (int y = 0; y < cut.height; ++y)
        std::copy_n(frame.At(x0, y0 + y), size_t(cut.width) * 4,
                    cut.pixels.data() + size_t(y) * size_t(cut.width) * 4);
    return cut;
}

bool PhotoShot::Save(const std::filesystem::path& path, const engine::Image& picture) {
    std::string why;
    // Setting the reason first skips SavePng for an empty picture and gives the error line its
    // text.
    if (picture.Empty()) why = "nothing was drawn";
    if (why.empty() && engine::SavePng(path.string(), picture, &why)) return true;
    engine::Log::Error("photo {} not written: {}", path.string(), why);
    return false;
}

engine::Routine PhotoShot::Export() {
    const std::filesystem::path folder = ExportFolder();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        engine::Log::Error("路径{}不存在", folder.string());
        co_return;
    }
    KluvUI::UISwitchChild* switcher = mSwitchChild.Get();
    if (!switcher) co_return;
    // Used as a count: 3 shoots the indices 0, 1 and 2.
    const int count = switcher->GetMaxIndex();
    for (int i = 0; i < count; ++i) {
        Show(i);
        co_await engine::EndOfFrame();
        // The switcher may have been destroyed while the routine waited, so the pointer from
        // before the wait must not be used again.
        switcher = mSwitchChild.Get();
        if (!switcher) break;
        engine::Node* child = switcher->GetCurrentChild();
        if (!child) continue;
        // The result is not looked at: a picture that fails is logged by Save and the next child
        // still gets its turn.
        Save(folder / (FileNameOf(child->Name()) + ".png"), CreateFrom());
    }
    // Also reached when some pictures failed or the switcher vanished midway; the early returns
    // above leave the former path in place.
    LastExportPath = folder.string();
}
