/*
 * Finds a level layout by number, swaps it in under the theme root, positions it and lets its
 * Theme set itself up. Both loaders take the same path: FindLayout picks a resource path, Place
 * clears the root and instantiates, and ResetThemePos tells tall layouts from normal ones. That
 * last step leaves its verdict in isOwnNextPos, which describes the layout positioned last. The
 * hooks in LevelLinks may be unset, so they are tested before being called. CheckLevelRow repeats
 * the lookup of LoadTheme without placing anything.
 */
#include "level/theme_ctrl.h"

#include <charconv>
#include <memory>

#include "app/node_record_ctrl.h"
#include "engine/physics/colliders2d.h"
#include "engine/platform/log.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "level/level_links.h"
#include "level/s_fruit_info.h"
#include "level/theme.h"
#include "utils/singleton.h"

namespace {

/// The camera's half-height when the scene has no main camera (the design's view).
constexpr float kDefaultHalfHeight = 9.6f;

// The whole text must be a number: "12" reads as 12, while "12a", " 12" and "" fail. On "12a"
// `out` has already been set to 12, so use it only when the result is true.
bool ReadTypeId(std::string_view text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// The reset callback drops the instance with the engine, and the next call builds a new one and
// registers again. A reference kept across an engine reset would dangle.
ThemeCtrl& ThemeCtrl::I() {
    static std::unique_ptr<ThemeCtrl> instance;
    if (!instance) {
        instance = std::make_unique<ThemeCtrl>();
        KluvUtils::ResetWithEngine([] { instance.reset(); });
    }
    return *instance;
}

bool ThemeCtrl::IsShowNewTag(int fruitTypeId) const {
    int id = 0;
    return !newFruitId.empty() && ReadTypeId(newFruitId, id) && id == fruitTypeId;
}

// "Template/Theme/theme_5" becomes "Theme/theme_5", and "EditorTheme/Templates/theme_5" becomes
// "EditorTheme/theme_5". A path with neither prefix passes through unchanged.
std::string ThemeCtrl::TemplatePathOf(std::string_view resourcePath) {
    constexpr std::string_view kTemplate = "Template/";
    constexpr std::string_view kEditor = "EditorTheme/Templates/";
    if (resourcePath.starts_with(kTemplate)) return std::string(resourcePath.substr(kTemplate.size()));
    if (resourcePath.starts_with(kEditor))
        return "EditorTheme/" + std::string(resourcePath.substr(kEditor.size()));
    return std::string(resourcePath);
}

std::string ThemeCtrl::FindLayout(int index, std::string_view primary, std::string_view fallback) {
    for (std::string_view prefix : {primary, fallback}) {
        std::string path = std::string(prefix) + std::to_string(index);
        // Existence is tested by loading the JSON. The result is the resource path as built, not
        // the template path, because Place does that conversion itself.
        if (engine::Engine::Current().LoadJson("templates/" + TemplatePathOf(path))) return path;
    }
    return "";
}

engine::Node* ThemeCtrl::Place(const std::string& resourcePath) {
    engine::Node* root = NodeRecordCtrl::I().themeRoot.Get();
    if (root)
        for (engine::Node* child : root->Children()) engine::DestroyImmediate(child);
    // The old layout is gone by now, so when this fails the root stays empty.
    engine::Node* layout = engine::Instantiate(TemplatePathOf(resourcePath), root);
    if (!layout) return nullptr;
    // The zero position must come before ResetThemePos, since a tall layout keeps it.
    layout->SetLocalPosition({0, 0, 0});
    ResetThemePos(layout);
    return layout;
}

engine::Node* ThemeCtrl::LoadTheme(int index) {
    const std::string path = FindLayout(index, kThemePath, kEditorRecordPath);
    if (path.empty()) {
        engine::Problems::Report("no level layout for theme " + std::to_string(index) + " (" + kThemePath +
                                 std::to_string(index) + ")");
        return nullptr;
    }
    engine::Node* layout = Place(path);
    if (!layout) return nullptr;
    if (Theme* theme = layout->GetComponent<Theme>()) theme->Init();
    for (auto* edge : layout->GetComponentsInChildren<engine::EdgeCollider2D>(true))
        edge->SetEdgeRadius(kEdgeRadius);
    // Runs last, on a layout whose Theme is initialised and whose edge radii are set.
    if (auto& prepare = LevelLinks::I().prepareBreakables) prepare(layout);
    return layout;
}

// Differs from LoadTheme in its fallback folder and in the task data step; edge radii and the
// breakables hook are not touched here.
engine::Node* ThemeCtrl::LoadThemeByDataEditor(int index) {
    const std::string path = FindLayout(index, kThemePath, kEditorPath);
    if (path.empty()) {
        engine::Problems::Report("no level layout for level " + std::to_string(index) + " (" + kThemePath +
                                 std::to_string(index) + ")");
        return nullptr;
    }
    engine::Node* layout = Place(path);
    if (!layout) return nullptr;
    if (Theme* theme = layout->GetComponent<Theme>()) {
        // The task data has to be there before Init runs.
        theme->PreInitTaskData();
        theme->Init();
    }
    return layout;
}

void ThemeCtrl::ResetThemePos(engine::Node* trsTheme) {
    Theme* theme = trsTheme ? trsTheme->GetComponent<Theme>() : nullptr;
    if (!theme) {
        isOwnNextPos = false;
        return;
    }
    isOwnNextPos = CheckOwnNextCameraPoint(theme->barrierContainer.Get());
    if (isOwnNextPos) return;
    const engine::SceneCamera* camera = engine::SceneCamera::Main();
    const float halfHeight = camera ? camera->OrthographicSize() : kDefaultHalfHeight;
    const engine::Node* lowest = theme->posMin.Get();
    const float lowestY = lowest ? lowest->LocalPosition().y : 0.f;
    // With a half-height of 9.6 and a lowest point at -3, y is -7 + 3 + 1 = -3. The lowest point
    // then lands at -6, which is 3.6 above a view bottom of -9.6 with the camera centred on y 0.
    // The literals 2.6 and 1 add up to kPileAboveBottom, so keep them in step.
    trsTheme->SetPosition({0, -(halfHeight - 2.6f) - lowestY + 1, 0});
}

// Without a container or a registered hook the layout counts as normal.
bool ThemeCtrl::CheckOwnNextCameraPoint(engine::Node* barrierContainer) const {
    auto& check = LevelLinks::I().hasLastCameraPoint;
    return barrierContainer && check && check(barrierContainer);
}

// Checking goes on after a fault, so one call reports every bad column of the row. An empty
// newFruit is valid and means that no fruit is tagged.
bool ThemeCtrl::CheckLevelRow(int level, const KluvUtils::EasyCSV::CSVLevel& row) const {
    bool fine = true;
    auto fault = [&](std::string_view column, const std::string& why) {
        engine::Problems::Report("level " + std::to_string(level) + ", column " + std::string(column) + ": " +
                                 why);
        fine = false;
    };
    if (FindLayout(row.themeId, kThemePath, kEditorRecordPath).empty())
        fault("themeId", "no layout " + std::string(kThemePath) + std::to_string(row.themeId));
    std::string why;
    if (!ParseFruitRateList(row.fruits, &why)) fault("fruits", why);
    int id = 0;
    if (!row.newFruit.empty() && !ReadTypeId(row.newFruit, id))
        fault("newFruit", "\"" + row.newFruit + "\" is no fruit type id");
    return fine;
}

// Does nothing unless the theme root carries a CanvasGroup. The two fades are appended, so the
// second starts when the first ends.
void FadeThemeRoot() {
    engine::Node* root = NodeRecordCtrl::I().themeRoot.Get();
    auto* group = root ? root->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    engine::tween::NewSequence()
        .Append(engine::tween::Fade(group, 0.f, 0.5f))
        .Append(engine::tween::Fade(group, 1.f, 0.5f));
}
