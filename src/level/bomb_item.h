#pragma once
// A bomb on the board: line, cross or list. Its template sets which blast areas it uses (a zero
// width or radius leaves an area out). Two line bombs that touch merge into a cross bomb.
#include <glm/vec2.hpp>

#include <functional>

#include "level/prop_item.h"

class BombItem : public PropItem {
public:
    static constexpr std::string_view kTypeName = "BombItem";

    glm::vec2 bombArea_line{1.f, 1.f};
    glm::vec2 bombArea_list{1.f, 1.f};
    float bombArea_radius = 1.f;

    static void Describe(engine::TypeInfo<BombItem>& type);

    void TriggerBegin_Effects() override;
    void TriggerBegin(std::function<void()> callBack) override;
    void TriggerIn(glm::vec3 posCenter, float deltaTime) override;

    bool IsCanSynthesis(const engine::Contact2D& other) const;
    /// Slides the node to the point while it shrinks, then runs the callback and recycles.
    void MoveAct(engine::Node* trsTarget, glm::vec3 posTarget, std::function<void()> callback);
    E_PropType GetSynthesisPropType() const { return E_PropType::Bomb_cross; }

    void OnContactBegin(const engine::Contact2D& contact) override;
};
