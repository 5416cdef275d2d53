#include "level/props/box_bottle_registration.h"

void RegisterLevelBoxBottleComponents() {}
