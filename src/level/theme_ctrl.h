#pragma once
// Loads the level layout of a theme number under the scene's theme root, places it against the
// camera and hands its limits on; also checks a level row before it is played. One instance
// outlives the game scene.
//
// Layouts live under "Template/Theme/theme_<n>" (the engine's templates/Theme/theme_<n>.json),
// with the editor folders "EditorTheme/Templates/..." (templates/EditorTheme/...) as fallbacks.
#include <string>
#include <string_view>

#include "app/config_records.h"
#include "engine/scene/node.h"

class ThemeCtrl {
public:
    static ThemeCtrl& I();

    static constexpr const char* kThemePath = "Template/Theme/theme_";
    static constexpr const char* kEditorRecordPath = "EditorTheme/Templates/Theme/theme_";
    static constexpr const char* kEditorPath = "EditorTheme/Templates/theme_";
    /// Edge colliders of a loaded layout get this skin, whatever the file says.
    static constexpr float kEdgeRadius = 0.1f;
    /// A normal layout's lowest point ends this far above the bottom of the view.
    static constexpr float kPileAboveBottom = 3.6f;

    /// The fruit type id tagged as new in this level, or "".
    std::string newFruitId;
    /// The loaded layout is tall: it keeps its place and the camera walks down it.
    bool isOwnNextPos = false;

    bool IsShowNewTag(int fruitTypeId) const;

    /// The record path. Null, with a reported problem, when no template exists for the number.
    engine::Node* LoadTheme(int index);
    /// The editor path: the layout brings its own level data.
    engine::Node* LoadThemeByDataEditor(int index);
    void ResetThemePos(engine::Node* trsTheme);
    bool CheckOwnNextCameraPoint(engine::Node* barrierContainer) const;

    /// Whether a level row can be played: its layout exists and its spawn table and new-fruit
    /// columns read. Each fault is reported with the level and the column.
    bool CheckLevelRow(int level, const KluvUtils::EasyCSV::CSVLevel& row) const;
    /// The first of the paths that holds a layout for the number, or "".
    static std::string FindLayout(int index, std::string_view primary, std::string_view fallback);
    /// The engine template path of a layout resource path.
    static std::string TemplatePathOf(std::string_view resourcePath);

private:
    engine::Node* Place(const std::string& resourcePath);
};

/// Fades the scene's theme root out and back in, half a second each way.
void FadeThemeRoot();
