/*
 * Turns the frame's pointer samples into handler calls. Input() feeds each sample to Process(),
 * which raycasts, updates the hover chain and then runs Press(), Drag() or Release(), so handlers
 * already see the new hit and position. The three share one PointerEvent: Press() records who was
 * pressed, who may click and who may drag, and the other two work from that record until the
 * release clears it. Raycasts ask the registered UI targets front to back and turn to the world
 * raycasters only when none is hit. Targets and nodes are not owned here.
 */
#include "engine/ui/event_system.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>

#include "engine/ui/input_system.h"
#include "engine/ui/raycast_target.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

// Holds the one instance for the process. The engine is given only a raw pointer to it, so this is
// where its lifetime is decided.
std::unique_ptr<EventSystem>& Owned() {
    static std::unique_ptr<EventSystem> system;
    return system;
}

// Lists the node and its ancestors, innermost first. A null node gives an empty chain, which
// UpdateHover() relies on to send exits to everything it had entered.
std::vector<Node*> ChainUp(Node* node) {
    std::vector<Node*> chain;
    for (; node; node = node->Parent()) chain.push_back(node);
    return chain;
}

// The last step of a press, whether the finger lifted or the press was called off: a drag in
// progress hears its end, and nothing of the press is left to match the next one.
void EndDragAndForgetPress(PointerEvent& pointer) {
    // The end of the drag is sent before the fields are cleared, so the handler can still read
    // pointerDrag and the rest of the press from the event.
    if (pointer.dragging)
        if (Node* drag = pointer.pointerDrag.Get())
            Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(pointer); });
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    pointer.pointerPress.Reset();
    pointer.rawPointerPress.Reset();
    pointer.pointerClick.Reset();
    pointer.pointerDrag.Reset();
}

}  // namespace

// Finds the system by asking the engine rather than the static, so an engine without one gets its
// own new system even if an earlier engine had used this function.
EventSystem& EventSystem::Get() {
    Engine& engine = Engine::Current();
    if (auto* found = engine.GetSystem<EventSystem>()) return *found;
    engine::Input();  // registered first, so the frame's input is read before it is routed
    // The constructor is private, so std::make_unique cannot be used. The reset also destroys an
    // instance left from an earlier engine.
    Owned().reset(new EventSystem());
    engine.AddSystem(Owned().get());
    return *Owned();
}

// Never creates anything, which lets code that runs during teardown ask for the system without
// bringing it back to life.
EventSystem* EventSystem::Current() {
    return Engine::Exists() ? Engine::Current().GetSystem<EventSystem>() : nullptr;
}

EventSystem::~EventSystem() = default;

void EventSystem::AddTarget(RaycastTarget* target) {
    if (!target) return;
    auto& targets = Get().targets_;
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);
}

// Goes through Current() rather than Get(): a target that is destroyed after the engine must not
// cause a new system to be made just to be removed from it.
void EventSystem::RemoveTarget(RaycastTarget* target) {
    if (EventSystem* system = Current()) std::erase(system->targets_, target);
}

// Ids count up from 1 and are not reused after a removal or Shutdown(), so an old id cannot remove
// a raycaster added later, and 0 matches nothing.
int EventSystem::AddWorldRaycaster(WorldRaycaster raycaster) {
    world_.emplace_back(++nextWorldId_, std::move(raycaster));
    return nextWorldId_;
}

void EventSystem::RemoveWorldRaycaster(int id) {
    std::erase_if(world_, [id](const auto& entry) { return entry.first == id; });
}

// Uses the unscaled clock, so the time between clicks is judged alike when game time is slowed or
// stopped.
double EventSystem::Now() const { return Engine::Current().GetTime().unscaledTime; }

