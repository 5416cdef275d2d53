#pragma once
// Makes the in-app web page windows known to scene data by name.

void RegisterBackendWebPageComponents();
