#pragma once
// A frame of a sprite atlas chosen by an index through a name template ("fruit_*" and 3 give
// "fruit_3"), on a UI image (UIAtlasFrame) or a sprite renderer (BhvAtlasFrame); and clips of
// atlas frames played in time on a sprite renderer (BhvAtlasAnimate).
//
//   {"name": "fruit", "SpriteRenderer": {}, "BhvAtlasFrame": {"atlas": "fruit", "atlasNameTemplate": "f*"}}
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace KluvUI {

/// What the two atlas frames share: the lookup, the index and the frame name.
class AtlasFrameBase : public engine::Component {
public:
    /// The atlas by name: "fruit" is the resource "atlases/fruit".
    std::string atlas;
    /// Full sprite name shown when the atlas lacks the asked frame; empty for none.
    std::string defaultSprite;
    /// Every "*" is replaced by the index in decimal.
    std::string atlasNameTemplate = "*";
    bool indexMode = false;  // kept for data; nothing reads it
    int _index = 0;
    int indexMax = 99999;
    std::string _frameName;

    static void Describe(engine::TypeInfo<AtlasFrameBase>& type);

    /// An atlas made in code, in place of the one named.
    void SetAtlas(std::shared_ptr<const engine::SpriteAtlas> given);
    const engine::SpriteAtlas* GetAtlas();

    int Index() const { return _index; }
    /// Clamps to 0 .. indexMax, shows the frame its name gives, stores name and index.
    void SetIndex(int value);
    const std::string& FrameName() const { return _frameName; }
    /// Shows the frame of that name and stores it; the index is kept, except that it becomes 0
    /// when the frame is missing and the default sprite shows.
    void SetFrameName(const std::string& name);
    /// A random index from min (included) to max (excluded), from the engine's random source.
    void SetRandomIndex(int min, int max);
    /// A random frame of the atlas; nothing when the atlas has none.
    void SetRandomFrameName();
    std::string GetNameFromTemplate(int i) const;

protected:
    enum class Shown { Frame, Default, Nothing };
    /// Looks the name up and shows what it finds.
    Shown ShowFrame(const std::string& name);
    virtual void ShowSprite(std::shared_ptr<const engine::Sprite> sprite) = 0;
    virtual void ShowDefault(const std::string& spriteName) = 0;

private:
    std::shared_ptr<const engine::SpriteAtlas> loaded_;
    std::string loadedName_;
    bool given_ = false;
};

class UIAtlasFrame : public AtlasFrameBase {
public:
    static constexpr std::string_view kTypeName = "UIAtlasFrame";
    bool lockedSize = false;
    /// Set on wake: from then on a frame found takes its native size unless `lockedSize`.
    bool afterAwake = false;

    static void Describe(engine::TypeInfo<UIAtlasFrame>& type);
    void Wake() override { afterAwake = true; }

protected:
    void ShowSprite(std::shared_ptr<const engine::Sprite> sprite) override;
    void ShowDefault(const std::string& spriteName) override;
};

}  // namespace KluvUI

namespace KluvBehaviour {

class BhvAtlasFrame : public KluvUI::AtlasFrameBase {
public:
    static constexpr std::string_view kTypeName = "BhvAtlasFrame";
    static void Describe(engine::TypeInfo<BhvAtlasFrame>& type);

protected:
    void ShowSprite(std::shared_ptr<const engine::Sprite> sprite) override;
    void ShowDefault(const std::string& spriteName) override;
};

class BhvAtlasAnimate : public BhvAtlasFrame {
public:
    static constexpr std::string_view kTypeName = "BhvAtlasAnimate";
    struct AnimationClip {
        std::string name;
        std::vector<std::string> frames;
        float frameTime = 1.f / 60;
        bool isLoop = false;
        static void Describe(engine::TypeInfo<AnimationClip>& type);
    };

    /// Kept for data; the frames go to the renderer on the node.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::map<std::string, AnimationClip> animateDic;
    float speed = 1;
    float timer = 0;
    bool isPlaying = false;
    /// The frame position in the current clip.
    int animateIndex = 0;
    AnimationClip currentClip;

    static void Describe(engine::TypeInfo<BhvAtlasAnimate>& type);

    /// A clip of the frames spread evenly over `duration`; a key already present is refused.
    void AddAnimation(const std::string& key, std::vector<std::string> frames, float duration, bool loop);
    void RemoveAnimation(const std::string& key) { animateDic.erase(key); }
    void ClearAll() { animateDic.clear(); }
    /// Starts the clip from its first frame; nothing for an unknown name or a clip without frames.
    /// The timer runs on from where it was.
    void Play(const std::string& name, float playSpeed);
    void Stop() { isPlaying = false; }

    void Update() override;

private:
    bool hasClip_ = false;
};

}  // namespace KluvBehaviour
