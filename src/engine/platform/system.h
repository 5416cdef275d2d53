#pragma once
// Small seams to the desktop: clipboard, vibration, opening addresses, the device's language and
// screen. Each is an interface or a function with a test hook, so tests never touch the real desktop.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct _SDL_Haptic;

namespace engine {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() = 0;
    virtual void SetText(std::string text) = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    std::string GetText() override { return text_; }
    void SetText(std::string text) override { text_ = std::move(text); }

private:
    std::string text_;
};

/// The system clipboard while SDL video runs; before that, or when SDL refuses, a private one.
class SdlClipboard final : public Clipboard {
public:
    std::string GetText() override;
    void SetText(std::string text) override;

private:
    bool sdlFailed_ = false;
    MemoryClipboard fallback_;
};

class Haptics {
public:
    virtual ~Haptics() = default;
    /// A single pulse; non-positive durations do nothing.
    virtual void Vibrate(int milliseconds) = 0;
    virtual void Cancel() = 0;
};

/// Rumbles the first SDL haptic device that can, and does nothing on machines without one. Counts the
/// pulses it was asked for either way.
class SdlHaptics final : public Haptics {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Vibrate(int milliseconds) override;
    void Cancel() override;

    int VibrateCount() const { return vibrateCount_; }
    int CancelCount() const { return cancelCount_; }
    int LastMilliseconds() const { return lastMilliseconds_; }

private:
    _SDL_Haptic* device_ = nullptr;
    bool subsystemStarted_ = false;
    int vibrateCount_ = 0;
    int cancelCount_ = 0;
    int lastMilliseconds_ = 0;
};

/// Opens an http, https or mailto address in the user's program for it. Refuses (and logs) anything
/// else, and anything with spaces, control characters or other bytes that do not belong in an
/// address. True when the launcher started.
bool OpenAddress(std::string_view url);
/// Checks an address as OpenAddress does, without opening it.
bool IsOpenableAddress(std::string_view url);

/// What OpenAddress runs, as an argv list ({"xdg-open", url}). The default spawns it with no shell,
/// its output to /dev/null, and reaps it in the background. Tests install one that records; an
/// empty function restores the default.
using AddressLauncher = std::function<bool(const std::vector<std::string>& argv)>;
void SetAddressLauncher(AddressLauncher launcher);

struct Locale {
    std::string language;  // lower case, "en" when unknown
    std::string region;    // upper case, may be empty
    std::string Tag() const { return region.empty() ? language : language + "-" + region; }
    bool operator==(const Locale&) const = default;
};

/// The language from LC_ALL, LC_MESSAGES or LANG, the first one set ("pt_BR.UTF-8" gives pt, BR).
Locale DeviceLanguage();
/// Reads one POSIX locale name; "C", "POSIX", empty or malformed names give "en".
Locale ParseLocale(std::string_view name);

struct ScreenInfo {
    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;
    };
    int width = 0;   // pixels
    int height = 0;  // pixels
    float dpi = 0;
    Rect safeArea;  // in pixels from the top left; the whole screen on a desktop
    std::vector<Rect> cutouts;
    std::string deviceModel;
};

/// Holds off the screen saver while on. False when SDL video is not running.
bool KeepScreenAwake(bool on);

}  // namespace engine
