#pragma once
// Makes the gallery's page drivers known to scene data by name.

void RegisterGalleryPageComponents();
