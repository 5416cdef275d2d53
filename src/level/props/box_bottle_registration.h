#pragma once
// Makes the prop box and the magic bottle known to scene data by name.

void RegisterLevelBoxBottleComponents();
