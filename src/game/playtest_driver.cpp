/*
 * Turns a line of JSON into an action on the running game and a line of JSON back. Handle parses
 * the text, and Run picks the action by "op" and, on success, adds the frame count and the active
 * scene. Game time moves only through Step, so commands that never call it look at a game standing
 * still. Step also collects the frame times in logicMs_ and drawMs_, which pile up until a stats
 * command reports and empties them. Tree gives its boxes in the same window coordinates that tap
 * and drag take, so a reported centre can be sent straight back as a tap.
 */
#include "game/playtest_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/colliders2d.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/scene_camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/inspect.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/event_system.h"
#include "game/game_host.h"
#include "standins/desktop_host/ad_outcome.h"
#include "standins/desktop_host/desktop_host.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// A refusal holds "ok" and "error" only: Run adds "frame" and "scene" at its very end, and each
// return through here leaves before that.
Json Fail(const std::string& error) {
    Json answer;
    answer["ok"] = false;
    answer["error"] = error;
    return answer;
}

// Writes out only when the value is an array of exactly two numbers. A null, which Run passes for
// a missing key, fails the array test.
bool ReadPoint(const nlohmann::json& value, glm::vec2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

// Takes its own copy because it has to sort. An empty list answers zeros, which also keeps back()
// from being called on nothing.
Json Percentiles(std::vector<double> values) {
    Json out;
    if (values.empty()) {
        out["p50"] = out["p99"] = out["max"] = 0;
        return out;
    }
    std::sort(values.begin(), values.end());
    auto at = [&](double q) {
        // Nearest rank, with + 0.5 rounding to the closest index. With 10 values, p50 is 0.5 * 9 +
        // 0.5 = 5, the sixth smallest, and p99 is 0.99 * 9 + 0.5 = 9.41, cut to 9, the largest.
        return values[std::min(values.size() - 1, size_t(q * (values.size() - 1) + 0.5))];
    };
    auto round3 = [](double v) { return std::round(v * 1000) / 1000; };
    out["p50"] = round3(at(0.5));
    out["p99"] = round3(at(0.99));
    out["max"] = round3(values.back());
    return out;
}

/// The node's box on the window: UI nodes by their rect's corners, world nodes by what they
/// draw (or their position alone).
bool WindowBox(engine::Node& node, engine::RenderSystem& render, glm::vec2& centre, glm::vec2& size) {
    const engine::ScreenFit& fit = render.Fit();
    glm::vec2 lo, hi;
    if (engine::RectTransform* rect = node.Rect()) {
        auto corners = rect->WorldCorners();
        // Both bounds start at a real corner, so a turned rectangle ends up with the upright box
        // that encloses it.
        lo = hi = fit.ScreenToWindow(glm::vec2(corners[0]));
        for (auto& corner : corners) {
            glm::vec2 p = fit.ScreenToWindow(glm::vec2(corner));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    } else {
        engine::SceneCamera* camera = engine::SceneCamera::Main();
        // Without a main camera a world node has no place on the window. The outputs stay
        // unwritten, and Tree then leaves out x, y, w and h.
        if (!camera) return false;
        glm::vec3 worldLo = node.Position(), worldHi = worldLo;
        if (auto* sprite = node.GetComponent<engine::SpriteRenderer>()) {
            engine::FloatRect bounds = sprite->WorldBounds();
            worldLo = {bounds.x, bounds.y, worldLo.z};
            worldHi = {bounds.x + bounds.width, bounds.y + bounds.height, worldLo.z};
        } else if (auto* circle = node.GetComponent<engine::CircleCollider2D>()) {
            // A tappable body without a picture of its own: its collider is what a tap must hit.
            glm::vec3 scale = node.LossyScale();
            // The larger scale wins, and its sign is dropped for mirrored nodes: radius 0.5 under
            // scale (2, -3) gives 1.5.
            float radius = circle->Radius() * std::max(std::abs(scale.x), std::abs(scale.y));
            worldLo -= glm::vec3(radius, radius, 0);
            worldHi += glm::vec3(radius, radius, 0);
        }
        // The projected corners are sorted again because an axis may run the other way on the
        // window; otherwise the size could come out negative.
        glm::vec2 a = fit.ScreenToWindow(camera->WorldToScreen(worldLo));
        glm::vec2 b = fit.ScreenToWindow(camera->WorldToScreen(worldHi));
        lo = glm::min(a, b);
        hi = glm::max(a, b);
    }
    centre = (lo + hi) * 0.5f;
    size = hi - lo;
    return true;
}

}  // namespace

std::string PlaytestDriver::Handle(const std::string& line) {
    nlohmann::json command;
    try {
        command = nlohmann::json::parse(line);
    } catch (const std::exception&) {
        return Fail("not a JSON object").dump();
    }
    // Texts such as 3 or [1] are valid JSON but have no keys, and Run reads "op" before its own
    // try block begins.
    if (!command.is_object()) return Fail("not a JSON object").dump();
    // Stored values and label texts may hold bytes that are not UTF-8 (a damaged store); they are
    // answered replaced rather than ending the driver.
    return Run(command).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A quit request ends the loop early, so fewer frames may run than were asked for; the answer's
// "frame" shows how far the game got. Draw times are kept for drawn frames only, so the two lists
// can differ in length.
void PlaytestDriver::Step(int frames, bool draw) {
    engine::Engine& engine = host_.GetEngine();
    for (int i = 0; i < frames && !host_.QuitRequested(); ++i) {
        host_.StepSimulated(draw);
        logicMs_.push_back(engine.LastLogicMs());
        if (draw) drawMs_.push_back(engine.LastDrawMs());
    }
}

Json PlaytestDriver::Run(const nlohmann::json& command) {
    std::string op = command.value("op", "");
    Json answer;
    answer["ok"] = true;
    // The JSON library throws when a present value has the wrong type, such as "frames": "ten".
    // The handler below turns that into an ordinary error answer.
    try {
        if (op == "step") {
            int frames = command.value("frames", 1);
            // Zero is allowed: it runs nothing and simply reports the current frame and scene.
            if (frames < 0 || frames > 10'000'000) return Fail("frames must be between 0 and 10000000");
            Step(frames, command.value("draw", false));
        } else if (op == "tap") {
            // The presence checks must come first, since indexing a const JSON object with a
            // missing key is undefined.
            if (!command.contains("x") || !command.contains("y") || !command["x"].is_number() ||
                !command["y"].is_number())
                return Fail("tap needs numbers x and y");
            glm::vec2 at{command["x"].get<float>(), command["y"].get<float>()};
            // Press and release each get a frame of their own, so the game sees them one after the
            // other. A tap therefore costs two simulated frames.
            host_.Inject({engine::InputType::PointerDown, at});
            Step(1, false);
            host_.Inject({engine::InputType::PointerUp, at});
            Step(1, false);
        } else if (op == "drag") {
            glm::vec2 from, to;
            if (!ReadPoint(command.value("from", nlohmann::json()), from) ||
                !ReadPoint(command.value("to", nlohmann::json()), to))
                return Fail("drag needs from and to, each [x, y]");
            // Out-of-range counts are pulled into range here, not refused as in step. The lower
            // bound of 1 keeps the division below from being by zero.
            int frames = std::clamp(command.value("frames", 10), 1, 100000);
            host_.Inject({engine::InputType::PointerDown, from});
            Step(1, false);
            for (int i = 1; i <= frames; ++i) {
                // Starts at i = 1 and ends exactly on the target: from x = 0 to x = 100 in 4
                // frames the moves are at 25, 50, 75 and 100. With the press and the release, the
                // drag takes frames + 2 steps.
                engine::InputEvent move{engine::InputType::PointerMove,
                                        from + (to - from) * (float(i) / frames)};
                move.pressed = true;
                host_.Inject(move);
                Step(1, false);
            }
            host_.Inject({engine::InputType::PointerUp, to});
            Step(1, false);
        } else if (op == "type") {
            if (!command.contains("text") || !command["text"].is_string()) return Fail("type needs a text");
            engine::InputEvent text{engine::InputType::Text};
            text.text = command["text"].get<std::string>();
            host_.Inject(text);
            Step(1, false);
        } else if (op == "tree") {
            answer["nodes"] = Tree();
        } else if (op == "prefs") {
            answer["prefs"] = host_.Prefs().ToJson();
        } else if (op == "screenshot") {
            if (!command.contains("file") || !command["file"].is_string())
                return Fail("screenshot needs a file");
            engine::RenderSystem& render = host_.GetRenderSystem();
            // Steps do not draw unless told to, so the picture is drawn now; otherwise the pixels
            // could be older than the game's state.
            render.Draw();
            std::string error;
            if (!engine::SavePng(command["file"].get<std::string>(), render.GetRenderer().ReadPixels(),
                                 &error))
                return Fail(error);
        } else if (op == "stats") {
            answer.update(Stats());
        } else if (op == "ad") {
            const std::string outcome = command.value("outcome", "");
            auto parsed = standins::ParseAdOutcome(outcome);
            if (!parsed)
                return Fail("unknown ad outcome \"" + outcome + "\": reward, skip, fail or not_ready");
            host_.NativeHost().SetScriptedOutcome(*parsed);
        } else {
            return Fail("unknown op \"" + op + "\"");
        }
    } catch (const std::exception& e) {
        // Frames that ran before the exception are not undone.
        return Fail(e.what());
    }
    answer["frame"] = host_.GetEngine().GetTime().frameCount;
    answer["scene"] = host_.GetEngine().Scenes().ActiveName();
    return answer;
}

// Walks depth first with its own stack, so a parent is listed before its children and siblings
// keep their order. Roots and children are pushed in reverse because the last one pushed is taken
// first.
Json PlaytestDriver::Tree() {
    Json nodes = Json::array();
    engine::RenderSystem& render = host_.GetRenderSystem();
    std::vector<std::pair<engine::Node*, std::string>> stack;
    auto roots = host_.GetEngine().Scenes().AllRoots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.emplace_back(*it, (*it)->Name());
    while (!stack.empty()) {
        // The pair is copied out, so node and path stay valid after the pop and while children are
        // pushed.
        auto [node, path] = stack.back();
        stack.pop_back();
        // The children of a skipped node are never pushed, so its whole subtree is left out.
        if (!node->IsAlive() || !node->ActiveInHierarchy()) continue;
        Json entry;
        entry["path"] = path;
        Json components = Json::array();
        Json extra = Json::object();
        for (engine::Component* component : node->Components()) {
            if (!component->IsAlive()) continue;
            std::string name = component->TypeName();
            // Keeps what follows the last "::", so "a::b::Glow" is listed as "Glow".
            if (auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
            components.push_back(name);
            engine::Inspector::Describe(*component, extra);
        }
        entry["components"] = std::move(components);
        glm::vec2 centre, size;
        if (WindowBox(*node, render, centre, size)) {
            // Widened to double before rounding, so that 12.3 is written as 12.3 and not with the
            // trailing digits of a float.
            auto tenth = [](float v) { return std::round(static_cast<double>(v) * 10) / 10; };
            entry["x"] = tenth(centre.x);
            entry["y"] = tenth(centre.y);
            entry["w"] = tenth(size.x);
            entry["h"] = tenth(size.y);
        }
        // The key is present only if describing a component put it there; its value is replaced
        // here. A node without a box is reported as not tappable.
        if (extra.contains("tappable")) {
            // Asked at the very point the tree gives, as a tap there would land.
            glm::vec2 screen = render.Fit().WindowToScreen(centre);
            extra["tappable"] =
                entry.contains("x") && engine::EventSystem::Get().WouldReceiveTap(node, screen);
        }
        for (auto& [key, value] : extra.items()) entry[key] = value;
        nodes.push_back(std::move(entry));
        // Testing before the decrement lets an unsigned index count down to 0 without wrapping,
        // and skips a node without children.
        for (size_t i = node->ChildCount(); i-- > 0;) {
            engine::Node* child = node->GetChild(i);
            stack.emplace_back(child, path + "/" + child->Name());
        }
    }
    return nodes;
}

// Asking resets the timings: each answer covers the frames stepped since the stats command before
// it.
Json PlaytestDriver::Stats() {
    engine::Engine& engine = host_.GetEngine();
    Json stats;
    stats["nodes"] = engine.NodeCount();
    stats["tweens"] = engine::tween::ActiveCount();
    stats["routines"] = engine::RoutineHost::LiveCount();
    stats["draw_calls"] = host_.GetRenderSystem().DrawCalls();
    stats["logic_ms"] = Percentiles(std::move(logicMs_));
    stats["draw_ms"] = Percentiles(std::move(drawMs_));
    // A moved-from vector is valid but its contents are unspecified, so both are emptied
    // explicitly before Step adds to them again.
    logicMs_.clear();
    drawMs_.clear();
    stats["problems"] = engine::Problems::All();
    return stats;
}

}  // namespace game
