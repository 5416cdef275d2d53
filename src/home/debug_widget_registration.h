#pragma once
// The developer-build widgets that scenes may carry: the draggable button and the log overlay.

void RegisterHomeDebugWidgetComponents();
