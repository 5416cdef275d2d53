#pragma once
// What every obstacle on the board is, whether or not it can be broken.
#include <string_view>

#include "engine/scene/component.h"

class ObstacleItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ObstacleItem";

    /// Kept for layouts that set it; no behaviour depends on it.
    bool isCheckNextState = false;

    static void Describe(engine::TypeInfo<ObstacleItem>& type) {
        type.Field("isCheckNextState", &ObstacleItem::isCheckNextState);
    }
};
