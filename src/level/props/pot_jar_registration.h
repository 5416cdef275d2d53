#pragma once
// Makes the cook pot, the candy jar and the rainbow beans known to scene data by name.

void RegisterLevelPotJarComponents();
