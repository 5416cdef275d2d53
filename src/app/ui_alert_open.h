#pragma once
// On a pop-up window: counts the open pop-ups, locks touches briefly on open and close, and keeps
// the music paused while any pop-up is open.
#include <functional>
#include <string_view>

#include "engine/scene/component.h"

class UIAlertOpen : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIAlertOpen";
    static constexpr float kLockSeconds = 0.2f;

    /// Open pop-ups of this kind over the whole process.
    static inline int popNum = 0;
    static inline int nativeAdDialogNums = 0;

    bool IsShowNativeAd = true;
    /// Run once the pop-up has closed.
    std::function<void()> action;
    bool openState = false;

    static void Describe(engine::TypeInfo<UIAlertOpen>& type);

    /// Nothing when already open.
    void Open();
    /// Nothing when not open (the callback is not run then).
    void Close(std::function<void()> callback);
    void Close() { Close(nullptr); }
    /// Resumes the music when no pop-up is open any more, then runs the stored callback.
    void RemuseBGM();

private:
    void OnDestroy() override;
    void CountDown();
};
