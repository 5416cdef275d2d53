#pragma once
// The current scene's key nodes, set by the scene parts that own them and read by level play and
// the screens. The references read null once their nodes have gone.
#include "app/e_prop_type.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

class NodeRecordCtrl {
public:
    static NodeRecordCtrl& I();

    engine::Ref<engine::Node> fruitContainer;
    engine::Ref<engine::Node> barrierContainer;
    engine::Ref<engine::Node> curPointRoot;
    engine::Ref<engine::Node> fruitMask;
    engine::Ref<engine::Node> trsTable;
    engine::Ref<engine::Node> themeRoot;
    engine::Ref<engine::Node> cupRoot;
    engine::Ref<engine::Node> themeBgRoot;
    engine::Ref<engine::SceneCamera> mainCam;
    engine::Ref<engine::Node> TipRoot;
    engine::Ref<engine::Node> UIFxRoot;
    engine::Ref<engine::Canvas> mainCanvas;
    /// The node of the main canvas's rect.
    engine::Ref<engine::Node> mainCanvasRect;
    engine::Ref<engine::Node> fruitFlyRoot;
    engine::Ref<engine::Node> goUIPropItemRoot;
    engine::Ref<engine::Node> trsCoinsRoot;
    /// Set by the game scene: the UI layer the circle bomb crosses, and the world layer over the
    /// board.
    engine::Ref<engine::Node> uiCupRoot;
    engine::Ref<engine::Node> effectTopRoot;
    /// The basic prop buttons register themselves here while they are in the scene.
    engine::Ref<engine::Node> goPropRainbow;
    engine::Ref<engine::Node> goPropBomb;
    engine::Ref<engine::Node> goPropKnife;
    engine::Ref<engine::Node> goPropPosition;
    // Nothing sets these; readers get null.
    engine::Ref<engine::Node> borderRoot;
    engine::Ref<engine::Node> TargetClickedTrs;

    /// The level HUD's button of a tool prop (golden shovel to candy jar, children 0 to 4 of
    /// `goUIPropItemRoot`); null for any other prop or when the HUD has no such child.
    engine::Node* GetUIPropItemRoot(E_PropType type) const;
    /// The level HUD's button of any prop that has one: the four basic props and the tool props;
    /// null for the rest or while the scene has no such button.
    engine::Node* GetPropButton(E_PropType type) const;
};
