/*
 * Keeps each canvas's place on the screen and numbers and draws the graphics of its tree. Enabling
 * a canvas gives it a sequence number, a first placement and an entry in the layout system;
 * RefreshPlacement then keeps its registration with the render system current. One recursive walk
 * serves both EnsureDrawOrder, which only numbers graphics, and SubmitCanvas, which also draws
 * them. A structure counter shared by all canvases tells each one when its cached numbering is
 * stale.
 */
#include "engine/ui/canvas.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

// Starts at 1 while a new canvas remembers 0, so its first EnsureDrawOrder call finds a mismatch
// and walks the tree.
uint64_t g_structure = 1;
uint64_t g_enableSequence = 0;

// Sorting takes 19 bits once shifted to start at zero; with 20 for the sequence and 22 for the
// index that makes 61, so a draw order stays positive in a signed 64-bit number.
constexpr int kSortingRange = 1 << 18;
constexpr int kIndexBits = 22;
constexpr int kSequenceBits = 20;

int64_t FrameNow() { return Engine::Exists() ? Engine::Current().GetTime().frameCount : 0; }

Canvas* EnabledCanvasOn(const Node* node) {
    Canvas* canvas = node->GetComponent<Canvas>();
    return canvas && canvas->Enabled() ? canvas : nullptr;
}

}  // namespace

void Canvas::Describe(TypeInfo<Canvas>& type) {
    type.Field("sortingOrder", &Canvas::sortingOrder_).Field("overrideSorting", &Canvas::overrideSorting_);
}

void Canvas::StructureChanged() { ++g_structure; }

glm::vec2 Canvas::ScreenSize() {
    if (RenderSystem* render = RenderSystem::Current()) return render->ScreenSize();
    return {1080.f, 1920.f};
}

// The sorting order is part of every number handed out by OrderBase, so the cached orders must be
// made again.
void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    StructureChanged();
}

// A nested canvas starts or stops drawing itself here, so its registration has to follow at once.
void Canvas::SetOverrideSorting(bool on) {
    overrideSorting_ = on;
    StructureChanged();
    UpdateRegistration();
}

bool Canvas::IsRootCanvas() const {
    for (const Node* node = GetNode()->Parent(); node; node = node->Parent())
        if (EnabledCanvasOn(node)) return false;
    return true;
}

// Climbs to the very top rather than stopping at the first canvas found, passing nested ones that
// override sorting.
Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (const Node* node = GetNode()->Parent(); node; node = node->Parent())
        if (Canvas* canvas = EnabledCanvasOn(node)) root = canvas;
    return root;
}

void Canvas::Wake() { GetNode()->EnsureRect(); }

void Canvas::OnEnable() {
    // A fresh number at each enable puts a canvas that is switched off and on again after its
    // equals in sorting order.
    enableSequence_ = ++g_enableSequence;
    StructureChanged();
    RefreshPlacement();
    UiLayoutSystem::Get().AddCanvas(this);
}

void Canvas::OnDisable() {
    if (auto* system = UiLayoutSystem::Current()) system->RemoveCanvas(this);
    // Destroying the component alone disables it while it still counts as enabled, so the render
    // system is told outright.
    UpdateRegistration(false);
    StructureChanged();
}

// Brings the registration in line with what is wanted now. Calling it again without a change does
// nothing, and a new render system gets the canvas added afresh.
void Canvas::UpdateRegistration(bool allowed) {
    RenderSystem* render = RenderSystem::Current();
    const bool wanted = allowed && render && IsActiveAndEnabled() && DrawsItself();
    if (registered_ && (registeredWith_ != render || !wanted)) {
        // A render system other than the current one has ended; only the current one is told.
        if (registeredWith_ == render && render) render->RemoveCanvas(this);
        registered_ = false;
    }
    if (wanted && !registered_) {
        render->AddCanvas(this);
        registered_ = true;
        registeredWith_ = render;
    }
}

