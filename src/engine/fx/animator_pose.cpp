// How an animator writes the sampled values of its tracks onto nodes and components.
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/fx/animator.h"
#include "engine/fx/animator_runtime.h"
#include "engine/fx/sprite_target.h"
#include "engine/platform/log.h"
#include "engine/tween/targets.h"

namespace engine {
namespace {

// Folds a growing time into the state. In a 2 s loop 5 becomes 1 and exactly 2 becomes 0; without
// a loop 5 stays at 2, holding the last values. Negative time counts as 0, since fmod would keep
// the sign, and a zero length avoids fmod, which would give NaN.
double LocalTime(const AnimatorState& state, double time) {
    if (state.loop && state.length > 0)
        return std::fmod(std::max(0.0, time), static_cast<double>(state.length));
    return std::clamp(time, 0.0, static_cast<double>(state.length));
}

// Compares paths as written, so two spellings that lead to the same node are not blended with each
// other.
bool SameTarget(const AnimationTrack& a, const AnimationTrack& b) {
    return a.path == b.path && a.property == b.property;
}

// Null also tells Resolve that the track writes to the node itself and needs no component.
const char* TargetKind(TrackProperty property) {
    switch (property) {
        case TrackProperty::Colour:
            return "colour";
        case TrackProperty::Alpha:
            return "alpha or colour";
        case TrackProperty::Sprite:
            return "sprite";
        default:
            return nullptr;
    }
}

// The component of the node that takes this kind of track, or null.
Component* FindTarget(Node& node, TrackProperty property) {
    // The first living match in component order wins. The alpha fallback runs after the whole
    // loop, so an AlphaTarget anywhere on the node beats a ColorTarget listed before it.
    for (Component* component : node.Components()) {
        if (!component->IsAlive()) continue;
        switch (property) {
            case TrackProperty::Colour:
                if (dynamic_cast<ColorTarget*>(component)) return component;
                break;
            case TrackProperty::Alpha:
                if (dynamic_cast<AlphaTarget*>(component)) return component;
                break;
            case TrackProperty::Sprite: {
                if (dynamic_cast<SpriteTarget*>(component)) return component;
                const TypeInfoBase* type = component->Type();
                const MethodInfo* method = type ? type->FindMethod("SetSprite") : nullptr;
                // Accepts just what the sprite branch of ApplyTrack can drive: a method that takes
                // an argument, or else a field.
                if ((method && method->takesArgument) || (type && type->FindField("sprite")))
                    return component;
                break;
            }
            default:
                return nullptr;
        }
    }
    // A colour carries an alpha too.
    if (property == TrackProperty::Alpha) return FindTarget(node, TrackProperty::Colour);
    return nullptr;
}

}  // namespace

// Finds the node, and the component if the track needs one, and caches both in the binding. A
// failure sets `missing`, so it is reported once and the track stays silent for as long as this
// binding lives.
Node* Animator::Resolve(Binding& binding, const AnimationTrack& track, const AnimatorState& state) {
    if (binding.missing || !GetNode()) return nullptr;
    // A cached node that is gone gives null here, which sends the binding through the path lookup
    // again.
    Node* node = binding.resolved ? binding.node.Get() : nullptr;
    if (!node) {
        // An empty path means the animator's own node.
        node = track.path.empty() ? GetNode() : GetNode()->Find(track.path);
        if (!node) {
            Problems::Report(Who() + ": state \"" + state.name + "\" animates \"" + track.path +
                             "\", which is not there");
            binding.missing = true;
            return nullptr;
        }
        binding.node = node;
        // The old component belonged to the previous node, so it is looked up afresh below.
        binding.target.Reset();
        binding.resolved = true;
    }
    // ApplyTrack uses Rect() without a test and relies on this one.
    if (track.property == TrackProperty::AnchoredPosition && !node->Rect()) {
        Problems::Report(Who() + ": state \"" + state.name + "\" moves \"" +
                         (track.path.empty() ? node->Name() : track.path) +
                         "\" by anchors, but it is no UI node");
        binding.missing = true;
        return nullptr;
    }
    // Also runs again when the cached component has gone while its node remains.
    if (const char* kind = TargetKind(track.property); kind && !binding.target) {
        binding.target = FindTarget(*node, track.property);
        if (!binding.target) {
            Problems::Report(Who() + ": state \"" + state.name + "\" animates the " + kind + " of \"" +
                             (track.path.empty() ? node->Name() : track.path) + "\", which has none");
            binding.missing = true;
            return nullptr;
        }
    }
    return node;
}

// The track's property decides how `value` is read: x alone for alpha, rotation and activity, more
// components for vectors and colours. `name` matters to sprite tracks.
void Animator::ApplyTrack(int layer, int state, size_t track, glm::vec4 value, const std::string& name) {
    const AnimatorState& s = StateAt(layer, state);
    const AnimationTrack& t = s.tracks[track];
    Binding& binding = layers_[layer].states[state].bindings[track];
    // An unchanging track leaves the property alone, so tweens and code may move it meanwhile.
    if (binding.applied && binding.last == value && binding.lastName == name) return;
    Node* node = Resolve(binding, t, s);
    if (!node) return;
    // Marked only once a target was found, and before the write below, because that write may
    // reset the runtime that holds this binding.
    binding.applied = true;
    binding.last = value;
    binding.lastName = name;
    Component* target = binding.target.Get();
    switch (t.property) {
        case TrackProperty::Position:
            node->SetPosition(glm::vec3(value));
            break;
        case TrackProperty::LocalPosition:
            node->SetLocalPosition(glm::vec3(value));
            break;
        case TrackProperty::AnchoredPosition:
            node->Rect()->SetAnchoredPosition(glm::vec2(value));
            break;
        case TrackProperty::Scale:
            node->SetLocalScale(glm::vec3(value));
            break;
        case TrackProperty::RotationZ:
            // The value is in degrees, turning about the z axis.
            node->SetLocalRotation(glm::angleAxis(glm::radians(value.x), glm::vec3(0.f, 0.f, 1.f)));
            break;
        case TrackProperty::EulerAngles:
            node->SetLocalEulerAngles(glm::vec3(value));
            break;
        case TrackProperty::Colour:
            if (auto* colour = dynamic_cast<ColorTarget*>(target)) colour->SetTweenColor(value);
            break;
        case TrackProperty::Alpha:
            if (auto* alpha = dynamic_cast<AlphaTarget*>(target)) {
                alpha->SetTweenAlpha(value.x);
            } else if (auto* colour = dynamic_cast<ColorTarget*>(target)) {
                // Reads the present colour first, so that only its alpha changes.
                glm::vec4 c = colour->TweenColor();
                c.a = value.x;
                colour->SetTweenColor(c);
            }
            break;
        case TrackProperty::Sprite:
            if (auto* sprite = dynamic_cast<SpriteTarget*>(target)) {
                sprite->SetSpriteByName(name);
            } else if (target) {
                // Drawing components below this folder cannot implement SpriteTarget; their
                // described method or field by that name does the same.
                const TypeInfoBase* type = target->Type();
                // `type` needs no null test: FindTarget accepts a component that is no
                // SpriteTarget only through its type.
                const MethodInfo* method = type->FindMethod("SetSprite");
                if (method && method->takesArgument) {
                    method->call(target->Self(), std::any(name));
                } else if (const FieldInfo* field = type->FindField("sprite")) {
                    LoadContext ctx(Who() + ": state \"" + s.name + "\" sprite");
                    // Goes through the field's JSON reader, so the name is resolved as it would be
                    // when loading data, and errors name the state.
                    field->read(nlohmann::ordered_json(name), target->Self(), ctx);
                }
            }
            break;
        case TrackProperty::Active:
            // Exactly 0.5 counts as off.
            node->SetActive(value.x > 0.5f);
            break;
    }
}

// Samples the layer's current state, mixed with the next one during a blend, and hands each value
// to ApplyTrack. An idle layer writes nothing.
void Animator::ApplyLayer(int layer) {
    if (layer >= static_cast<int>(layers_.size()) || layers_[layer].current < 0) return;
    const uint64_t epoch = epoch_;
    const LayerRuntime& runtime = layers_[layer];
    // States, times and weight are copied before the first write, as a write may reset what
    // `runtime` refers to.
    const int current = runtime.current, next = runtime.next;
    const AnimatorState& from = StateAt(layer, current);
    const float fromTime = static_cast<float>(LocalTime(from, runtime.time));
    // Writing a track may switch a node (even this one) off, which resets the runtime: stop then.
    if (next < 0) {
        for (size_t i = 0; i < from.tracks.size() && epoch == epoch_; ++i)
            ApplyTrack(layer, current, i, from.tracks[i].Sample(fromTime),
                       from.tracks[i].SampleName(fromTime));
        return;
    }
    const AnimatorState& to = StateAt(layer, next);
    const float toTime = static_cast<float>(LocalTime(to, runtime.nextTime));
    // After 0.1 s of a 0.4 s fade the weight is 0.25: a quarter of the new value and three
    // quarters of the old. A fade without duration counts as complete.
    const float weight =
        runtime.fadeDuration > 0
            ? std::clamp(static_cast<float>(runtime.fadeElapsed / runtime.fadeDuration), 0.f, 1.f)
            : 1.f;
    // Marks the old state's tracks that found a partner, so that each is used once and not written
    // again by the last loop.
    std::vector<bool> blended(from.tracks.size(), false);
    for (size_t i = 0; i < to.tracks.size() && epoch == epoch_; ++i) {
        const AnimationTrack& track = to.tracks[i];
        glm::vec4 value = track.Sample(toTime);
        std::string name = track.SampleName(toTime);
        for (size_t j = 0; j < from.tracks.size(); ++j) {
            if (blended[j] || !SameTarget(from.tracks[j], track)) continue;
            blended[j] = true;
            // Values that cannot be mixed switch over at the middle of the fade.
            if (track.IsDiscrete()) {
                if (weight < 0.5f)
                    value = from.tracks[j].Sample(fromTime), name = from.tracks[j].SampleName(fromTime);
            } else {
                value = glm::mix(from.tracks[j].Sample(fromTime), value, weight);
            }
            break;
        }
        // A mixed value goes through the new state's binding, which carries on unbroken when the
        // blend ends. A track without a partner is written at full strength from the start of the
        // fade.
        ApplyTrack(layer, next, i, value, name);
    }
    // Tracks found only in the old state keep playing unweighted until the blend finishes.
    for (size_t j = 0; j < from.tracks.size() && epoch == epoch_; ++j)
        if (!blended[j])
            ApplyTrack(layer, current, j, from.tracks[j].Sample(fromTime),
                       from.tracks[j].SampleName(fromTime));
}

}  // namespace engine
