/*
 * Enters the motion components in the type registry, each under the kTypeName its own class
 * declares, so the list below names types alone.
 */
#include "ui_kit/motion/motion_components.h"

#include <string>

#include "ui_kit/motion/bhv_camera_follow.h"
#include "ui_kit/motion/bhv_move_to.h"
#include "ui_kit/motion/bhv_rotate.h"
#include "ui_kit/motion/bhv_shake.h"
#include "ui_kit/motion/bhv_track_to.h"

namespace {
template <class T>
void RegisterByName() {
    // T must declare a static kTypeName; as a string_view it does not turn into a std::string by
    // itself, hence the explicit conversion.
    engine::TypeRegistry::Register<T>(std::string(T::kTypeName));
}
}  // namespace

void RegisterUiKitMotionComponents() {
    using namespace KluvBehaviour;
    RegisterByName<BhvShake>();
    RegisterByName<BhvAngleClamp>();
    RegisterByName<BhvBullet>();
    RegisterByName<BhvCameraFollow>();
    RegisterByName<BhvCircle2D>();
    RegisterByName<BhvMoveTo>();
    RegisterByName<BhvPin>();
    RegisterByName<BhvRotate>();
    RegisterByName<BhvRotateAlone>();
    RegisterByName<BhvRotateAround>();
    RegisterByName<BhvTrackTo>();
}
