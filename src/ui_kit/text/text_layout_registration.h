#pragma once
// Makes the typewriter, letter spacing, grey-out effects and child layouts known to scene data by name.

void RegisterUiKitTextLayoutComponents();
