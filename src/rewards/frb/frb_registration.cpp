#include "rewards/frb/frb_registration.h"

#include "engine/scene/type_info.h"

void RegisterRewardsFrbComponents() {}
