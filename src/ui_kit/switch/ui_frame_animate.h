#pragma once
// Sprite clips played on the UI image of the node: every clip shows its sprites in turn, `speed`
// seconds each, and repeats. Switching clips keeps the frame counter, so the new clip goes on at
// the same count.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace KluvUI {

class UIFrameAnimate : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIFrameAnimate";
    struct AniData {
        std::string name;
        /// Full sprite names.
        std::vector<std::string> sprites;
        /// Seconds a sprite stays.
        float speed = 1;
        bool loop = true;  // kept for data: every clip repeats
        static void Describe(engine::TypeInfo<AniData>& type);
    };

    std::vector<AniData> aniDataList;
    float timer = 0;
    int curFrameIndex = 0;
    int _aniIndex = 0;
    std::string _aniName;

    static void Describe(engine::TypeInfo<UIFrameAnimate>& type);

    int AniIndex() const { return _aniIndex; }
    /// Switches to that clip when the value differs from the current one.
    void SetAniIndex(int value);
    const std::string& AniName() const { return _aniName; }
    void SetAniName(const std::string& name) { SetAnimation(name); }
    /// The first clip of that name; an unknown name is only stored.
    void SetAnimation(const std::string& name);
    /// The clip at i clamped into the list, shown at the current frame counter.
    void SetAnimation(int i);
    /// The clip playing, or null before one was chosen.
    const AniData* CurrentClip() const;

    void Update() override;

private:
    void ShowCurrentFrame();
    int current_ = -1;
};

}  // namespace KluvUI
