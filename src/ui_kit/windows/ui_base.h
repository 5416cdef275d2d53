#pragma once
// The base a window component can build on, and the three window contracts beside it. A window
// made on the base refreshes its contents before it animates in, and animates out to close.
#include "engine/scene/component.h"

namespace KluvUI {

class UIBase : public engine::Component {
public:
    ~UIBase() override = 0;

    /// Refreshes, then animates in; both through the overrides of the window at hand.
    virtual void Init();
    /// Animates out.
    virtual void Close();
    virtual void AnimateEnter() {}
    virtual void AnimateExit() {}
    virtual void Refresh() {}
};

class IUIBase {
public:
    virtual ~IUIBase() = default;
    virtual void Init() = 0;
    virtual void Close() = 0;
    virtual void Refresh() = 0;
};

class IUIWindowAnimate {
public:
    virtual ~IUIWindowAnimate() = default;
    virtual void AnimateEnter() = 0;
    virtual void AnimateExit() = 0;
};

class IUIWindow {
public:
    virtual ~IUIWindow() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Refresh() = 0;
};

}  // namespace KluvUI
