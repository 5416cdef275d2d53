#pragma once
// Components that adapt the 9:16 portrait design to the real screen once, when they wake or start:
// the camera widens its view on narrower screens, the canvas picks width or height to match,
// full-screen sprites stretch to cover, and a panel can be anchored to the safe area. Nothing
// re-fits when the screen changes later. A screen without a positive size leaves everything as it is.
#include <string_view>

#include "engine/scene/component.h"

/// The design's width / height.
inline constexpr float kDesignAspect = 0.5625f;
/// The visible half-width in world units that the camera keeps on narrow screens.
inline constexpr float kDesignHalfWidth = 5.4f;

/// On a screen narrower than 9:16 the camera on the node shows 5.4 units either side; otherwise it
/// keeps the size the scene gave it.
class CameraAutoFit : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CameraAutoFit";
    static void Describe(engine::TypeInfo<CameraAutoFit>& type);
    void Resize();
    void Wake() override { Resize(); }
};

/// The canvas scaler on the node matches height on wider screens than 9:16, width otherwise.
class CanvasAutoFit : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CanvasAutoFit";
    static void Describe(engine::TypeInfo<CanvasAutoFit>& type);
    void Resize();
    void Start() override { Resize(); }
};

/// Scales the node evenly by the screen's height-to-width ratio relative to 16:9.
class FullAutoFit : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FullAutoFit";
    static void Describe(engine::TypeInfo<FullAutoFit>& type);
    void Resize();
    void Wake() override { Resize(); }
};

/// Stretches a full-screen sprite along one axis so that it covers the screen. The board's own
/// containers keep their scale; only their background is fitted.
class SpriteAutoFIt : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SpriteAutoFIt";
    static void Describe(engine::TypeInfo<SpriteAutoFIt>& type);
    void Resize();
    void Wake() override { Resize(); }
};

/// Widens the node sharply with the screen's deviation from 9:16 (each per cent widens it by 72).
class SpriteLandAutoFit : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SpriteLandAutoFit";
    /// Kept for scene data; the fitting does not read it.
    bool isLeft = false;
    static void Describe(engine::TypeInfo<SpriteLandAutoFit>& type);
    void Resize();
    void Wake() override { Resize(); }
};

/// A placeholder the game root carries; it fits nothing.
class GameRootFit : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "GameRootFit";
    static void Describe(engine::TypeInfo<GameRootFit>& type);
    void Resize() {}
    void Start() override {}
};

/// A diagnostic: logs the screen's height and density and puts its rect's upper anchor 90 pixels
/// above the bottom of the screen.
class TestFit : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TestFit";
    static void Describe(engine::TypeInfo<TestFit>& type);
    void Start() override;
};

/// Anchors the node's rect to the device's safe area and tells the HUD to lay itself out again.
class FitDropWater : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FitDropWater";
    static void Describe(engine::TypeInfo<FitDropWater>& type);

    void Open() { Refsh(); }
    /// Anchor min = safe area's lower-left / screen size, anchor max = its upper-right / screen
    /// size; the offsets stay, so a rect with zero offsets fills the safe area exactly. Then posts
    /// "RefreshUIRect".
    void Refsh();
    /// The safe area's height in pixels.
    static float safeAreaHight();
    /// The safe area's lower edge in pixels from the bottom of the screen.
    static float safeAreaY();

    void Start() override;
};

/// Registers the screen fitting components by name.
void RegisterUiKitScreenFitComponents();
