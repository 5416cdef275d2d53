#pragma once
// Raises an event when the phone is jerked sideways: the accelerometer's x reading rising by more
// than `distance` (in g) from one frame to the next.
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class InputPhoneVibrate : public engine::Component {
public:
    static constexpr const char* kTypeName = "InputPhoneVibrate";

    /// Last frame's and this frame's x readings, and the rise between them.
    float old_x = 0.f;
    float new_x = 0.f;
    float currentDistance = 0.f;
    /// The rise that counts as a shake; exactly this much does not.
    float distance = 1.f;
    engine::Event<> OnPhoneVibrate;

    static void Describe(engine::TypeInfo<InputPhoneVibrate>& type);

private:
    void Start() override;
    void Update() override;
};
