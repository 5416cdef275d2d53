#include "rewards/dev/rewards_dev_registration.h"

#include "engine/scene/type_info.h"

void RegisterRewardsDevComponents() {}
