#pragma once
// Pictures of every variant of a switchable set, for the art pages: each child of the switcher is
// shown in turn and the drawn frame is written as a PNG named after the child, into the folder
// "photos" of the data folder.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/render/image.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/component.h"
#include "ui_kit/switch/ui_switch_child.h"

class PhotoShot : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PhotoShot";
    static constexpr std::string_view kFolderName = "photos";

    /// Where the pictures come from: the frame as drawn. Kept for the scene's sake, not read.
    engine::Ref<engine::SceneCamera> mCamera;
    engine::Ref<KluvUI::UISwitchChild> mSwitchChild;
    /// The part of the screen a shot keeps: this node's rectangle; the whole frame when empty.
    engine::Ref<engine::Node> target;
    /// The folder of the last export; empty until one ran.
    std::string LastExportPath;

    /// What a shot reads. The engine draws straight to the window, so by default this draws the
    /// frame again and reads the window's pixels; tests put a source of their own here.
    using PictureSource = std::function<engine::Image()>;
    static void SetPictureSource(PictureSource source) { source_ = std::move(source); }
    /// Where exports go instead of the data folder's "photos", for tests; empty restores it.
    static void SetExportFolder(std::filesystem::path folder) { folderOverride_ = std::move(folder); }
    /// The folder an export writes to, made when missing; empty when there is no data folder.
    static std::filesystem::path ExportFolder();

    static void Describe(engine::TypeInfo<PhotoShot>& type);

    void NextIndex();
    void PreviewIndex();
    void ShootPhotos();
    /// A new picture of the drawn frame, cut to `target`; empty when nothing can be read.
    engine::Image CreateFrom() const;
    static bool Save(const std::filesystem::path& path, const engine::Image& picture);

    /// The name a child is known by in the files: up to its first blank.
    static std::string ShortName(std::string_view name);
    bool Exporting() const { return export_.IsRunning(); }

private:
    void Wake() override;
    engine::Routine Export();
    void Show(int index);

    static inline PictureSource source_;
    static inline std::filesystem::path folderOverride_;
    engine::RoutineHandle export_;
};
