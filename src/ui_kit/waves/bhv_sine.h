#pragma once
// Wave drivers on the transform: one that moves a position, scale or angle component, one that
// sways the node about an axis, and a group that gives every child the same wave a little later
// than the one before it.
#include <glm/gtc/quaternion.hpp>

#include <string_view>

#include "ui_kit/waves/sine_base.h"

namespace KluvBehaviour {

class BhvSine : public SineBase {
public:
    static constexpr std::string_view kTypeName = "BhvSine";

    enum class Movement {
        horizontal = 0,
        vertical = 1,
        depth = 2,
        scale = 3,
        scaleX = 4,
        scaleY = 5,
        scaleZ = 6,
        eulerX = 7,
        eulerY = 8,
        eulerZ = 9,
        value = 10,
    };

    Movement movement = Movement::horizontal;

    static void Describe(engine::TypeInfo<BhvSine>& type);

    /// Drives another property from now on, based on its current value.
    void SetMovement(Movement m);

protected:
    void AfterInit() override;
    void UpdateFromPhase(float output) override;

private:
    /// The driven property as it stands; 0 for `value` and for a movement out of range.
    float ReadProperty() const;
};

class BhvSineRotate : public SineBase {
public:
    static constexpr std::string_view kTypeName = "BhvSineRotate";

    enum class Axis { X = 0, Y = 1, Z = 2 };

    /// The rest rotation the sway is applied to.
    glm::quat _saveRotation{1.f, 0.f, 0.f, 0.f};
    Axis rotateAxis = Axis::Z;

    static void Describe(engine::TypeInfo<BhvSineRotate>& type);

    /// Takes the current local rotation as the new rest rotation.
    void ResetState();

protected:
    void AfterInit() override;
    void UpdateFromPhase(float output) override;
};

class BhvSineGroup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvSineGroup";

    float period = 4.f;
    float periodOffset = 0.f;
    /// Extra start offset, in seconds, for each step along the children.
    float intervalTime = 0.f;
    float magnitude = 1.f;
    SineBase::Wave wave = SineBase::Wave::sine;
    BhvSine::Movement movement = BhvSine::Movement::vertical;

    static void Describe(engine::TypeInfo<BhvSineGroup>& type);

    /// Sets up and restarts the wave on every child.
    void Init();
    /// The child's wave driver, added when it has none.
    BhvSine* GetBhvSine(engine::Node* child);

    void Wake() override { Init(); }
};

}  // namespace KluvBehaviour
