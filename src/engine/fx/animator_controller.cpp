/*
 * Turns an animator's JSON into AnimatorController data, going down from Parse through layers and
 * states to transitions and conditions. The LoadContext follows the place being read, so a fault
 * is reported where it lies and mostly costs just the piece around it. Order matters: parameters
 * are read first because conditions are checked against their types, and transition targets are
 * resolved last, once the layer's states have their indexes. The result refers to states by index,
 * so the states must not be reordered afterwards.
 */
#include "engine/fx/animator_controller.h"

#include <algorithm>
#include <numeric>

#include "engine/assets/resources.h"
#include "engine/fx/animator_json.h"
#include "engine/scene/field_codec.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

using animator_json::At;
using animator_json::ReadNumber;

// Expects `params` to be complete, since the parameter's type decides which tests are allowed. The
// comma expressions report the fault and then yield nullopt, on which ReadTransition drops its
// whole transition.
std::optional<TransitionCondition> ReadCondition(const Json& json,
                                                 const std::vector<AnimatorParameter>& params,
                                                 LoadContext& ctx) {
    if (!json.is_object() || !json.contains("param") || !json["param"].is_string())
        return ctx.Error("expected {\"param\": name, ...}"), std::nullopt;
    // The mode starts as If, so {"param": "hit"} alone asks for a bool or trigger to be set.
    TransitionCondition condition;
    condition.parameter = json["param"].get<std::string>();
    auto it =
        std::find_if(params.begin(), params.end(), [&](auto& p) { return p.name == condition.parameter; });
    if (it == params.end()) return ctx.Error("no parameter \"" + condition.parameter + "\""), std::nullopt;
    // Numbers take comparisons, while bools and triggers take "is"; `fits` below checks the test
    // against this.
    bool numeric = it->type == ParameterType::Float || it->type == ParameterType::Int;
    for (auto& [key, item] : json.items()) {
        if (key == "param") continue;
        using Mode = TransitionCondition::Mode;
        bool fits = true;
        if (key == "is" && item.is_boolean()) {
            condition.mode = item.get<bool>() ? Mode::If : Mode::IfNot;
            fits = !numeric;
        } else if ((key == "greater" || key == "less" || key == "equals" || key == "notEqual") &&
                   item.is_number()) {
            condition.mode = key == "greater"  ? Mode::Greater
                             : key == "less"   ? Mode::Less
                             : key == "equals" ? Mode::Equals
                                               : Mode::NotEqual;
            // {"param": "progress", "greater": 0.5} ends as Mode::Greater with threshold 0.5. A
            // condition has room for one test, so of several the last one read stays.
            condition.threshold = item.get<float>();
            fits = numeric;
        } else {
            // Reached by an unknown key and also by a known key with the wrong kind of value, such
            // as "greater": "5".
            At(ctx, key, [&] {
                ctx.Error(
                    "expected \"is\": bool, or \"greater\", \"less\", \"equals\", \"notEqual\": number");
            });
            return std::nullopt;
        }
        if (!fits) {
            At(ctx, key, [&] { ctx.Error("does not suit parameter \"" + condition.parameter + "\""); });
            return std::nullopt;
        }
    }
    // An "is" on a number was already turned away in the loop, so If can only be the untouched
    // default here: no comparison was written.
    if (numeric && condition.mode == TransitionCondition::Mode::If)
        return ctx.Error("a number parameter needs \"greater\", \"less\", \"equals\" or \"notEqual\""),
               std::nullopt;
    return condition;
}

