#include "home/map/level_map_registration.h"

#include "engine/scene/type_info.h"

void RegisterHomeLevelMapComponents() {}