void Canvas::RefreshPlacement() {
    UpdateRegistration();
    Node* node = GetNode();
    RectTransform& rect = node->EnsureRect();
    if (!IsRootCanvas()) {
        // A nested canvas keeps its own rect and takes whatever factor its root holds at this
        // moment.
        scaleFactor_ = RootCanvas()->ScaleFactor();
        return;
    }
    const glm::vec2 screen = ScreenSize();
    float factor = 1.f;
    if (auto* scaler = node->GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        factor = scaler->ScaleFactorFor(screen);
    scaleFactor_ = factor;
    // Only real changes are written: each write counts as a move, and every graphic below would
    // make its mesh again.
    const glm::vec2 size = screen / factor;
    if (rect.Pivot() != glm::vec2(0.5f)) rect.SetPivot(glm::vec2(0.5f));
    if (glm::any(glm::greaterThan(glm::abs(rect.Size() - size), glm::vec2(1e-3f)))) rect.SetSize(size);
    Node* parent = node->Parent();
    const float parentScale = parent ? parent->LossyScale().x : 1.f;
    // The parent's scale is divided out so that the world scale equals the factor: factor 2 under
    // a parent scaled 0.5 needs a local scale of 4. A zero parent scale would divide by zero.
    const float localScale = parentScale != 0 ? factor / parentScale : factor;
    if (glm::distance(node->LocalScale(), glm::vec3(localScale, localScale, 1.f)) > 1e-6f)
        node->SetLocalScale({localScale, localScale, 1.f});
    const glm::vec3 centre(screen * 0.5f, 0.f);
    if (glm::distance(node->Position(), centre) > 1e-3f) node->SetPosition(centre);
}

long long Canvas::OrderBase() const {
    // Shifted to start at zero so that negative orders compare correctly as high bits: -1 becomes
    // 262143 and 0 becomes 262144.
    const long long sorting = std::clamp(sortingOrder_, -kSortingRange, kSortingRange - 1) + kSortingRange;
    const long long sequence = static_cast<long long>(enableSequence_ & ((1ull << kSequenceBits) - 1));
    return (sorting << (kIndexBits + kSequenceBits)) | (sequence << kIndexBits);
}

void Canvas::EnsureDrawOrder() {
    const int64_t frame = FrameNow();
    // Both must match: a new frame renumbers even when no graphic came or went.
    if (orderFrame_ == frame && orderStructure_ == g_structure) return;
    long long next = 0;
    Walk(GetNode(), GraphicDrawState{}, nullptr, next);
    orderFrame_ = frame;
    orderStructure_ = g_structure;
}

void Canvas::SubmitCanvas(DrawContext& context) {
    long long next = 0;
    Walk(GetNode(), GraphicDrawState{}, &context, next);
    // Drawing numbers the graphics too, so a later EnsureDrawOrder in this frame can skip its
    // walk.
    orderFrame_ = FrameNow();
    orderStructure_ = g_structure;
}

void Canvas::Walk(Node* node, const GraphicDrawState& inherited, DrawContext* context, long long& next) {
    GraphicDrawState own = inherited;
    GraphicDrawState below = inherited;
    bool showOwn = true;
    // Groups and masks are gathered in a pass of their own, so they affect a graphic on the same
    // node whichever comes first among the components.
    for (auto& owned : node->OwnedComponents()) {
        Component* component = owned.get();
        if (!component->IsAlive() || !component->Enabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
            // Nested groups multiply, 0.5 inside 0.5 giving 0.25, unless this one ignores its
            // parents and starts again from its own alpha.
            own.alpha = group->IgnoreParentGroups() ? group->Alpha() : own.alpha * group->Alpha();
            below.alpha = own.alpha;
        } else if (auto* mask = dynamic_cast<ClipMask*>(component)) {
            // A mask clips what lies below it, not the picture on its own node.
            below.clip = IntersectClip(below.clip, mask->ScreenRect());
            showOwn = showOwn && mask->ShowsOwnGraphic();
        }
    }
    for (auto& owned : node->OwnedComponents()) {
        auto* graphic = dynamic_cast<Graphic*>(owned.get());
        if (!graphic || !graphic->IsAlive() || !graphic->Enabled()) continue;
        // Graphics past the last index share it, so the count cannot spill into the sequence bits.
        // A graphic hidden by its mask still takes a number.
        graphic->SetDrawOrder(OrderBase() + std::min(next++, (1ll << kIndexBits) - 1));
        if (context && showOwn) graphic->Submit(*context, own);
    }
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        Node* child = node->GetChild(i);
        if (!child->IsAlive() || !child->ActiveInHierarchy()) continue;
        // Other nested canvases are walked as plain nodes and numbered from this canvas's base.
        if (Canvas* nested = EnabledCanvasOn(child); nested && nested->OverrideSorting()) continue;
        Walk(child, below, context, next);
    }
}

}  // namespace engine
