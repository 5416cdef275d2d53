// The transform half of Node: local and world placement, Euler angles, rect-driven positions.
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Shared by all nodes, so no two world updates get the same number and a stored version shows
// whether a matrix was rebuilt.
uint64_t g_transformVersion = 1;

// Brings an angle into [0, 360): -90 gives 270 and 725 gives 5. A value just under 360 becomes 0,
// so rounding noise around zero does not read as a full turn.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0) wrapped += 360.f;
    if (wrapped >= 359.9999f) wrapped = 0;
    return wrapped;
}

// Rotations apply z, then x, then y (about fixed axes), so q = qy * qx * qz.
glm::quat FromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

// Undoes FromEuler by reading the angles off the matrix of qy * qx * qz, where m[2][1] is -sin(x).
// x comes from asin, so it lies in -90 to 90 before wrapping, and other inputs come back as an
// equal rotation: (120, 0, 0) reads as (60, 180, 180).
glm::vec3 ToEuler(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[column][row]
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90, y and z turn about the same axis and can't be told apart, so z is
        // set to 0 and y takes the whole turn: (90, 30, 10) reads as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// Anchors need a rect on both the node and its parent; otherwise localPosition_ holds the
// position.
bool DrivenByAnchors(const Node* node) { return node->Rect() && node->Parent() && node->Parent()->Rect(); }

}  // namespace

glm::vec3 Node::LocalPosition() const {
    if (DrivenByAnchors(this)) return rect_->LocalPositionFromAnchors();
    return localPosition_;
}

void Node::SetLocalPosition(const glm::vec3& position) {
    if (DrivenByAnchors(this))
        rect_->SetLocalPositionThroughAnchors(position);
    else
        localPosition_ = position;
    MarkTransformDirty();
}

void Node::SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkTransformDirty();
}

void Node::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkTransformDirty();
}

glm::vec3 Node::LocalEulerAngles() const { return ToEuler(localRotation_); }
void Node::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

glm::vec3 Node::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Node::SetPosition(const glm::vec3& position) {
    if (!parent_) return SetLocalPosition(position);
    SetLocalPosition(glm::vec3(parent_->WorldToLocal() * glm::vec4(position, 1.f)));
}

glm::quat Node::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Node::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

glm::vec3 Node::EulerAngles() const { return ToEuler(Rotation()); }
void Node::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

// Multiplies scales axis by axis and ignores rotation, so for a rotated child of an unevenly
// scaled parent it is only an approximation.
glm::vec3 Node::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void Node::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 direction = target - Position();
    if (glm::length(direction) < 1e-6f) return;
    direction = glm::normalize(direction);
    // An up axis almost parallel to the direction leaves the sideways axis undefined, so z takes
    // over, as when looking straight up with up at (0, 1, 0).
    glm::vec3 upAxis = std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f ? glm::vec3(0, 0, 1) : up;
    SetRotation(glm::quatLookAtLH(direction, upAxis));
}

const glm::mat4& Node::LocalToWorld() const {
    if (worldDirty_) UpdateWorld();
    return world_;
}

void Node::UpdateWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.f), LocalPosition()) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.f), localScale_);
    // Asking the parent for its matrix cleans the parent first, which keeps the rule
    // MarkTransformDirty relies on.
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldDirty_ = false;
    version_ = ++g_transformVersion;
}

glm::mat4 Node::WorldToLocal() const { return glm::inverse(LocalToWorld()); }
glm::vec3 Node::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorld() * glm::vec4(p, 1.f));
}
glm::vec3 Node::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocal() * glm::vec4(p, 1.f));
}
glm::vec3 Node::TransformDirection(const glm::vec3& d) const { return Rotation() * d; }

RectTransform& Node::EnsureRect() {
    if (!rect_) {
        glm::vec3 position = localPosition_;
        rect_ = std::make_unique<RectTransform>(this);
        rect_->SetDepth(position.z);
        // The rect must be in place before this test, which looks for it; going through the
        // anchors then keeps the node where it stood.
        if (DrivenByAnchors(this)) rect_->SetLocalPositionThroughAnchors(position);
        MarkTransformDirty();
    }
    return *rect_;
}

uint64_t Node::TransformVersion() const {
    // A pending change gets its new version only when the matrix is rebuilt, so rebuild before
    // answering.
    if (worldDirty_) UpdateWorld();
    return version_;
}

void Node::MarkTransformDirty() {
    // A node is cleaned only after its ancestors, so a dirty node's descendants are dirty too.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto& child : children_) child->MarkTransformDirty();
}

}  // namespace engine
