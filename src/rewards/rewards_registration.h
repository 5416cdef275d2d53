#pragma once
// Registers the earning layer's screens by name: the toasts, the waiting overlay with its two small
// animations, and the service pop-ups (restart, block notice, re-login, rate us with its stars).
void RegisterRewardsComponents();