std::optional<AnimatorTransition> ReadTransition(const Json& json,
                                                 const std::vector<AnimatorParameter>& params,
                                                 LoadContext& ctx) {
    if (!json.is_object() || !json.contains("to") || !json["to"].is_string())
        return ctx.Error("expected {\"to\": state, ...}"), std::nullopt;
    AnimatorTransition transition;
    // Goes false when an entry of "conditions" cannot be read. Leaving out just that entry would
    // let the transition fire more readily than written, so the whole transition is dropped,
    // though only after its other fields have been checked too.
    bool ok = true;
    for (auto& [key, item] : json.items()) {
        At(ctx, key, [&] {
            if (key == "to") {
                transition.to = item.get<std::string>();
            } else if (key == "conditions" && item.is_array()) {
                for (size_t i = 0; i < item.size(); ++i)
                    At(ctx, std::to_string(i), [&] {
                        if (auto c = ReadCondition(item[i], params, ctx))
                            transition.conditions.push_back(*c);
                        else
                            ok = false;
                    });
            } else if (key == "exitTime") {
                // Read into a local so that exitTime stays unset when the number is faulty; an
                // exit time of 0 would count as a real one in the check below.
                float t = 0;
                if (ReadNumber(item, t, ctx)) transition.exitTime = t;
            } else if (key == "duration") {
                ReadNumber(item, transition.duration, ctx);
            } else if (key == "offset") {
                ReadNumber(item, transition.offset, ctx);
            } else {
                ctx.Error(key == "conditions" ? "expected an array" : "unknown field of a transition");
            }
        });
    }
    // Without either, the transition would have nothing to wait for.
    if (transition.conditions.empty() && !transition.exitTime) {
        ctx.Error("a transition needs conditions or an exit time");
        return std::nullopt;
    }
    if (!ok) return std::nullopt;
    return transition;
}

// Gives back a state even when the value is faulty, at worst an empty one with its name. The name
// therefore keeps its index, and transitions or "default" can still refer to it.
AnimatorState ReadState(const std::string& name, const Json& json,
                        const std::vector<AnimatorParameter>& params, LoadContext& ctx) {
    AnimatorState state;
    state.name = name;
    // Optional, to tell a written length of 0 from no length at all.
    std::optional<float> length;
    if (!json.is_object()) return ctx.Error("expected a state object"), state;
    for (auto& [key, item] : json.items()) {
        At(ctx, key, [&] {
            if (key == "loop") {
                FieldCodec<bool>::Read(item, state.loop, ctx);
            } else if (key == "speed") {
                ReadNumber(item, state.speed, ctx);
            } else if (key == "length") {
                float l = 0;
                // A negative length becomes 0, so later code can rely on length never being below
                // zero.
                if (ReadNumber(item, l, ctx)) length = std::max(0.f, l);
            } else if (key == "tracks" && item.is_array()) {
                for (size_t i = 0; i < item.size(); ++i)
                    At(ctx, std::to_string(i), [&] {
                        if (auto track = AnimationTrack::Read(item[i], ctx))
                            state.tracks.push_back(std::move(*track));
                    });
            } else if (key == "events" && item.is_array()) {
                for (size_t i = 0; i < item.size(); ++i)
                    At(ctx, std::to_string(i), [&] {
                        const Json& e = item[i];
                        // value() gives null for an absent "time", so a missing time and one of
                        // the wrong kind fail the same test.
                        if (!e.is_object() || !e.contains("method") || !e["method"].is_string() ||
                            !e.value("time", Json()).is_number())
                            return ctx.Error(
                                "expected {\"time\": seconds, \"method\": name, \"arg\": value}");
                        // An absent "arg" is stored as null, which means a call without an
                        // argument.
                        state.events.push_back(
                            {e["time"].get<float>(), e["method"].get<std::string>(), e.value("arg", Json())});
                    });
            } else if (key == "behaviours" && item.is_array()) {
                for (size_t i = 0; i < item.size(); ++i)
                    At(ctx, std::to_string(i), [&] {
                        const Json& b = item[i];
                        if (!b.is_object() || !b.contains("type") || !b["type"].is_string())
                            return ctx.Error("expected {\"type\": name, fields...}");
                        // The entry without "type" is kept as raw JSON, because
                        // Animator::BuildRuntime reads it into the behaviour's own fields once it
                        // has created one.
                        Json fields = b;
                        fields.erase("type");
                        // The place is saved as text: the behaviour is created long after this
                        // context has gone, and its faults should still point here.
                        state.behaviours.push_back(
                            {b["type"].get<std::string>(), std::move(fields), ctx.Where()});
                    });
            } else if (key == "transitions" && item.is_array()) {
                for (size_t i = 0; i < item.size(); ++i)
                    At(ctx, std::to_string(i), [&] {
                        if (auto t = ReadTransition(item[i], params, ctx))
                            state.transitions.push_back(std::move(*t));
                    });
            } else if (key == "tracks" || key == "events" || key == "behaviours" || key == "transitions") {
                ctx.Error("expected an array");
            } else {
                ctx.Error("unknown field of a state");
            }
        });
    }
    // Events at one time keep their written order.
    for (size_t i = 1; i < state.events.size(); ++i)
        for (size_t j = i; j > 0 && state.events[j].time < state.events[j - 1].time; --j)
            std::swap(state.events[j], state.events[j - 1]);
    // Without a written length, the last key or event sets it: tracks ending at 0.3 and 1 with an
    // event at 1.2 give 1.2 seconds. With nothing at all the length is 0.
    float last = 0;
    for (auto& track : state.tracks) last = std::max(last, track.EndTime());
    for (auto& event : state.events) last = std::max(last, event.time);
    state.length = length.value_or(last);
    return state;
}