// Returns the live, active targets front first, as a separate list. For example, A, B and C added
// in that order with draw orders 5, 7 and 5 come out as B, C, A: B has the highest order, and C is
// newer than A.
std::vector<RaycastTarget*> EventSystem::SortedTargets() const {
    struct Keyed {
        long long order;
        size_t age;  // 0 for the latest registered
        RaycastTarget* target;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(targets_.size());
    // Each order is asked once: some targets work theirs out from the others.
    for (size_t i = 0; i < targets_.size(); ++i) {
        // Walks the registrations backwards, so i is the age: 0 for the last one added.
        RaycastTarget* target = targets_[targets_.size() - 1 - i];
        Node* node = target->TargetNode();
        if (node && node->IsAlive() && node->ActiveInHierarchy())
            keyed.push_back({target->DrawOrder(), i, target});
    }
    // Front first; among equal orders the newer one is in front.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // Age settles ties because std::sort does not keep equal elements in their former order;
        // without it, overlapping targets of one order could swap places between frames.
        return a.order != b.order ? a.order > b.order : a.age < b.age;
    });
    std::vector<RaycastTarget*> sorted;
    sorted.reserve(keyed.size());
    for (const Keyed& entry : keyed) sorted.push_back(entry.target);
    return sorted;
}

std::vector<RaycastTarget*> EventSystem::RaycastAllUI(glm::vec2 screenPoint) const {
    std::vector<RaycastTarget*> hits;
    for (RaycastTarget* target : SortedTargets())
        if (target->HitTest(screenPoint)) hits.push_back(target);
    return hits;
}

// Stops at the first UI target that accepts the point, so a world object beneath the UI is not
// reported. The ui flag tells the two kinds of hit apart, and an empty Hit means that nothing was
// found.
EventSystem::Hit EventSystem::Raycast(glm::vec2 screenPoint) const {
    for (RaycastTarget* target : SortedTargets())
        if (target->HitTest(screenPoint)) return {target->TargetNode(), true};
    // A picker may add or remove pickers; walk a copy.
    for (auto& [id, raycaster] : std::vector(world_))
        if (raycaster)
            if (Node* node = raycaster(screenPoint); node && node->IsAlive()) return {node, false};
    return {};
}

bool EventSystem::IsPointerOverUI() const {
    InputSystem* input = InputSystem::Current();
    return input && IsPointOverUI(input->PointerPosition());
}

bool EventSystem::IsPointOverUI(glm::vec2 screenPoint) const {
    for (RaycastTarget* target : SortedTargets())
        if (target->HitTest(screenPoint)) return true;
    return false;
}

bool EventSystem::WouldReceiveTap(const Node* node) const {
    return node && WouldReceiveTap(node, ScreenCenter(node));
}

// Asks the same Raycast() that real input uses, so something drawn over the node makes the answer
// false. A hit on a descendant, such as a label inside a button, counts as the node's own.
bool EventSystem::WouldReceiveTap(const Node* node, glm::vec2 screenPoint) const {
    if (!node || !node->IsAlive() || !node->ActiveInHierarchy()) return false;
    Hit hit = Raycast(screenPoint);
    if (!hit.node || !hit.node->IsChildOf(node)) return false;
    if (const Selectable* control = node->GetComponent<Selectable>()) return control->IsInteractable();
    return true;
}

// The new node is stored before either event goes out, so a handler that asks for the current
// selection during OnDeselect already gets the new one. Selecting the present node again sends
// nothing.
void EventSystem::SetSelected(Node* node) {
    // A handler that selects something while selection changes would recurse; the first wins.
    if (selecting_ || node == selected_.Get()) return;
    selecting_ = true;
    // Kept as a Ref because selected_ is overwritten on the next line while the old node still has
    // to hear its deselection.
    Ref<Node> previous = selected_;
    selected_.Reset(node);
    if (Node* old = previous.Get())
        Execute<DeselectHandler>(old, [&](DeselectHandler& h) { h.OnDeselect(pointer_); });
    // Read again instead of using the argument, so the select event is skipped if the deselect
    // handler left no node to receive it.
    if (Node* now = selected_.Get())
        Execute<SelectHandler>(now, [&](SelectHandler& h) { h.OnSelect(pointer_); });
    selecting_ = false;
}

