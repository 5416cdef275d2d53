#include "rewards/dev/rewards_dev_registration.h"

#include "engine/scene/type_info.h"
#include "rewards/dev/test_ad_ui.h"

void RegisterRewardsDevComponents() { engine::TypeRegistry::Register<TestADUI>("TestADUI"); }
