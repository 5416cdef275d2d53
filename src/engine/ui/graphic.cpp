/*
 * Keeps a graphic's mesh and material up to date at the least cost and answers the pointer's
 * questions about it. Setters only mark things dirty; the work is done in RebuildIfStale() and
 * RenderMaterial() when the graphic is submitted or its meshes are asked for. Enabling and
 * disabling keep the event system's target list, the canvas structure and the layout in step.
 * HitTest() and DrawOrder() are then what the event system uses to choose the front-most target.
 */
#include "engine/ui/graphic.h"

#include <glm/matrix.hpp>

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

// Compares exactly, without a tolerance, so even the smallest resize remakes the mesh.
bool SameRect(const Rect2& a, const Rect2& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void Graphic::Describe(TypeInfo<Graphic>& type) {
    type.Field("color", &Graphic::color_)
        .Field("raycastTarget", &Graphic::raycastTarget_)
        .Field("material", &Graphic::materialName_)
        .Field("materialKeywords", &Graphic::materialKeywords_)
        .Field("materialFloats", &Graphic::materialFloats_);
}

// The colour is baked into the vertices, so a change needs a new mesh. Setting the same colour
// every frame costs nothing.
void Graphic::SetColor(glm::vec4 color) {
    if (color == color_) return;
    color_ = color;
    meshDirty_ = true;
}

// While the graphic is disabled only the flag is stored; OnEnable() registers it later.
void Graphic::SetRaycastTarget(bool on) {
    raycastTarget_ = on;
    if (IsActiveAndEnabled()) Register(on);
}

// The registered_ flag mirrors membership in the event system's list, so repeated calls neither
// search the list nor create an event system merely to leave it.
void Graphic::Register(bool on) {
    if (on == registered_) return;
    registered_ = on;
    if (on)
        EventSystem::AddTarget(this);
    else
        EventSystem::RemoveTarget(this);
}

void Graphic::Wake() { GetNode()->EnsureRect(); }

void Graphic::OnEnable() {
    Register(raycastTarget_);
    Canvas::StructureChanged();
    meshDirty_ = true;
    MarkLayoutDirty(GetNode());
}

void Graphic::OnDisable() {
    Register(false);
    Canvas::StructureChanged();
    MarkLayoutDirty(GetNode());
}

void Graphic::ContentChanged(bool affectsLayout) {
    meshDirty_ = true;
    // Setters may run before the component sits on a node, when there is no layout to mark.
    if (affectsLayout && GetNode()) MarkLayoutDirty(GetNode());
}

// Has no visible effect while a material set in code is held, because RenderMaterial() prefers
// that one.
void Graphic::SetMaterialName(std::string name) {
    materialName_ = std::move(name);
    materialDirty_ = true;
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    materialDirty_ = true;
}

void Graphic::SetMaterialKeyword(std::string_view keyword, bool on) {
    auto it = std::find(materialKeywords_.begin(), materialKeywords_.end(), keyword);
    if (on && it == materialKeywords_.end()) materialKeywords_.emplace_back(keyword);
    if (!on && it != materialKeywords_.end()) materialKeywords_.erase(it);
    // A keyword switched off must still reach the instance, so the instance stays once made.
    if (!on && !instance_) return;
    materialDirty_ = true;
}

// Entries are not removed again, so from the first call on this graphic draws with a private
// instance.
void Graphic::SetMaterialFloat(std::string_view name, float value) {
    materialFloats_[std::string(name)] = value;
    materialDirty_ = true;
}

// Chooses the base material first: the one set in code, else the one named. Without changes of its
// own the graphic returns that base, possibly null, and so shares it with others; otherwise it
// returns a private instance with the changes applied.
std::shared_ptr<Material> Graphic::RenderMaterial(MaterialLibrary& library) {
    std::shared_ptr<Material> base = shared_;
    if (!base && !materialName_.empty()) base = library.Shared(materialName_);
    const bool ownChanges = instance_ || !materialKeywords_.empty() || !materialFloats_.empty();
    if (!ownChanges) return base;
    // An instance needs something to be made from, so the library's sprite material takes the
    // place of the renderer's default.
    if (!base) base = library.Shared("sprite");
    // A different base makes the old instance useless. The new one carries none of this graphic's
    // changes, so the applied list is emptied and everything is set again below.
    if (!instance_ || base_ != base) {
        instance_ = base->Instance();
        base_ = base;
        appliedKeywords_.clear();
        materialDirty_ = true;
    }
    if (materialDirty_) {
        // Turns off what this graphic had turned on and no longer wants. With A and B applied and
        // only B wanted, A is disabled, unless the base itself has A enabled, in which case it
        // stays as the base has it.
        for (const std::string& keyword : appliedKeywords_)
            if (std::find(materialKeywords_.begin(), materialKeywords_.end(), keyword) ==
                    materialKeywords_.end() &&
                !base->IsKeywordEnabled(keyword))
                instance_->DisableKeyword(keyword);
        for (const std::string& keyword : materialKeywords_) instance_->EnableKeyword(keyword);
        appliedKeywords_ = materialKeywords_;
        for (const auto& [name, value] : materialFloats_) instance_->SetFloat(name, value);
        materialDirty_ = false;
    }
    return instance_;
}

// The cheap tests come first and the walk up the tree last, since most targets miss the point.
bool Graphic::HitTest(glm::vec2 point) const {
    if (!raycastTarget_ || !IsActiveAndEnabled()) return false;
    const Node* node = GetNode();
    const RectTransform* rect = node->Rect();
    if (!rect) return false;
    // The pointer asks every target every frame: the inverse is made once per move.
    if (const uint64_t version = node->TransformVersion(); version != inverseVersion_) {
        inverse_ = glm::inverse(node->LocalToWorld());
        inverseVersion_ = version;
    }
    const glm::vec4 local = inverse_ * glm::vec4(point, 0.f, 1.f);
    // A node scaled to nothing has no inverse; NaN fails the test below, as it should.
    if (!rect->LocalRect().Contains(glm::vec2(local))) return false;
    if (!CanvasGroup::AllowsRaycasts(node)) return false;
    bool onCanvas = false;
    // Masks above the node cut the hit area as they cut the picture; a mask on the node itself
    // does not clip its own graphic. The walk goes on past the first canvas, because masks further
    // up still count. With no enabled canvas above, nothing is hit.
    for (const Node* n = node; n; n = n->Parent()) {
        if (n != node)
            if (ClipMask* mask = n->GetComponent<ClipMask>();
                mask && mask->Enabled() && !mask->Contains(point))
                return false;
        if (Canvas* canvas = n->GetComponent<Canvas>(); canvas && canvas->Enabled()) onCanvas = true;
    }
    return onCanvas;
}

long long Graphic::DrawOrder() const {
    for (const Node* node = GetNode(); node; node = node->Parent())
        if (Canvas* canvas = node->GetComponent<Canvas>();
            canvas && canvas->Enabled() && canvas->DrawsItself()) {
            // Must run before drawOrder_ is read, as the canvas may have to number its graphics
            // again after a change in structure.
            canvas->EnsureDrawOrder();
            return drawOrder_;
        }
    return -1;
}

const std::vector<GraphicMesh>& Graphic::Meshes() {
    RebuildIfStale();
    return meshes_;
}

void Graphic::RebuildIfStale() {
    Node* node = GetNode();
    const RectTransform* rect = node->Rect();
    const Rect2 local = rect ? rect->LocalRect() : Rect2{};
    const uint64_t version = node->TransformVersion();
    // The mesh is kept only if the dirty flag, transform, rectangle and content all agree.
    // ContentStale() comes last and is asked only when the others show no change.
    if (!meshDirty_ && version == builtVersion_ && SameRect(local, builtRect_) && !ContentStale()) return;
    meshes_.clear();
    BuildMesh(meshes_, node->LocalToWorld(), local);
    meshDirty_ = false;
    builtVersion_ = version;
    builtRect_ = local;
    ++meshBuilds_;
}

void Graphic::Submit(DrawContext& context, const GraphicDrawState& state) {
    // Leaves before the rebuild, so an invisible graphic does no mesh work and catches up when it
    // is next seen.
    if (state.alpha <= 0.f || color_.a <= 0.f) return;
    if (state.clip && (state.clip->width <= 0.f || state.clip->height <= 0.f)) return;
    RebuildIfStale();
    std::shared_ptr<Material> material = RenderMaterial(context.renderer.Materials());
    for (const GraphicMesh& part : meshes_) {
        if (part.mesh.Empty()) continue;
        DrawItem item = DrawItem::Of(part.mesh, material, part.texture);
        if (state.alpha < 1.f) {
            // Groups fade often (every frame of a tween); a faded copy costs less than a rebuild.
            faded_ = part.mesh.vertices;
            // Multiplies into the copy and leaves the cached mesh alone, so a vertex alpha of 0.8
            // under a group at 0.5 draws at 0.4 in every frame instead of fading further each
            // time.
            for (Vertex& vertex : faded_) vertex.colour.a *= state.alpha;
            item.vertices = faded_;
        }
        // Each part that is not empty takes the next number, which keeps the parts in the order
        // they were built.
        item.order = context.nextOrder++;
        item.clip = state.clip;
        context.Submit(item);
    }
}

}  // namespace engine
