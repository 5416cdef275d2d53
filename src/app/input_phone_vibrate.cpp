#include "app/input_phone_vibrate.h"

#include "engine/ui/input_system.h"

void InputPhoneVibrate::Describe(engine::TypeInfo<InputPhoneVibrate>& type) {
    type.Field("distance", &InputPhoneVibrate::distance)
        .Field("OnPhoneVibrate", &InputPhoneVibrate::OnPhoneVibrate);
}

void InputPhoneVibrate::Start() {
    // The phone's tilt when the scene opens is no shake: the first comparison starts from it.
    old_x = new_x = engine::Input().Acceleration().x;
}

void InputPhoneVibrate::Update() {
    new_x = engine::Input().Acceleration().x;
    currentDistance = new_x - old_x;
    old_x = new_x;
    if (currentDistance > distance) OnPhoneVibrate.Invoke();
}
