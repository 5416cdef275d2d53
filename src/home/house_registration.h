#pragma once
// The home scene's house and building-mode components, by name for scene data.
void RegisterHomeHouseComponents();
