#pragma once
// Registers the kit's pointer helpers by name, so scenes can place them.
namespace KluvUtils {

/// EventTriggerListener, EventForward, AsyncDeselectTrigger.
void RegisterUtilsPointerComponents();

}  // namespace KluvUtils
