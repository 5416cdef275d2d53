#pragma once
// The order pop-up of a level start: lists the level's cup orders, then flies each order's fruit
// icon into its cup and closes.
#include <functional>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/scene/component.h"

class UITaskTipPopUp : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UITaskTipPopUp";
    static constexpr int kMaxCupNum = 3;

    engine::Ref<engine::Node> trsTaskRoot;
    std::function<void()> callback;

    static void Describe(engine::TypeInfo<UITaskTipPopUp>& type);

    void Open(std::function<void()> onClose);
    /// Plays the exit and runs the stored callback once.
    void Close();

private:
    engine::Routine FlyOrders();
    void FlyIcon(engine::Node* icon, engine::Node* cupOrder, float delay);
};