// Turns the names in "to" into indexes and removes transitions that lead nowhere, so each one left
// has a valid target. It needs the layer's full list of states, which lets a state name one
// written after it.
void ResolveTargets(std::vector<AnimatorTransition>& transitions, const AnimatorLayer& layer,
                    LoadContext& ctx, std::string_view where) {
    std::erase_if(transitions, [&](AnimatorTransition& t) {
        t.target = layer.Find(t.to);
        if (t.target < 0)
            At(ctx, where, [&] { ctx.Error("a transition goes to no state \"" + t.to + "\""); });
        return t.target < 0;
    });
}

// `topLevel` means the document itself is the only layer, so "parameters" beside its states is no
// unknown field.
std::optional<AnimatorLayer> ReadLayer(const Json& json, const std::vector<AnimatorParameter>& params,
                                       LoadContext& ctx, bool topLevel) {
    AnimatorLayer layer;
    // contains() is false for anything but an object, so a layer of the wrong kind ends in the
    // same report as one without states.
    const Json* states = json.contains("states") ? &json["states"] : nullptr;
    if (!states || !states->is_object() || states->empty()) {
        ctx.Error("expected \"states\": {name: state, ...}");
        return std::nullopt;
    }
    // Read ahead of the other keys so that "default" can be looked up wherever it stands. The
    // ordered JSON keeps the written order, so state 0, the default unless another is named, is
    // the first one written.
    At(ctx, "states", [&] {
        for (auto& [name, item] : states->items())
            At(ctx, name, [&] { layer.states.push_back(ReadState(name, item, params, ctx)); });
    });
    for (auto& [key, item] : json.items()) {
        if (key == "states" || (topLevel && (key == "parameters" || key == "layers"))) continue;
        At(ctx, key, [&] {
            if (key == "name" && item.is_string()) {
                layer.name = item.get<std::string>();
            } else if (key == "default" && item.is_string()) {
                layer.defaultState = layer.Find(item.get<std::string>());
                // Find left -1 here; going back to 0 keeps defaultState a usable index, as the
                // layer has at least one state.
                if (layer.defaultState < 0) ctx.Error("no such state"), layer.defaultState = 0;
            } else if (key == "anyState" && item.is_array()) {
                for (size_t i = 0; i < item.size(); ++i)
                    At(ctx, std::to_string(i), [&] {
                        if (auto t = ReadTransition(item[i], params, ctx))
                            layer.anyState.push_back(std::move(*t));
                    });
            } else {
                ctx.Error(key == "name" || key == "default" ? "expected a text"
                          : key == "anyState"               ? "expected an array"
                                                            : "unknown field of an animator");
            }
        });
    }
    // Only now does every state have its final index.
    for (auto& state : layer.states) ResolveTargets(state.transitions, layer, ctx, "states/" + state.name);
    ResolveTargets(layer.anyState, layer, ctx, "anyState");
    return layer;
}

