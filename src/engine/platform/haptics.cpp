/*
 * Plays vibration pulses on the first SDL haptic device that supports simple rumble. The
 * constructor finds and keeps that device, and the destructor releases it before the subsystem.
 * Without a device, Vibrate and Cancel still update their counters and play nothing.
 */
#include <SDL.h>

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/platform/system.h"

namespace engine {
namespace {

// Long enough for any feedback pulse; a longer request is a caller's mistake that must not leave a
// controller rumbling.
constexpr int kLongestPulseMs = 5000;
constexpr float kStrength = 0.5f;

}  // namespace

SdlHaptics::SdlHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    // Set only after a successful start, so the destructor's quit call matches an init call made
    // here.
    subsystemStarted_ = true;
    for (int i = 0; i < SDL_NumHaptics() && !device_; ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            device_ = device;
            Log::Info("vibration through {}", SDL_HapticName(i) ? SDL_HapticName(i) : "a haptic device");
        } else {
            SDL_HapticClose(device);
        }
    }
}

SdlHaptics::~SdlHaptics() {
    if (device_) {
        SDL_HapticRumbleStop(device_);
        SDL_HapticClose(device_);
    }
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    ++vibrateCount_;
    // A request for 8000 is both recorded and played as 5000.
    lastMilliseconds_ = std::min(milliseconds, kLongestPulseMs);
    if (device_) SDL_HapticRumblePlay(device_, kStrength, static_cast<Uint32>(lastMilliseconds_));
}

void SdlHaptics::Cancel() {
    ++cancelCount_;
    if (device_) SDL_HapticRumbleStop(device_);
}

}  // namespace engine
