#include "level/props/pot_jar_registration.h"

void RegisterLevelPotJarComponents() {}
