#pragma once
// Makes the timers, the delayed animator, the message state machine and the tween routine helpers known to
// scene data by name.

void RegisterUiKitFsmComponents();
