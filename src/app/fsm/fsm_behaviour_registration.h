#pragma once
// Makes the animator state behaviours of the app known to animator data by their type names.

void RegisterAppFsmBehaviours();
