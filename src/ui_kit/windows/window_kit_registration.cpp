#include "ui_kit/windows/window_kit_registration.h"

#include "engine/scene/type_info.h"

void RegisterUiKitWindowComponents() {}
