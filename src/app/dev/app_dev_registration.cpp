#include "app/dev/app_dev_registration.h"

#include "engine/scene/type_info.h"

void RegisterAppDevComponents() {}
