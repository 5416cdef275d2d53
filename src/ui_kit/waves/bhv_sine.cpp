/*
 * Applies a wave's output to nodes as an offset from a rest state. AfterInit records the rest
 * state and UpdateFromPhase adds the output to it, so the first must run before the second.
 * BhvSine drives a local position, Euler angle or scale, and BhvSineRotate turns the node about
 * one axis. BhvSineGroup gives each direct child a BhvSine with shared settings and a staggered
 * offset, which makes a wave run along the children.
 */
#include "ui_kit/waves/bhv_sine.h"

#include <glm/trigonometric.hpp>

#include <cmath>

#include "engine/platform/log.h"
#include "engine/scene/node.h"

namespace KluvBehaviour {

namespace {

bool IsPosition(BhvSine::Movement m) {
    return m == BhvSine::Movement::horizontal || m == BhvSine::Movement::vertical ||
           m == BhvSine::Movement::depth;
}

bool IsEuler(BhvSine::Movement m) {
    return m == BhvSine::Movement::eulerX || m == BhvSine::Movement::eulerY || m == BhvSine::Movement::eulerZ;
}

bool IsKnown(BhvSine::Movement m) {
    const int raw = static_cast<int>(m);
    // Holds only while value stays the last enumerator; one added after it would be reported as
    // invalid.
    return raw >= 0 && raw <= static_cast<int>(BhvSine::Movement::value);
}

/// The position or Euler component a movement drives.
int ComponentOf(BhvSine::Movement m) {
    // Relies on the enum's order: the position movements must be 0, 1 and 2, and the Euler and
    // scale trios must each run on in x, y, z order. eulerZ, two past eulerX, gives component 2.
    const int raw = static_cast<int>(m);
    if (IsPosition(m)) return raw;
    if (IsEuler(m)) return raw - static_cast<int>(BhvSine::Movement::eulerX);
    return raw - static_cast<int>(BhvSine::Movement::scaleX);
}

}  // namespace

void BhvSine::Describe(engine::TypeInfo<BhvSine>& type) {
    type.Base<SineBase>().Field("movement", &BhvSine::movement).Method("SetMovement", &BhvSine::SetMovement);
}

void BhvSine::SetMovement(Movement m) {
    // The rest value belongs to the old property and must be read again, or a position of 200
    // would be used as a scale. The old property stays where the wave left it.
    movement = m;
    AfterInit();
}

float BhvSine::ReadProperty() const {
    const engine::Node* node = GetNode();
    if (IsPosition(movement)) return node->LocalPosition()[ComponentOf(movement)];
    if (IsEuler(movement)) return node->LocalEulerAngles()[ComponentOf(movement)];
    // Uniform scale is represented by x alone, so a rest scale of (1, 2, 1) is written back as
    // equal components.
    if (movement == Movement::scale) return node->LocalScale().x;
    if (movement == Movement::scaleX || movement == Movement::scaleY || movement == Movement::scaleZ)
        return node->LocalScale()[ComponentOf(movement)];
    // Movements tied to no node property, such as value, rest at 0, and UpdateFromPhase writes
    // nothing for them.
    return 0.f;
}

void BhvSine::AfterInit() {
    if (IsKnown(movement))
        initialValue = ReadProperty();
    else
        engine::Log::Warn("Invalid sin movement type");
    // Must match the rest value, or the first update would take the difference for motion from
    // elsewhere.
    lastKnownValue = initialValue;
    lastKnownValue2 = initialValue2;
}

void BhvSine::UpdateFromPhase(float output) {
    engine::Node* node = GetNode();
    if (IsPosition(movement) || IsEuler(movement)) {
        // Something else moved the node since the last write: ride on top of that motion.
        const float current = ReadProperty();
        // With rest 10 and output 2 the node stands at 12; if other code moves it to 15, the rest
        // becomes 13 and an output of 3 then gives 16. Scale has no such tracking, so outside
        // changes to a driven scale are overwritten.
        if (current != lastKnownValue) initialValue += current - lastKnownValue;
        const int axis = ComponentOf(movement);
        if (IsPosition(movement)) {
            glm::vec3 position = node->LocalPosition();
            position[axis] = initialValue + output;
            node->SetLocalPosition(position);
        } else {
            float angle = initialValue + output;
            if (movement == Movement::eulerX) {
                // Angles read back in 0 .. 360; pitch beyond a quarter turn would flip the other two.
                angle = std::fmod(angle, 180.f);
                // A rest pitch of 350 with output 5 makes 355, which fmod turns into 175 and this
                // step into -5, the same angle.
                if (angle > 90.f)
                    angle -= 180.f;
                else if (angle < -90.f)
                    angle += 180.f;
            }
            glm::vec3 euler = node->LocalEulerAngles();
            euler[axis] = angle;
            node->SetLocalEulerAngles(euler);
        }
        // Read back instead of keeping the number written: an angle set as -5 can return as 355,
        // which the next update would mistake for outside motion.
        lastKnownValue = ReadProperty();
        return;
    }
    if (movement == Movement::scale) {
        node->SetLocalScale(glm::vec3(initialValue + output));
    } else if (movement == Movement::scaleX || movement == Movement::scaleY || movement == Movement::scaleZ) {
        glm::vec3 scale = node->LocalScale();
        scale[ComponentOf(movement)] = initialValue + output;
        node->SetLocalScale(scale);
    }
}

void BhvSineRotate::Describe(engine::TypeInfo<BhvSineRotate>& type) {
    // The rest rotation is taken when the sway starts, so it is not part of the data.
    type.Base<SineBase>()
        .Field("rotateAxis", &BhvSineRotate::rotateAxis)
        .Method("ResetState", &BhvSineRotate::ResetState);
}

// Takes the rotation of this moment as the new rest, including any tilt the sway has given it.
void BhvSineRotate::ResetState() { _saveRotation = GetNode()->LocalRotation(); }

void BhvSineRotate::AfterInit() { _saveRotation = GetNode()->LocalRotation(); }

// Each update starts from the saved rest, so errors do not build up, but a turn made by other code
// is overwritten. The output is in degrees.
void BhvSineRotate::UpdateFromPhase(float output) {
    glm::vec3 axis(0.f);
    const int index = static_cast<int>(rotateAxis);
    // An axis number outside 0 to 2 leaves the rotation untouched.
    if (index < 0 || index > 2) return;
    axis[index] = 1.f;
    // Turning in the parent's frame, after the rest rotation.
    GetNode()->SetLocalRotation(glm::angleAxis(glm::radians(output), axis) * _saveRotation);
}

void BhvSineGroup::Describe(engine::TypeInfo<BhvSineGroup>& type) {
    type.Field("period", &BhvSineGroup::period)
        .Field("periodOffset", &BhvSineGroup::periodOffset)
        .Field("intervalTime", &BhvSineGroup::intervalTime)
        .Field("magnitude", &BhvSineGroup::magnitude)
        .Field("wave", &BhvSineGroup::wave)
        .Field("movement", &BhvSineGroup::movement)
        .Method("Init", &BhvSineGroup::Init);
}

BhvSine* BhvSineGroup::GetBhvSine(engine::Node* child) {
    if (!child) return nullptr;
    // Reuses a component already on the child, so running Init again does not stack a second wave.
    if (auto* sine = child->GetComponent<BhvSine>()) return sine;
    return child->AddComponent<BhvSine>();
}

void BhvSineGroup::Init() {
    engine::Node* node = GetNode();
    for (size_t index = 0; index < node->ChildCount(); ++index) {
        engine::Node* child = node->GetChild(index);
        BhvSine* sine = GetBhvSine(child);
        if (!sine) continue;
        sine->period = period;
        // With periodOffset 0 and intervalTime 0.2 the first three children get 0, 0.2 and 0.4.
        sine->periodOffset = periodOffset + intervalTime * static_cast<float>(child->SiblingIndex());
        sine->wave = wave;
        sine->movement = movement;
        sine->SetMagnitude(magnitude);
        // Comes last so that the wave starts from the settings just copied.
        sine->Init();
    }
}

}  // namespace KluvBehaviour
