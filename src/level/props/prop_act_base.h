#pragma once
// The common life of a big prop's act: `Act` keeps the callback and runs the act's timeline on its
// own node; at the end the node goes back to its pool and then the callback runs, once. An act
// cut short (its node deactivated or destroyed mid-show, as when the level ends or the scene is
// left) still calls back, so its button and the big-prop block never stay taken.
#include <functional>

#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "level/props/i_prop_act_handle.h"

class PropActBase : public engine::Component, public IPropActHandle {
public:
    void Act(std::function<void()> inCallback) override;
    /// Runs the timeline without touching the stored callback.
    void ApplyEffect();
    void Test() { Act(nullptr); }

protected:
    virtual engine::Routine Run() = 0;
    /// Gives the node back to `pool`, then runs the callback when one is stored.
    void Finish(const char* pool);

    void OnDisable() override;
    void OnQuit() override { quitting_ = true; }

    std::function<void()> mCallback;

private:
    bool quitting_ = false;
};
