#pragma once
// The data of an animator: named states, each a clip of keyframed tracks on the animated node and
// its descendants, with events, transitions and state behaviours. Loaded from "animators/...":
//
//   {"parameters": {"hit": "trigger", "progress": "float", "open": {"type": "bool", "default": true}},
//    "default": "idle",
//    "states": {
//      "idle": {"loop": true, "tracks": [{"path": "body", "property": "scale",
//                                         "keys": [[0, [1, 1, 1]], [0.5, [1.1, 0.9, 1]], [1, [1, 1, 1]]]}]},
//      "show": {"tracks": [{"property": "alpha", "keys": [[0, 0], [0.3, 1]], "ease": "OutQuad"},
//                          {"path": "icon", "property": "sprite", "keys": [[0, "fx/a"], [0.2, "fx/b"]]}],
//               "events": [{"time": 0.3, "method": "OnShown", "arg": 1}],
//               "behaviours": [{"type": "SomeStateBehaviour", "someField": 2}],
//               "transitions": [{"to": "idle", "exitTime": 1},
//                               {"to": "hit", "conditions": [{"param": "hit"}], "duration": 0.1}]}},
//    "anyState": [{"to": "hit", "conditions": [{"param": "progress", "greater": 0.5}]}]}
//
// Several layers go in "layers": [{"name": ..., "default": ..., "states": ..., "anyState": ...}];
// later layers win where they animate the same property.
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/field_codec.h"
#include "engine/tween/ease.h"

namespace engine {

class Resources;

enum class TrackProperty {
    Position,  // world position
    LocalPosition,
    AnchoredPosition,  // a UI node's anchored position (2 numbers)
    Scale,             // local scale
    RotationZ,         // degrees about z ("rotation" with number keys)
    EulerAngles,       // local Euler angles in degrees ("rotation" with [x, y, z] keys)
    Colour,            // through the node's colour target
    Alpha,             // through the node's alpha target, else its colour's alpha
    Sprite,            // a sprite by name
    Active,            // the node's own activity
};

struct AnimationTrack {
    /// Child names joined by '/' from the animated node; empty for the node itself.
    std::string path;
    TrackProperty property = TrackProperty::LocalPosition;
    std::vector<float> times;
    /// Numbers in x, y, z, w order (a bool is 0 or 1); for sprites, the names.
    std::vector<glm::vec4> values;
    std::vector<std::string> names;
    /// Step holds each key until the next; otherwise keys are joined through the ease.
    bool step = false;
    Ease ease = Ease::Linear;

    /// Reads `{"path": ..., "property": ..., "keys": [[time, value], ...], "ease": ...}`; faults are
    /// reported through `ctx`, and nothing comes back when the track cannot play.
    static std::optional<AnimationTrack> Read(const nlohmann::ordered_json& json, LoadContext& ctx);
    bool IsDiscrete() const;
    float EndTime() const { return times.empty() ? 0 : times.back(); }
    glm::vec4 Sample(float time) const;
    /// For sprite tracks: the name at that time.
    const std::string& SampleName(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string method;
    /// Null: the method is called without an argument.
    nlohmann::ordered_json argument;
};

struct TransitionCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string to;
    int target = -1;  // index of `to` in the layer
    std::vector<TransitionCondition> conditions;
    /// When set, the transition waits until the state's normalised time reaches it.
    std::optional<float> exitTime;
    /// Seconds of the cross-fade; 0 switches at once.
    float duration = 0;
    /// Where the new state starts, as normalised time.
    float offset = 0;
};

struct StateBehaviourEntry {
    std::string type;
    nlohmann::ordered_json fields;
    /// Where it was written, for reports.
    std::string where;
};

struct AnimatorState {
    std::string name;
    bool loop = false;
    float speed = 1;
    /// Seconds of one pass: given, or the last key or event.
    float length = 0;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;
    std::vector<StateBehaviourEntry> behaviours;
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    int Find(std::string_view state) const;
};

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0;
};

class AnimatorController {
public:
    /// Reads a controller; every fault is reported with `name` and the place in the file, and the
    /// rest still loads. Null, with the reason, only when there is nothing to play.
    static std::shared_ptr<AnimatorController> Parse(const nlohmann::ordered_json& json,
                                                     const std::string& name, std::string* error);

    const std::string& Name() const { return name_; }
    const std::vector<AnimatorLayer>& Layers() const { return layers_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    /// The index of a parameter, or -1.
    int FindParameter(std::string_view name) const;

private:
    std::string name_;
    std::vector<AnimatorLayer> layers_;
    std::vector<AnimatorParameter> parameters_;
};

/// Lets the library load controllers: Load<AnimatorController>("animators/customer") reads
/// animators/customer.json.
void RegisterFxResources(Resources& resources);

}  // namespace engine