void EventSystem::Input() {
    // The member function of the same name hides the free one, hence the namespace.
    InputSystem& input = engine::Input();
    std::vector<PointerSample> samples = input.PointerSamples();
    // A pointer at rest still needs a look: what lies under it may have moved or appeared.
    if (samples.empty()) samples.push_back({PointerSample::Kind::Move, input.PointerPosition()});
    for (const PointerSample& sample : samples) Process(sample);

    // Runs after the samples, so scrolling goes to whatever the last position of the frame hit, or
    // the nearest ancestor that handles it. The delta is zeroed afterwards so that later events do
    // not carry an old scroll.
    if (input.Wheel() != glm::vec2(0.f)) {
        pointer_.scrollDelta = input.Wheel();
        ExecuteHierarchy<ScrollHandler>(pointer_.hit.Get(), [&](ScrollHandler& h) { h.OnScroll(pointer_); });
        pointer_.scrollDelta = glm::vec2(0.f);
    }
    if (Node* selected = selected_.Get())
        Execute<UpdateSelectedHandler>(selected,
                                       [&](UpdateSelectedHandler& h) { h.OnUpdateSelected(pointer_); });
}

// Handles one sample completely before the next, so a press and a release within the same frame
// still make a click.
void EventSystem::Process(const PointerSample& sample) {
    // Must come before the position is overwritten. From (10, 10) a move to (14, 7) gives (4, -3);
    // a new press gives zero, since a finger may land far from where the last one lifted.
    pointer_.delta =
        sample.kind == PointerSample::Kind::Down ? glm::vec2(0.f) : sample.position - pointer_.position;
    pointer_.position = sample.position;
    Hit hit = Raycast(sample.position);
    pointer_.hit.Reset(hit.node);
    pointer_.hitIsUI = hit.ui;
    UpdateHover(hit.node);
    switch (sample.kind) {
        case PointerSample::Kind::Down:
            // A second press without a release in between ends the first one, so each handler told
            // of a press also hears its end.
            if (held_) Release();
            Press();
            break;
        case PointerSample::Kind::Move:
            if (held_) Drag();
            break;
        case PointerSample::Kind::Up:
            if (held_) Release();
            break;
    }
}

