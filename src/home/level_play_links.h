#pragma once
// What the level screens need of level play and of windows built elsewhere, behind plain
// functions: level play plugs itself in when it registers, and each unset seam gives a neutral
// answer (no orders, nothing opened), which is what a screen under test without a board needs.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/e_prop_type.h"
#include "engine/async/routine.h"
#include "engine/scene/node.h"

/// One cup order as the screens show it.
struct LevelOrderView {
    int fruitType = 0;
    int needNum = 0;
};

struct LevelPlayLinks {
    /// The level controller: set up a level, its first spawns, its cups.
    std::function<void(int levelIndex)> initGame;
    std::function<engine::Routine()> initAllFruits;
    std::function<void()> initAllCups;
    std::function<int()> taskCount;
    std::function<LevelOrderView(int index)> taskInfo;
    std::function<int()> comboIndex;
    /// The combo praise on its node.
    std::function<void(engine::Node* comboTip, int comboIndex)> showComboTip;
    /// An order entry of the order pop-up: fills it, and names the icon that flies.
    std::function<void(engine::Node* entry, const LevelOrderView& order)> initTaskItem;
    std::function<engine::Node*(engine::Node* entry)> taskItemIcon;
    /// A cup slot: its fruit display shown or hidden, and the node the juice flies to.
    std::function<void(engine::Node* cupOrder, bool show)> activeCupFruit;
    std::function<engine::Node*(engine::Node* cupOrder)> cupFlyPoint;
    /// A tool-prop button: refreshed, and its prop used once at no cost.
    std::function<void(engine::Node* propButton)> refreshPropButton;
    std::function<void(engine::Node* propButton)> triggerPropDemo;
    /// The sprite of a prop's picture in the given atlas; empty for a prop without one.
    std::function<std::string(std::string_view atlas, E_PropType)> propSprite;
    /// The coin flight from a world point to the coin counter (changes no balance).
    std::function<void(const glm::vec3& start)> flyCoins;
    /// The daily task toasts of the overlay (emptied at level start, pool reset on leaving).

    static LevelPlayLinks& I();

    int TaskCount() const { return taskCount ? taskCount() : 0; }
    LevelOrderView TaskInfo(int index) const { return taskInfo ? taskInfo(index) : LevelOrderView{}; }
};

/// A coin or cash amount with digit grouping and at most two decimals (12500 reads 12,500).
std::string FormatAmount(double value);

/// The localised description of a tool prop; empty for other kinds.
std::string PropTipText(E_PropType type);
