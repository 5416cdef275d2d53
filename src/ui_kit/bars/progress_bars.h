#pragma once
// Bars that show a share 0..1: one drawn by its width, two "trail" bars whose coloured remainder
// catches up with a change, and a health-style bar that flashes below a danger share.
#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace KluvUI {

/// A bar drawn by its rect's width: `maxWidth` × progress, never thinner than `minWidthHide`
/// unless it is empty. It grows to the right from its left edge.
class UISlicedProgressBar : public engine::Component {
public:
    float maxWidth = 256;
    float minWidthHide = 8;
    float _progress = 1;

    float progress() const { return _progress; }
    /// Clamped to 0..1; a value that is not a number is ignored.
    void SetProgress(float value);
    void Refresh();
    /// The width the bar has for `progress`.
    float WidthFor(float progress) const;

    static void Describe(engine::TypeInfo<UISlicedProgressBar>& type);
    void Wake() override;

private:
    engine::RectTransform* rect_ = nullptr;
};

/// What both trail bars share: the owner sets `progress` and the shown share `_progress`
/// follows it at `lerpSpeed`; with `startFillAnimate` the bar fills up from empty on wake.
class TrailBar : public engine::Component {
public:
    bool startFillAnimate = false;
    float progress = 1;
    float _progress = 0;
    float lerpSpeed = 2;

    virtual void ForceSetProgress(float value) = 0;

    void Update() override;

protected:
    /// Describes the trail fields, in data order, on a bar's type.
    template <class T>
    static void DescribeTrail(engine::TypeInfo<T>& type) {
        type.template Field<bool>("startFillAnimate", &T::startFillAnimate)
            .template Field<float>("progress", &T::progress)
            .template Field<float>("_progress", &T::_progress)
            .template Field<float>("lerpSpeed", &T::lerpSpeed);
    }
    /// Empty for a fill animation, otherwise full at once.
    void StartFill();
    virtual void Draw() = 0;
};

/// A trail bar on filled images: `mColorBar1` shows the change in the increase or decrease colour,
/// `mColorBar2` the base.
class UIAmountLerpBar : public TrailBar {
public:
    engine::Ref<engine::UiImage> mBgBar, mColorBar1, mColorBar2;
    glm::vec4 damageColor{1.f}, healColor{1.f}, baseColor{1.f};

    void ForceSetProgress(float value) override;
    /// What an edit of the fields does: the base takes its colour and the bar jumps to `progress`.
    void OnValidate();

    static void Describe(engine::TypeInfo<UIAmountLerpBar>& type);
    void Wake() override;

private:
    void Draw() override;
};

/// The same trail on two width-drawn bars: `mBar1` the indicator, `mBar2` the base.
class UISliceLerpBar : public TrailBar {
public:
    engine::Ref<engine::UiImage> mBgBar, mImageBar1, mImageBar2;
    engine::Ref<UISlicedProgressBar> mBar1, mBar2;
    glm::vec4 decreaseColor{1.f}, increseColor{1.f}, baseColor{1.f};

    /// Both bars at `value` (clamped to 0..1) at once.
    void ForceSetProgress(float value) override;
    void OnValidate();

    static void Describe(engine::TypeInfo<UISliceLerpBar>& type);
    void Wake() override;

private:
    void Draw() override;
};

/// A health-style bar: the bottom image shows the larger of target and shown share, the top the
/// smaller; the background flashes toward `colorDanger` while the target is at most `dangerRange`.
class UIProgressAmount : public engine::Component {
public:
    engine::Ref<engine::UiImage> imageBg, imageBottom, imageTop;
    glm::vec4 colorBg{1.f}, colorHeal{1.f}, colorDanger{1.f}, colorReduce{1.f}, colorIncrease{1.f};
    float dangerRange = 0.2f;
    float progress = 0;
    float _progress = 0;
    float _dangerFadeTime = 0;

    static void Describe(engine::TypeInfo<UIProgressAmount>& type);
    void Start() override;
    void Update() override;

private:
    void Draw();
};

}  // namespace KluvUI
