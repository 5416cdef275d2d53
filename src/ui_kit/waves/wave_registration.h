#pragma once
// Makes the wave drivers and texture scrollers known to scene data by name.

void RegisterUiKitWaveComponents();
