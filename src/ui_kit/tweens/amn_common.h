#pragma once
// Small entrance animations for UI and scene nodes, kept in one process-wide object.
//
// It remembers each node's rest placement (local position, Euler angles and scale) the first time
// it is asked to, so that an animation can start from an offset of the rest placement and land on
// it exactly however often it runs. Each animation is a routine, not yet started: the caller starts
// it on a component of its choosing, and it dies with that component. A routine puts its node in
// the start state at once (mostly hidden), waits `dt` seconds (the default means until the next
// frame), then shows the node and leaves the motion to tweens, which it does not wait for.
//
//   host->StartRoutine(AmnCommon::I().MoveLocalOffsetByRecord(panel, {0, 100, 0}, 0.3f,
//   engine::Ease::OutBack));
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "utils/singleton.h"

namespace engine {
class CanvasGroup;
class TextLabel;
class UiImage;
}  // namespace engine

enum class E_CoinType { Coin = 0, Money = 1 };

class AmnCommon : public KluvUtils::Singleton<AmnCommon> {
public:
    using Callback = std::function<void()>;
    /// Plays an effect sound by name: volume, and whether to skip it while the same one plays.
    using SoundPlayer = std::function<void(std::string_view name, float volume, bool onlyOnceStay)>;

    static constexpr float kNextFrame = 0.001f;
    static constexpr std::string_view kCoinTagPool = "UICoinTag";
    static constexpr std::string_view kCoinFlySound = "CoinFly";

    /// Rest placements by node instance id; the first record of a node stays for good.
    std::map<int64_t, glm::vec3> mPos;
    std::map<int64_t, glm::vec3> mScale;
    std::map<int64_t, glm::vec3> mRotation;

    /// The app's audio installs itself here; until it does, a burst is silent.
    static void SetSoundPlayer(SoundPlayer player);

    void RecordInitLocalPos(engine::Node* trs);
    void RecordInitLocalRotation(engine::Node* trs);
    void RecordInitLocalScale(engine::Node* trs);
    /// Position, rotation and scale, in that order.
    void RecordInitTransformInformation(engine::Node* trs);
    /// The recorded position, or where the node is now when it has none.
    glm::vec3 GetInitLocalPos(engine::Node* trs) const;
    /// Recorded position of `trsTo` minus that of `trsFrom`; zero unless both are recorded.
    glm::vec3 GetPosOffset(engine::Node* trsFrom, engine::Node* trsTo) const;

    engine::Routine MoveLocal(engine::Node* trs, glm::vec3 posBegin, glm::vec3 posEnd, float t,
                              engine::Ease ease, float dt = kNextFrame);
    engine::Routine MoveLocalOffsetByRecord(engine::Node* trs, glm::vec3 posOffset, float t,
                                            engine::Ease ease, float dt = kNextFrame,
                                            Callback call = nullptr);
    /// With `isActive` false the node's activity is left alone.
    engine::Routine ScaleLocal(engine::Node* trs, glm::vec3 scaleBegin, glm::vec3 scaleEnd, float t,
                               engine::Ease ease, float dt = kNextFrame, bool isActive = true,
                               Callback call = nullptr);
    engine::Routine ScaleLocalOffsetByRecord(engine::Node* trs, float scaleRate, float t, engine::Ease ease,
                                             float dt = kNextFrame, Callback call = nullptr);
    engine::Routine MoveScaleLocal(engine::Node* trs, glm::vec3 posBegin, glm::vec3 posEnd,
                                   glm::vec3 scaleBegin, glm::vec3 scaleEnd, float t, engine::Ease ease,
                                   float dt = kNextFrame);
    engine::Routine MoveScaleLocalByRecord(engine::Node* trs, glm::vec3 posOffset, float scaleRate, float t,
                                           engine::Ease ease, float dt = kNextFrame);
    engine::Routine FadeCanvasGroup(engine::CanvasGroup* cg, float opacityBegin, float opacityEnd, float t,
                                    engine::Ease ease, float dt = kNextFrame, Callback call = nullptr);
    engine::Routine FadeText(engine::TextLabel* text, float opacityBegin, float opacityEnd, float t,
                             engine::Ease ease, float dt = kNextFrame);
    engine::Routine FadeImage(engine::UiImage* img, float opacityBegin, float opacityEnd, float t,
                              engine::Ease ease, float dt = kNextFrame);
    /// The same, with the image's node hidden until the fade begins.
    engine::Routine FadeImageWithActive(engine::UiImage* img, float opacityBegin, float opacityEnd, float t,
                                        engine::Ease ease, float dt = kNextFrame);

    /// One coin tag's flight, in world space on the plane z 0: out from `posW_init` to `posW_begin`,
    /// then along a random cubic curve to `pos_aim`, fading near the end; a coin tag then goes back
    /// to its pool.
    engine::Routine ActBezier(engine::Node* n_tag, glm::vec3 posW_init, glm::vec3 posW_begin,
                              glm::vec3 pos_aim, E_CoinType type = E_CoinType::Coin, float timeRate = 1);
    /// Bursts `flyNum` coin tags from around `posW_begin` (spread over `pos_random` in x and y) to
    /// `posW_end`, under `trsParent`, their flights run by `actor`; one sound for the burst. Without
    /// a coin tag pool in the scene no tag flies.
    void FlyTag(int flyNum, glm::vec3 posW_begin, glm::vec3 posW_end, engine::Node* trsParent,
                glm::vec3 pos_random, engine::Component* actor, E_CoinType type = E_CoinType::Coin,
                float localScale = 1, float timeRate = 1);
    /// Starts the stamp: the node drops from above left at 2.5 times its size onto its place.
    /// Returns how long that takes.
    float ActSigned(engine::Node* trsTag);

private:
    bool HasRecords(const engine::Node* node, bool needPos, bool needScale) const;
};
