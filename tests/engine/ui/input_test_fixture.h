#pragma once
// A scene of plain rectangles that the pointer can hit, driven through the input system as the
// window or the playtest driver would drive it. Positions are game-screen pixels (bottom-left);
// with no render system the window is that screen flipped upside down.
#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/scene/scene_fixture.h"
#include "engine/tween/targets.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_system.h"
#include "engine/ui/raycast_target.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"

namespace engine {

/// Hit on its rectangle, at a draw order the test chooses.
class TestTarget : public Component, public RaycastTarget {
public:
    long long order = 0;
    static void Describe(TypeInfo<TestTarget>& type) { type.Field("order", &TestTarget::order); }
    Node* TargetNode() const override { return GetNode(); }
    bool HitTest(glm::vec2 p) const override {
        auto corners = GetNode()->Rect()->WorldCorners();
        return p.x >= corners[0].x && p.x <= corners[2].x && p.y >= corners[0].y && p.y <= corners[2].y;
    }
    long long DrawOrder() const override { return order; }
    void OnEnable() override { EventSystem::AddTarget(this); }
    void OnDisable() override { EventSystem::RemoveTarget(this); }
};

/// A label and a tint in one, standing in for the drawing components.
class TestLabel : public Component, public TextTarget, public ColorTarget {
public:
    std::string text;
    glm::vec4 color{1.f};
    static void Describe(TypeInfo<TestLabel>& type) {
        type.Field("text", &TestLabel::text).Field("color", &TestLabel::color);
    }
    std::string TweenText() const override { return text; }
    void SetTweenText(const std::string& t) override { text = t; }
    glm::vec4 TweenColor() const override { return color; }
    void SetTweenColor(const glm::vec4& c) override { color = c; }
};

/// Writes every event it gets as "node:Event" into a shared log.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public ScrollHandler {
public:
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) {
        if (log) log->push_back(GetNode()->Name() + ":" + what);
    }
    void OnPointerDown(PointerEvent&) override { Note("Down"); }
    void OnPointerUp(PointerEvent&) override { Note("Up"); }
    void OnPointerClick(PointerEvent&) override { Note("Click"); }
    void OnPointerEnter(PointerEvent&) override { Note("Enter"); }
    void OnPointerExit(PointerEvent&) override { Note("Exit"); }
    void OnBeginDrag(PointerEvent&) override { Note("BeginDrag"); }
    void OnDrag(PointerEvent&) override { Note("Drag"); }
    void OnEndDrag(PointerEvent&) override { Note("EndDrag"); }
    void OnScroll(PointerEvent&) override { Note("Scroll"); }
};

/// Takes clicks only.
class ClickCounter : public Component, public PointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEvent&) override { ++clicks; }
};

class InputTest : public SceneTest {
protected:
    InputTest() {
        // Drawing components first: a type met before it is registered keeps an unreadable name.
        RegisterUiDrawingComponents();
        RegisterUiControls();
        TypeRegistry::Register<TestTarget>("TestTarget");
        TypeRegistry::Register<TestLabel>("TestLabel");
        TypeRegistry::Register<Recorder>("Recorder");
        TypeRegistry::Register<ClickCounter>("ClickCounter");
        events = &EventSystem::Get();
        canvas = Node::Create("Canvas");
        canvas->EnsureRect().SetSizeDelta({1080, 1920});
        canvas->SetPosition({540, 960, 0});
    }

    /// A rectangle centred at a screen point; with `order` >= 0 the pointer can hit it.
    Node* Box(const std::string& name, Node* parent, glm::vec2 centre, glm::vec2 size, long long order = -1) {
        Node* node = Node::Create(name, parent ? parent : canvas);
        node->EnsureRect().SetSizeDelta(size);
        node->SetPosition({centre, 0});
        if (order >= 0) node->AddComponent<TestTarget>()->order = order;
        return node;
    }
    TestLabel* Label(Node* node) { return node->AddComponent<TestLabel>(); }

    static glm::vec2 Window(glm::vec2 screen) { return {screen.x, 1920.f - screen.y}; }
    void Send(InputType type, glm::vec2 screen, bool pressed = false) {
        InputEvent event;
        event.type = type;
        event.position = Window(screen);
        event.pressed = pressed;
        Input().Inject(event);
    }
    void Down(glm::vec2 p) { Send(InputType::PointerDown, p, true), Frames(); }
    void Move(glm::vec2 p) { Send(InputType::PointerMove, p, true), Frames(); }
    void Up(glm::vec2 p) { Send(InputType::PointerUp, p), Frames(); }
    /// As the playtest driver taps: press, a frame, release, a frame.
    void Tap(glm::vec2 p) { Down(p), Up(p); }
    /// Press, `steps` moves spread evenly (one a frame), release.
    void DragPointer(glm::vec2 from, glm::vec2 to, int steps = 5) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (float(i) / float(steps)));
        Up(to);
    }
    void Type(const std::string& text) {
        InputEvent event;
        event.type = InputType::Text;
        event.text = text;
        Input().Inject(event);
    }
    void Press(Key key) {
        InputEvent event;
        event.type = InputType::Key;
        event.key = key;
        Input().Inject(event);
    }

    EventSystem* events = nullptr;
    Node* canvas = nullptr;
};

}  // namespace engine