// Compares the old and new ancestor chains and tells only the nodes that differ. Going from icon,
// button, panel to label, panel sends exits to icon and button and an enter to label; the panel
// hears nothing, because the pointer never left it.
void EventSystem::UpdateHover(Node* node) {
    std::vector<Node*> chain = ChainUp(node);
    std::vector<Ref<Node>> previous = std::move(hovered_);
    // A moved-from vector has no promised content, so it is cleared before being filled again.
    hovered_.clear();
    for (Node* n : chain) hovered_.emplace_back(n);
    pointer_.pointerEnter.Reset(node);
    auto inChain = [&](Node* n) { return std::find(chain.begin(), chain.end(), n) != chain.end(); };
    for (const Ref<Node>& ref : previous)
        if (Node* old = ref.Get(); old && !inChain(old))
            Execute<PointerExitHandler>(old, [&](PointerExitHandler& h) { h.OnPointerExit(pointer_); });
    // Exits go from the inside out, entries from the outside in, as the pointer crosses them.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Node* now = *it;
        bool wasIn =
            std::any_of(previous.begin(), previous.end(), [&](const Ref<Node>& r) { return r.Get() == now; });
        if (!wasIn)
            Execute<PointerEnterHandler>(now, [&](PointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
    }
}

// Starts a press with fresh flags, then records three nodes, each found by walking up from the
// hit: the one pressed, the one that may click and the one that may drag. They can be different
// nodes, as with a button inside a scrolling list.
void EventSystem::Press() {
    held_ = true;
    pointer_.useDragThreshold = true;
    pointer_.dragging = false;
    pointer_.eligibleForClick = true;
    pointer_.delta = glm::vec2(0.f);
    pointer_.pressPosition = pointer_.position;
    pointer_.pressTime = Now();
    pointer_.rawPointerPress = pointer_.hit;
    // A Ref of its own, asked again before each use, because the handlers called in between may
    // destroy the node.
    Ref<Node> hit = pointer_.hit;

    // A press on anything that cannot be selected takes the selection away (an input field loses
    // focus when the player taps elsewhere).
    if (HandlerTarget<SelectHandler>(hit.Get()) != selected_.Get()) SetSelected(nullptr);

    Node* down = ExecuteHierarchy<PointerDownHandler>(
        hit.Get(), [&](PointerDownHandler& h) { h.OnPointerDown(pointer_); });
    Node* click = HandlerTarget<PointerClickHandler>(hit.Get());
    // With no down handler the click handler counts as pressed, so repeated clicks on it are still
    // counted.
    if (!down) down = click;
    double now = Now();
    // Measured from the last click, not the last press. After a click at 1.0 s, a press on the
    // same object at 1.2 s makes the count 2, while one at 1.4 s starts again at 1.
    if (down && down == lastPress_.Get() && now - pointer_.clickTime < kMultiClickTime)
        ++pointer_.clickCount;
    else
        pointer_.clickCount = 1;
    pointer_.pointerPress.Reset(down);
    pointer_.pointerClick.Reset(click);
    lastPress_.Reset(down);

    Node* drag = HandlerTarget<DragHandler>(hit.Get());
    // Only a candidate for now; the drag begins in Drag() once the pointer has moved far enough.
    pointer_.pointerDrag.Reset(drag);
    if (drag)
        Execute<InitializePotentialDragHandler>(
            drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
}

void EventSystem::Drag() {
    Node* drag = pointer_.pointerDrag.Get();
    if (!drag) return;
    if (!pointer_.dragging) {
        float threshold = pointer_.useDragThreshold ? kDragThreshold : 0.f;
        // The distance is taken from the press position, so slow movement adds up over several
        // samples. From (100, 100), a move to (106, 107) is about 9.2 pixels and still a press;
        // (106, 108) is exactly 10 and begins the drag.
        if (glm::distance(pointer_.pressPosition, pointer_.position) < threshold ||
            !pointer_.IsPointerMoving())
            return;
        pointer_.dragging = true;
        // The press gives way to the drag: its control springs back and it will not click.
        pointer_.eligibleForClick = false;
        Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        Node* press = pointer_.pointerPress.Get();
        // When one node takes both the press and the drag, it keeps its press and hears
        // OnPointerUp at the release instead.
        if (press && press != pointer_.pointerDrag.Get()) {
            Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
            pointer_.pointerPress.Reset();
            pointer_.rawPointerPress.Reset();
        }
    }
    // Fetched again because OnBeginDrag may have destroyed the node or changed the event. The
    // sample that begins a drag also delivers its first OnDrag.
    if (Node* target = pointer_.pointerDrag.Get())
        Execute<DragHandler>(target, [&](DragHandler& h) { h.OnDrag(pointer_); });
}

// Sends events in a fixed order: pointer up, then a click or a drop, then the end of the drag. The
// drop comes before the end so that the receiver can still see what is being dragged.
void EventSystem::Release() {
    held_ = false;
    Ref<Node> hit = pointer_.hit;
    if (Node* press = pointer_.pointerPress.Get())
        Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
    Node* click = HandlerTarget<PointerClickHandler>(hit.Get());
    // Press and release must lead to the same click handler, not the same node: sliding from a
    // button's icon to its label still clicks, while leaving the button does not. A drag has
    // already cleared eligibleForClick.
    if (pointer_.eligibleForClick && click && pointer_.pointerClick.Get() == click) {
        pointer_.clickTime = Now();
        Execute<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(pointer_); });
    } else if (pointer_.dragging) {
        ExecuteHierarchy<DropHandler>(hit.Get(), [&](DropHandler& h) { h.OnDrop(pointer_); });
    }
    EndDragAndForgetPress(pointer_);
}

// Forgets everything without sending exit, deselect or end-of-drag events. A target that removes
// itself afterwards is simply not found.
void EventSystem::Shutdown() {
    targets_.clear();
    world_.clear();
    hovered_.clear();
    pointer_ = {};
    selected_.Reset();
    lastPress_.Reset();
    held_ = false;
}

// Delivers a click straight to the target, with no raycast and no press before it. The result
// tells whether Execute() found a handler.
bool SendClick(Node* target, PointerEvent& event) {
    return Execute<PointerClickHandler>(target, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
}

}  // namespace engine
