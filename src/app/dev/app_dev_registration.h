#pragma once
// Makes the frame-rate governor, its debug panel and the developer tools known to scene data by name.

void RegisterAppDevComponents();
