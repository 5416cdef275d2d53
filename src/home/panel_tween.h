#pragma once
// The slide of a side panel in from, or out to, the left or the right by its own width.
#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

enum class PanelAnimateState : int { NONE = 0, MOVE_RIGHT = 1, MOVE_LEFT = 2 };

class PanelTween : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PanelTween";

    engine::Ref<engine::Node> centerTrans;
    float speedPop = 0.5f;
    engine::Ease easePop = engine::Ease::InOutBack;
    glm::vec3 initPos{0};

    static void Describe(engine::TypeInfo<PanelTween>& type);

    void OnPanelTweenIn(PanelAnimateState panelState, std::function<void()> callback = nullptr);
    void OnPanelTweenOut(PanelAnimateState panelState, std::function<void()> callback = nullptr);
    void InitPanelTween(PanelAnimateState panelState, bool isShow);
    void InitRectAndPos();

private:
    void Wake() override { InitRectAndPos(); }
    float Width() const;
    void Slide(float fromX, float toX, bool hideAtEnd, std::function<void()> callback);

    bool slidingOut_ = false;
};
