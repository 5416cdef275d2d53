#include "backend/web/web_page_registration.h"

#include "engine/scene/type_info.h"

void RegisterBackendWebPageComponents() {}
