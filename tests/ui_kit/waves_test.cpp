/*
 * Runs wave components and texture scrollers frame by frame and checks what they write to
 * transforms, colours and material offsets. A wave keeps its phase `i` in radians: Init takes up
 * the resting value, the amplitude and the starting phase, each frame moves the phase on, and
 * setPase jumps to a fraction of the cycle and writes the result at once. A test therefore sets up
 * the node and the wave first and calls Init after that. Mesh materials are reached through a
 * lookup function shared by the whole program, which the tests that need it point at a material of
 * their own.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/image.h"
#include "ui_kit/waves/bhv_sine.h"
#include "ui_kit/waves/mesh_lookup.h"
#include "ui_kit/waves/sine_colour.h"
#include "ui_kit/waves/texture_scroll.h"

namespace KluvBehaviour {
namespace {

using engine::Node;
constexpr float kPi = std::numbers::pi_v<float>;

/// Stands in for the mesh renderer: a node named "mesh" carries the test's material.
std::shared_ptr<engine::Material> testMeshMaterial;
// Any other name gives null, which is how the tests stage a node with nothing to colour or scroll.
std::shared_ptr<engine::Material> TestMeshLookup(const engine::Node* node) {
    return node->Name() == "mesh" ? testMeshMaterial : nullptr;
}

class WavesTest : public engine::SceneTest {
protected:
    ~WavesTest() override {
        // The lookup and the material outlive a fixture, so both are cleared here; otherwise the
        // next test would start with this one's material.
        SetMeshMaterialLookup(nullptr);
        testMeshMaterial.reset();
    }
    BhvSine* Sine(BhvSine::Movement movement, float magnitude = 1.f) {
        BhvSine* sine = Node::Create("wave")->AddComponent<BhvSine>();
        sine->movement = movement;
        sine->_magnitude = magnitude;
        // Init comes after the fields because it turns `_magnitude` into the working amplitude
        // `mag` and reads the base value for the chosen movement.
        sine->Init();
        return sine;
    }
};

void ExpectColour(glm::vec4 actual, glm::vec4 expected) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], expected[c], 1e-4f) << "channel " << c;
}

TEST_F(WavesTest, WaveShapesAtKeyPhases) {
    struct Case {
        SineBase::Wave wave;
        std::vector<float> outputs;  // at 0, π/2, π, 3π/2, just short of 2π, and 2π + π/2
    };
    // The sawtooth climbs from -1 to 1 over one cycle, so a quarter of the way it is at -0.5. The
    // square is low in the first half and high from π on. An unknown wave gives 0.
    const std::vector<Case> cases = {
        {SineBase::Wave::sine, {0, 1, 0, -1, 0, 1}},
        {SineBase::Wave::triangle, {0, 1, 0, -1, 0, 1}},
        {SineBase::Wave::sawtooth, {-1, -0.5f, 0, 0.5f, 1, -0.5f}},
        {SineBase::Wave::reverseSawtooth, {1, 0.5f, 0, -0.5f, -1, 0.5f}},
        {SineBase::Wave::square, {-1, -1, 1, 1, 1, -1}},
        {static_cast<SineBase::Wave>(9), {0, 0, 0, 0, 0, 0}},
    };
    // The fifth phase stops just short of 2π because the sawtooths jump there; being 1e-4 short
    // costs about 3e-5, well within the tolerance. The last phase must give the same as π/2.
    const float phases[] = {0, kPi / 2, kPi, 3 * kPi / 2, 2 * kPi - 1e-4f, 2 * kPi + kPi / 2};
    BhvSine* sine = Sine(BhvSine::Movement::value);
    for (const Case& c : cases) {
        sine->wave = c.wave;
        for (size_t p = 0; p < c.outputs.size(); ++p)
            EXPECT_NEAR(sine->WaveFunc(phases[p]), c.outputs[p], 1e-3f)
                << "wave " << static_cast<int>(c.wave) << " phase " << phases[p];
    }
}

TEST_F(WavesTest, ZeroPeriodHoldsThePhaseAtZero) {
    BhvSine* sine = Sine(BhvSine::Movement::value);
    sine->period = 0;
    sine->periodOffset = 1;
    sine->periodOffsetRandom = 1;
    // The offsets are times measured against the period, so a period of zero leaves no fraction to
    // compute. The phase has to stay at exactly 0, where the sine gives 0 and the square -1.
    sine->Init();
    EXPECT_EQ(sine->i, 0.f);
    for (auto [wave, expected] :
         {std::pair{SineBase::Wave::sine, 0.f}, std::pair{SineBase::Wave::square, -1.f}}) {
        sine->wave = wave;
        for (int frame = 0; frame < 5; ++frame) {
            Frames(1);
            EXPECT_EQ(sine->i, 0.f);
            EXPECT_EQ(sine->GetValue(), expected);
        }
    }
}

TEST_F(WavesTest, VerticalWaveRidesOnTopOfOutsideMotion) {
    BhvSine* sine = Sine(BhvSine::Movement::vertical);
    Node* node = sine->GetNode();
    node->SetLocalPosition({5, 3, -1});
    // The helper already ran Init with the node at its first position. This second call makes y =
    // 3 the base, so the wave runs from 2 to 4.
    sine->Init();
    Frames(60);
    EXPECT_NEAR(node->LocalPosition().y, 4.f, 1e-3f) << "a quarter of a 4 s cycle";
    EXPECT_EQ(node->LocalPosition().x, 5.f);
    EXPECT_EQ(node->LocalPosition().z, -1.f);
    float low = 10, high = -10;
    // 240 frames are 4 s, one whole cycle, so both extremes are met and the wave ends at its peak
    // again.
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        low = std::min(low, node->LocalPosition().y);
        high = std::max(high, node->LocalPosition().y);
    }
    EXPECT_NEAR(low, 2.f, 1e-3f);
    EXPECT_NEAR(high, 4.f, 1e-3f);

    // The wave must take this change into its base instead of overwriting it. Half a cycle from
    // the peak it is at -1, so y ends at 5 - 1 = 4 and not at 2.
    node->SetLocalPosition(node->LocalPosition() + glm::vec3(0, 2, 0));  // a script lifts it
    Frames(120);                                                         // to the wave's lowest point
    EXPECT_NEAR(node->LocalPosition().y, 3.f + 2.f - 1.f, 1e-3f);
}

TEST_F(WavesTest, DisabledOrPausedWaveHoldsItsPhase) {
    BhvSine* sine = Sine(BhvSine::Movement::value);
    Frames(10);
    const float phase = sine->i;
    sine->SetEnabled(false);
    Frames(10);
    EXPECT_EQ(sine->i, phase);
    sine->SetEnabled(true);
    // A time scale of 0 makes frames pass without time, so the enabled wave has to keep exactly
    // the same phase.
    engine->SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(sine->i, phase);
    engine->SetTimeScale(1);
    Frames(1);
    EXPECT_GT(sine->i, phase);
}

TEST_F(WavesTest, StartOffsetAndAmplitudeComeFromInit) {
    BhvSine* sine = Sine(BhvSine::Movement::value, 2.f);
    sine->periodOffset = 1;  // a quarter of the cycle
    sine->Init();
    EXPECT_NEAR(sine->i, kPi / 2, 1e-5f);
    EXPECT_EQ(sine->mag, 2.f);
    sine->periodOffsetRandom = 1;
    sine->magnitudeRandom = 1;
    sine->Init();
    // The random part adds up to 1 s to the offset of 1 s. In a 4 s cycle that puts the phase
    // between π/2 and π, and the amplitude between 2 and 3 in the same way.
    EXPECT_GE(sine->i, kPi / 2);
    EXPECT_LE(sine->i, kPi);
    EXPECT_GE(sine->mag, 2.f);
    EXPECT_LE(sine->mag, 3.f);
    sine->SetMagnitude(5);
    EXPECT_EQ(sine->Magnitude(), 5.f);
    // SetMagnitude renews the working amplitude without another Init and still allows for the
    // random part of up to 1.
    EXPECT_GE(sine->mag, 5.f);
    EXPECT_LE(sine->mag, 6.f);
}

TEST_F(WavesTest, SetPaseAppliesTheOutputAtOnce) {
    BhvSine* sine = Sine(BhvSine::Movement::horizontal, 3.f);
    sine->wave = SineBase::Wave::triangle;
    // A quarter of the cycle is the peak of the triangle, 1 x 3. Below, 1.75 counts as 0.75, the
    // trough at -3.
    sine->setPase(0.25f);
    EXPECT_NEAR(sine->GetValue(), 3.f, 1e-5f);
    EXPECT_NEAR(sine->GetNode()->LocalPosition().x, 3.f, 1e-5f);
    sine->setPase(1.75f);  // whole cycles drop away
    EXPECT_NEAR(sine->GetValue(), -3.f, 1e-4f);
}

TEST_F(WavesTest, EachMovementDrivesItsOwnProperty) {
    struct Case {
        BhvSine::Movement movement;
        glm::vec3 position, scale, euler;  // expected after a quarter cycle of amplitude 0.5
    };
    const glm::vec3 p0{1, 2, 3}, s0{2, 3, 4}, e0{0, 30, 40};
    // Uniform scale takes its base from x and writes all three axes: (2, 3, 4) becomes 2 + 0.5 on
    // each. `value` drives nothing on the node.
    const std::vector<Case> cases = {
        {BhvSine::Movement::depth, {1, 2, 3.5f}, s0, e0},
        {BhvSine::Movement::scale, p0, glm::vec3(2.5f), e0},
        {BhvSine::Movement::scaleY, p0, {2, 3.5f, 4}, e0},
        {BhvSine::Movement::eulerY, p0, s0, {0, 30.5f, 40}},
        {BhvSine::Movement::eulerZ, p0, s0, {0, 30, 40.5f}},
        {BhvSine::Movement::value, p0, s0, e0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.movement));
        BhvSine* sine = Node::Create("moved")->AddComponent<BhvSine>();
        Node* node = sine->GetNode();
        node->SetLocalPosition(p0);
        node->SetLocalScale(s0);
        node->SetLocalEulerAngles(e0);
        sine->_magnitude = 0.5f;
        sine->movement = c.movement;
        sine->Init();
        sine->setPase(0.25f);
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(node->LocalPosition()[a], c.position[a], 1e-4f);
            EXPECT_NEAR(node->LocalScale()[a], c.scale[a], 1e-4f);
            EXPECT_NEAR(node->LocalEulerAngles()[a], c.euler[a], 1e-2f);
        }
    }
}

TEST_F(WavesTest, PitchFoldsIntoAQuarterTurn) {
    BhvSine* sine = Sine(BhvSine::Movement::eulerX, 20.f);
    Node* node = sine->GetNode();
    node->SetLocalEulerAngles({80, 0, 0});
    // The helper read its base before the node was turned, so the movement is set again to pick up
    // the 80 degrees.
    sine->SetMovement(BhvSine::Movement::eulerX);
    EXPECT_NEAR(sine->initialValue, 80.f, 1e-2f);
    sine->setPase(0.25f);  // 100 degrees folds to -80
    // An angle of -80 reads back as 360 - 80 = 280.
    EXPECT_NEAR(node->LocalEulerAngles().x, 280.f, 1e-2f);
    EXPECT_NEAR(node->LocalEulerAngles().y, 0.f, 1e-2f);
}

TEST_F(WavesTest, UnknownMovementWarnsAndKeepsItsBase) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    BhvSine* sine = Sine(BhvSine::Movement::vertical);
    // 7 is a marker: if the unknown movement read a base from the node, this value would be lost.
    sine->initialValue = 7;
    sine->SetMovement(static_cast<BhvSine::Movement>(11));
    engine::Log::SetSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Invalid sin movement type"), std::string::npos);
    EXPECT_EQ(sine->initialValue, 7.f);
    EXPECT_EQ(sine->lastKnownValue, 7.f);
    const glm::vec3 before = sine->GetNode()->LocalPosition();
    sine->setPase(0.25f);
    EXPECT_EQ(sine->GetNode()->LocalPosition(), before);
}

TEST_F(WavesTest, SwayTurnsAboutTheAxisAfterTheRestRotation) {
    BhvSineRotate* sway = Node::Create("sway")->AddComponent<BhvSineRotate>();
    Node* node = sway->GetNode();
    const glm::quat rest = glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0));
    node->SetLocalRotation(rest);
    sway->_magnitude = 10;
    sway->Init();
    sway->setPase(0.25f);
    // The right-hand factor acts first, so the node takes its rest rotation and is then turned 10
    // degrees about z. The other order would turn it about its own tilted axis.
    const glm::quat expected = glm::angleAxis(glm::radians(10.f), glm::vec3(0, 0, 1)) * rest;
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    EXPECT_GT(std::abs(glm::dot(node->LocalRotation(), expected)), 1 - 1e-6f);

    sway->rotateAxis = BhvSineRotate::Axis::X;
    node->SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Makes the rotation just set the new rest. From there three quarters of a cycle give -10
    // degrees, read back as 350.
    sway->ResetState();
    sway->setPase(0.75f);
    EXPECT_NEAR(node->LocalEulerAngles().x, 350.f, 1e-2f);
}

TEST_F(WavesTest, GroupStaggersItsChildrenAndReusesTheirDrivers) {
    Node* row = Node::Create("row");
    std::vector<Node*> children;
    for (int c = 0; c < 3; ++c) children.push_back(Node::Create("item", row));
    children[1]->AddComponent<BhvSine>()->movement = BhvSine::Movement::scale;
    children[1]->SetLocalPosition({0, 4, 0});
    auto* group = row->AddComponent<BhvSineGroup>();
    group->intervalTime = 0.5f;
    group->periodOffset = 1;
    group->magnitude = 2;
    group->wave = SineBase::Wave::square;
    group->Init();
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        BhvSine* sine = children[c]->GetComponent<BhvSine>();
        ASSERT_NE(sine, nullptr);
        // The offset of 1 s in a 4 s cycle is π/2, and each further child adds 0.5 s, which is
        // π/4.
        EXPECT_NEAR(sine->i, kPi / 2 + c * kPi / 4, 1e-5f);
        EXPECT_EQ(sine->movement, BhvSine::Movement::vertical);
        EXPECT_EQ(sine->wave, SineBase::Wave::square);
        EXPECT_EQ(sine->mag, 2.f);
    }
    EXPECT_EQ(children[1]->GetComponents<BhvSine>().size(), 1u);
    // The second child came with its own wave set to scale. The group switches it to vertical and
    // reads its base anew, here y = 4.
    EXPECT_EQ(children[1]->GetComponent<BhvSine>()->initialValue, 4.f);
    EXPECT_EQ(group->GetBhvSine(nullptr), nullptr);
}

TEST_F(WavesTest, ColourSwingsFromRestingToTarget) {
    Node* label = Node::Create("label");
    label->AddComponent<engine::UiImage>();
    auto* ui = label->AddComponent<KluvUI::UISineColor>();
    EXPECT_EQ(ui->i, 0.f);
    EXPECT_EQ(ui->periodOffset, -2.f);
    EXPECT_EQ(ui->initialValue, 0.5f);
    // The wave's -1 to 1 is mapped onto a blend from 0 to 1. At phase 0 the blend is 0.5, halfway
    // from white to red; at the peak it is all red.
    ui->setPase(0);
    ExpectColour(label->GetComponent<engine::UiImage>()->Color(), {1, 0.5f, 0.5f, 1});
    ui->setPase(0.25f);
    ExpectColour(label->GetComponent<engine::UiImage>()->Color(), {1, 0, 0, 1});

    testMeshMaterial = engine::Material::Create("lit");
    testMeshMaterial->SetColour(kMeshColour, {0, 0, 1, 0.5f});
    SetMeshMaterialLookup(&TestMeshLookup);
    // The resting colour is read from the material when the component is added, so the lookup and
    // the material have to be in place by now.
    auto* mesh = Node::Create("mesh")->AddComponent<MaterialSineColor>();
    ExpectColour(mesh->currentColor, {0, 0, 1, 0.5f});
    mesh->targetColor = {1, 1, 1, 1};
    mesh->setPase(0.75f);
    ExpectColour(testMeshMaterial->Colour(kMeshColour), {0, 0, 1, 0.5f});
    mesh->setPase(0);
    // Halfway between (0, 0, 1, 0.5) and (1, 1, 1, 1); the alpha is blended as well.
    ExpectColour(testMeshMaterial->Colour(kMeshColour), {0.5f, 0.5f, 1, 0.75f});

    // Without anything to colour the wave still runs, keeps its resting colour and writes nothing.
    auto* bare = Node::Create("bare")->AddComponent<KluvUI::UISineColor>();
    auto* bareMesh = Node::Create("bare mesh")->AddComponent<MaterialSineColor>();
    EXPECT_FALSE(bareMesh->meshRenderer);
    Frames(3);
    EXPECT_GT(bare->i, 0.f);
    EXPECT_GT(bareMesh->i, 0.f);
    ExpectColour(bareMesh->currentColor, {1, 1, 1, 1});
}

TEST_F(WavesTest, TextureScrollersMoveInOppositeSenses) {
    auto* sprite = Node::Create("strip")->AddComponent<engine::SpriteRenderer>();
    auto* spriteLooper = sprite->GetNode()->AddComponent<UVLooper>();
    spriteLooper->uvSpeed = {0.1f, -0.2f};
    testMeshMaterial = engine::Material::Create("lit");
    SetMeshMaterialLookup(&TestMeshLookup);
    Node::Create("mesh")->AddComponent<UVLooper>()->uvSpeed = {0.1f, 0};
    Node::Create("nothing to scroll")->AddComponent<UVLooper>()->uvSpeed = {1, 1};

    Node* panel = Node::Create("panel");
    auto* image = panel->AddComponent<engine::UiImage>();
    auto* scroll = panel->AddComponent<KluvUI::UIScrollImage>();
    scroll->velocity = {0.1f, 0};
    engine::MaterialLibrary library;
    ASSERT_NE(scroll->ScrollMaterial(), nullptr);
    EXPECT_EQ(scroll->ScrollMaterial()->Shader(), "ui");
    EXPECT_EQ(image->RenderMaterial(library), scroll->ScrollMaterial());

    // 60 frames are 1 s, so the offsets equal the speeds. UVLooper adds its speed, while
    // UIScrollImage subtracts its velocity.
    Frames(60);
    EXPECT_NEAR(testMeshMaterial->TextureOffset().x, 0.1f, 1e-4f);
    EXPECT_NEAR(sprite->GetMaterial()->TextureOffset().x, 0.1f, 1e-4f);
    EXPECT_NEAR(sprite->GetMaterial()->TextureOffset().y, -0.2f, 1e-4f);
    EXPECT_NEAR(scroll->offset.x, -0.1f, 1e-4f);
    EXPECT_NEAR(scroll->ScrollMaterial()->TextureOffset().x, -0.1f, 1e-4f);

    // Kept for the comparison below, since the component can't be asked once it is destroyed.
    const auto own = scroll->ScrollMaterial();
    engine::DestroyImmediate(scroll);
    EXPECT_NE(image->RenderMaterial(library), own) << "the image keeps the scrolling material";
}

}  // namespace
}  // namespace KluvBehaviour
