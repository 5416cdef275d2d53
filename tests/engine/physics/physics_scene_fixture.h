#pragma once
// A scene with physics: an engine on a simulated clock stepped one physics step a frame, plus
// builders for balls and floors and a component that writes down every contact it hears.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/physics_components.h"
#include "engine/scene/scene_fixture.h"

namespace engine::test {

/// The engine's physics step, as a double: frames of a float step would drift off the steps.
inline constexpr double kStepSeconds = 0.02;

/// Writes down what its node hears, and runs `onBegin` inside the begin hooks.
class ContactLog : public Component {
public:
    static constexpr const char* kTypeName = "ContactLog";
    struct Entry {
        std::string kind;  // "contact+", "contact-", "trigger+", "trigger-"
        Ref<Node> other;
        Ref<Collider2D> otherCollider;
        Ref<Rigidbody2D> otherRigidbody;
        glm::vec2 point, normal;
    };
    std::vector<Entry> entries;
    std::function<void(ContactLog&, const Contact2D&)> onBegin;

    int Count(std::string_view kind) const {
        int n = 0;
        for (const Entry& e : entries) n += e.kind == kind;
        return n;
    }

private:
    void Add(std::string kind, const Contact2D& c) {
        entries.push_back(
            {std::move(kind), c.otherNode, c.otherCollider, c.otherRigidbody, c.point, c.normal});
    }
    void OnContactBegin(const Contact2D& c) override {
        Add("contact+", c);
        if (onBegin) onBegin(*this, c);
    }
    void OnContactEnd(const Contact2D& c) override { Add("contact-", c); }
    void OnTriggerBegin(const Contact2D& c) override {
        Add("trigger+", c);
        if (onBegin) onBegin(*this, c);
    }
    void OnTriggerEnd(const Contact2D& c) override { Add("trigger-", c); }
};

class PhysicsSceneTest : public SceneTest {
protected:
    PhysicsSceneTest() { RegisterPhysicsComponents(); }

    PhysicsSystem& Physics() { return Physics2D(); }

    /// Frames of exactly one physics step each.
    void Steps(int count) {
        EXPECT_EQ(engine->GetTime().fixedDeltaTime, kStepSeconds);
        for (int i = 0; i < count; ++i) {
            clock.Advance(kStepSeconds);
            engine->Frame(kStepSeconds, true);
        }
    }
    void StepSeconds(double seconds) { Steps(static_cast<int>(seconds / kStepSeconds + 0.5)); }

    /// A fruit-like ball: mass 100, no bounce unless asked.
    Node* Ball(glm::vec2 at, float radius = 0.55f, float restitution = 0.f, Node* parent = nullptr) {
        Node* node = Node::Create("ball", parent);
        node->SetPosition({at.x, at.y, 0.f});
        auto* body = node->AddComponent<Rigidbody2D>();
        body->SetMass(100.f);
        auto* circle = node->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetMaterial({.friction = 0.5f, .restitution = restitution});
        return node;
    }

    /// A static edge from x -10 to 10 at height y.
    Node* Floor(float y = -6.f) {
        Node* node = Node::Create("floor");
        node->SetPosition({0.f, y, 0.f});
        node->AddComponent<EdgeCollider2D>()->SetPoints({{-10.f, 0.f}, {10.f, 0.f}});
        return node;
    }

    /// Makes the described scene the active one now.
    void Load(std::string_view json) {
        auto scene = engine->Scenes().Build("Test", nlohmann::ordered_json::parse(json), "scenes/Test");
        ASSERT_NE(scene, nullptr);
        engine->Scenes().Activate(std::move(scene));
    }

    static glm::vec2 Xy(const Node* node) { return {node->Position().x, node->Position().y}; }
};

}  // namespace engine::test
