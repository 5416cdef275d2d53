#include "game/gallery/gallery_pages_registration.h"

#include "engine/scene/type_info.h"

void RegisterGalleryPageComponents() {}
