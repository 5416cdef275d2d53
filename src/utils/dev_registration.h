#pragma once
// Makes the debug console's log-line copy and the editor field marks known to scene data by name.

void RegisterUtilsDevComponents();