// Takes the short form "hit": "trigger" as well as {"type": "bool", "default": true}. A parameter
// with an unknown type is left out, so conditions that name it are reported as well.
std::vector<AnimatorParameter> ReadParameters(const Json& json, LoadContext& ctx) {
    std::vector<AnimatorParameter> params;
    if (!json.is_object()) return ctx.Error("expected {name: type, ...}"), params;
    for (auto& [name, item] : json.items()) {
        At(ctx, name, [&] {
            AnimatorParameter param;
            param.name = name;
            // The conditional yields a temporary copy, which the const reference keeps alive until
            // the lambda ends.
            const Json& typeJson = item.is_object() ? item.value("type", Json()) : item;
            std::string type = typeJson.is_string() ? typeJson.get<std::string>() : "";
            if (type == "float")
                param.type = ParameterType::Float;
            else if (type == "int")
                param.type = ParameterType::Int;
            else if (type == "bool")
                param.type = ParameterType::Bool;
            else if (type == "trigger")
                param.type = ParameterType::Trigger;
            else
                return ctx.Error("expected \"float\", \"int\", \"bool\" or \"trigger\"");
            // Defaults are stored as floats whatever the type, so true becomes 1. A faulty default
            // is reported, but the parameter stays with 0.
            if (item.is_object() && item.contains("default")) {
                const Json& d = item["default"];
                if (d.is_boolean())
                    param.defaultValue = d.get<bool>() ? 1.f : 0.f;
                else if (d.is_number())
                    param.defaultValue = d.get<float>();
                else
                    At(ctx, "default", [&] { ctx.Error("expected a number or true or false"); });
            }
            params.push_back(param);
        });
    }
    return params;
}

}  // namespace

// Names match exactly, case included, and -1 means there is no such state.
int AnimatorLayer::Find(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

// The index also serves Animator's own list of values, which follows the same order.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Faults inside the document go through the context and leave the rest loading; `error` is filled
// only when null is returned, and may itself be null.
std::shared_ptr<AnimatorController> AnimatorController::Parse(const Json& json, const std::string& name,
                                                              std::string* error) {
    LoadContext ctx(name);
    if (!json.is_object()) {
        if (error) *error = "expected an object";
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = name;
    // Has to come before any layer, since conditions look their parameters up in this list.
    if (json.contains("parameters"))
        At(ctx, "parameters", [&] { controller->parameters_ = ReadParameters(json["parameters"], ctx); });
    if (json.contains("layers")) {
        const Json& layers = json["layers"];
        At(ctx, "layers", [&] {
            if (!layers.is_array()) return ctx.Error("expected an array of layers");
            // A layer that cannot be read is left out and later ones move down: if the first of
            // two fails, the second becomes layer 0.
            for (size_t i = 0; i < layers.size(); ++i)
                At(ctx, std::to_string(i), [&] {
                    if (auto layer = ReadLayer(layers[i], controller->parameters_, ctx, false))
                        controller->layers_.push_back(std::move(*layer));
                });
        });
        // Once "layers" is present, keys such as "states" at the top are reported and not read.
        for (auto& [key, item] : json.items())
            if (key != "layers" && key != "parameters")
                At(ctx, key, [&] { ctx.Error("belongs inside a layer"); });
    } else if (auto layer = ReadLayer(json, controller->parameters_, ctx, true)) {
        controller->layers_.push_back(std::move(*layer));
    }
    // Animator may thus count on at least one layer, and ReadLayer lets none through without a
    // state.
    if (controller->layers_.empty()) {
        if (error) *error = "no states";
        return nullptr;
    }
    return controller;
}

// The path doubles as the controller's name, so reports show which resource a fault is in.
void RegisterFxResources(Resources& resources) {
    resources.RegisterLoader<AnimatorController>([](Resources& r, std::string_view path, std::string* error) {
        auto json = r.Json(path, error);
        // The null is spelled with its full type because a lambda's return statements must all
        // deduce the same one.
        if (!json) return std::shared_ptr<AnimatorController>();
        return AnimatorController::Parse(*json, std::string(path), error);
    });
}

}  // namespace engine
