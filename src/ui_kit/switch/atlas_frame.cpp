/*
 * Turns an index or a frame name into a sprite on the node. SetIndex and SetFrameName both go
 * through ShowFrame, which asks GetAtlas for the atlas and hands the result to the virtual
 * ShowSprite or ShowDefault, where the UI and sprite-renderer classes differ. The animation class
 * sits on top: Play copies a clip, and Update advances it over time, one SetFrameName per step.
 */
#include "ui_kit/switch/atlas_frame.h"

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"

namespace KluvUI {

void AtlasFrameBase::Describe(engine::TypeInfo<AtlasFrameBase>& type) {
    type.Field("atlas", &AtlasFrameBase::atlas)
        .Field("defaultSprite", &AtlasFrameBase::defaultSprite)
        .Field("atlasNameTemplate", &AtlasFrameBase::atlasNameTemplate)
        .Field("indexMode", &AtlasFrameBase::indexMode)
        .Field("_index", &AtlasFrameBase::_index)
        .Field("indexMax", &AtlasFrameBase::indexMax)
        .Field("_frameName", &AtlasFrameBase::_frameName)
        .Method("SetIndex", &AtlasFrameBase::SetIndex);
}

// Takes over the given atlas's name and remembers it, so GetAtlas keeps returning this object
// until `atlas` is changed. A null atlas leaves the name alone but still counts as given, so
// nothing is loaded for that name.
void AtlasFrameBase::SetAtlas(std::shared_ptr<const engine::SpriteAtlas> given) {
    loaded_ = std::move(given);
    given_ = true;
    if (loaded_) atlas = loaded_->Name();
    loadedName_ = atlas;
}

const engine::SpriteAtlas* AtlasFrameBase::GetAtlas() {
    if (given_ && loadedName_ == atlas) return loaded_.get();
    // Changing the public `atlas` field is enough to switch atlases, since the name is compared on
    // each call. A load that yielded nothing is tried again at the next call; an empty name drops
    // the atlas.
    if (loadedName_ != atlas || (!loaded_ && !atlas.empty())) {
        given_ = false;
        loadedName_ = atlas;
        loaded_.reset();
        if (engine::Resources* resources = engine::Resources::Current(); resources && !atlas.empty())
            loaded_ = resources->Load<engine::SpriteAtlas>("atlases/" + atlas);
    }
    return loaded_.get();
}

std::string AtlasFrameBase::GetNameFromTemplate(int i) const {
    const std::string number = std::to_string(i);
    std::string name;
    for (char c : atlasNameTemplate) {
        if (c == '*')
            name += number;
        else
            name += c;
    }
    return name;
}

// Tries the atlas frame, then the default sprite, and otherwise clears the picture. The result
// tells SetFrameName whether the default was used.
AtlasFrameBase::Shown AtlasFrameBase::ShowFrame(const std::string& name) {
    const engine::SpriteAtlas* book = GetAtlas();
    if (const engine::Sprite* frame = book ? book->Find(name) : nullptr) {
        // The frame lives as long as the atlas that holds it.
        ShowSprite(std::shared_ptr<const engine::Sprite>(loaded_, frame));
        return Shown::Frame;
    }
    if (!defaultSprite.empty()) {
        ShowDefault(defaultSprite);
        return Shown::Default;
    }
    ShowSprite(nullptr);
    return Shown::Nothing;
}

// Calls ShowFrame directly and not SetFrameName, so the index survives when the default sprite is
// shown.
void AtlasFrameBase::SetIndex(int value) {
    // With indexMax 5, -3 becomes 0 and 9 becomes 5. A negative indexMax leaves 0 as the one
    // possible index.
    value = value < 0 ? 0 : (value > indexMax ? std::max(indexMax, 0) : value);
    _index = value;
    const std::string name = GetNameFromTemplate(value);
    ShowFrame(name);
    _frameName = name;
    _index = value;
}

void AtlasFrameBase::SetFrameName(const std::string& name) {
    if (ShowFrame(name) == Shown::Default) _index = 0;
    _frameName = name;
}

void AtlasFrameBase::SetRandomIndex(int min, int max) {
    // SetIndex still clamps the number drawn, so a range reaching past indexMax yields indexMax
    // more often.
    SetIndex(engine::Engine::Current().Random().Range(min, max));
}

void AtlasFrameBase::SetRandomFrameName() {
    const engine::SpriteAtlas* book = GetAtlas();
    if (!book || book->Frames().empty()) return;
    const int pick = engine::Engine::Current().Random().Range(0, static_cast<int>(book->Frames().size()));
    auto it = book->Frames().begin();
    std::advance(it, pick);
    std::string name = it->first;
    // Removes each 7-character "(Clone)" wherever it stands, so "leaf(Clone)(Clone)" is looked up
    // as "leaf".
    for (size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
    SetFrameName(name);
}

void UIAtlasFrame::Describe(engine::TypeInfo<UIAtlasFrame>& type) {
    type.Base<AtlasFrameBase>()
        .Field("lockedSize", &UIAtlasFrame::lockedSize)
        .Field("afterAwake", &UIAtlasFrame::afterAwake);
}

void UIAtlasFrame::ShowSprite(std::shared_ptr<const engine::Sprite> sprite) {
    engine::UiImage* image = GetNode()->GetComponent<engine::UiImage>();
    if (!image) return;
    // Must be read before the move below, which leaves `sprite` empty.
    const bool found = sprite != nullptr;
    image->SetSprite(std::move(sprite));
    if (found && afterAwake && !lockedSize) image->SetNativeSize();
}

void UIAtlasFrame::ShowDefault(const std::string& spriteName) {
    if (engine::UiImage* image = GetNode()->GetComponent<engine::UiImage>()) image->SetSprite(spriteName);
}

}  // namespace KluvUI

namespace KluvBehaviour {

void BhvAtlasFrame::Describe(engine::TypeInfo<BhvAtlasFrame>& type) { type.Base<KluvUI::AtlasFrameBase>(); }

void BhvAtlasFrame::ShowSprite(std::shared_ptr<const engine::Sprite> sprite) {
    // Without a renderer nothing is drawn, yet the base class still stores the name and index.
    if (auto* renderer = GetNode()->GetComponent<engine::SpriteRenderer>())
        renderer->SetSprite(std::move(sprite));
}

void BhvAtlasFrame::ShowDefault(const std::string& spriteName) {
    if (auto* renderer = GetNode()->GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(spriteName);
}

void BhvAtlasAnimate::AnimationClip::Describe(engine::TypeInfo<AnimationClip>& type) {
    type.Field("name", &AnimationClip::name)
        .Field("frames", &AnimationClip::frames)
        .Field("frameTime", &AnimationClip::frameTime)
        .Field("isLoop", &AnimationClip::isLoop);
}

void BhvAtlasAnimate::Describe(engine::TypeInfo<BhvAtlasAnimate>& type) {
    type.Base<BhvAtlasFrame>()
        .Field("spriteRenderer", &BhvAtlasAnimate::spriteRenderer)
        .Field("animateDic", &BhvAtlasAnimate::animateDic)
        .Field("speed", &BhvAtlasAnimate::speed)
        .Field("isPlaying", &BhvAtlasAnimate::isPlaying);
}

void BhvAtlasAnimate::AddAnimation(const std::string& key, std::vector<std::string> frames, float duration,
                                   bool loop) {
    if (animateDic.contains(key)) return;
    AnimationClip clip;
    clip.name = key;
    // A clip without frames never plays, so its frame time does not matter.
    clip.frameTime = frames.empty() ? duration : duration / static_cast<float>(frames.size());
    clip.frames = std::move(frames);
    clip.isLoop = loop;
    animateDic.emplace(key, std::move(clip));
}

void BhvAtlasAnimate::Play(const std::string& name, float playSpeed) {
    auto it = animateDic.find(name);
    if (it == animateDic.end() || it->second.frames.empty()) return;
    // Plays from a copy, so removing or clearing the stored clips does not disturb the one
    // running.
    currentClip = it->second;
    hasClip_ = true;
    animateIndex = 0;
    SetFrameName(currentClip.frames[0]);
    // A NaN or infinite speed would spoil the timer for good, because Play does not reset it.
    // Speed 0 merely stops it advancing.
    speed = std::isfinite(playSpeed) ? playSpeed : 0.f;
    isPlaying = true;
}

void BhvAtlasAnimate::Update() {
    // `isPlaying` can be set from data, but without a Play call there is no clip to advance.
    if (!isPlaying || !hasClip_ || currentClip.frames.empty()) return;
    const float frameTime = currentClip.frameTime;
    if (!std::isfinite(frameTime)) return;
    timer += static_cast<float>(engine::Engine::Current().GetTime().deltaTime) * speed;
    if (timer < frameTime) return;
    // The surplus is kept and at most one frame is stepped per update. With 0.05 s frames and a
    // 0.12 s update, the timer drops to 0.07, so the next update steps again.
    timer -= frameTime;
    const int count = static_cast<int>(currentClip.frames.size());
    int next = animateIndex + 1;
    if (next >= count) {
        if (!currentClip.isLoop) {
            isPlaying = false;  // the last frame stays shown
            return;
        }
        next %= count;
    }
    animateIndex = next;
    SetFrameName(currentClip.frames[static_cast<size_t>(next)]);
}

}  // namespace KluvBehaviour
