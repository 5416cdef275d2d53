#include "level/props/big_prop_registration.h"

void RegisterLevelBigPropComponents() {}
