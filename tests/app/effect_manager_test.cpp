// Pools made on demand from effect templates, and the effect manager that serves from them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/e_audio_type.h"
#include "app/e_easy_poll_type.h"
#include "app/effect_ctrl.h"
#include "app/effect_manager.h"
#include "app/pool_factory.h"
#include "engine/fx/fx_components.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/scene_fixture.h"
#include "ui_kit/tips/tip_components.h"
#include "utils/pool_components.h"
#include "utils/pool_particles_ctrl.h"

namespace {

using engine::Node;
namespace fs = std::filesystem;

// A one-shot burst: no steady emission, five particles at the start, each living 0.3 s. It ends by
// itself, which the test of the return to the pool depends on.
constexpr const char* kSpark = R"({"name": "Spark", "ParticleSystem": {"duration": 0.2, "looping": false,
  "startLifetime": 0.3, "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 5}]}}})";

// Templates come from the in-memory assets, so a test can add one halfway through. Warnings are
// collected for checking, and the owner node is the parent under which the pools are made.
class EffectManagerTest : public engine::SceneTest {
protected:
    // The component types are registered before any template is instantiated, because the JSON
    // refers to them by name.
    EffectManagerTest() {
        KluvBehaviour::RegisterPoolComponents();
        engine::RegisterFxComponents();
        RegisterUiKitTipComponents();
        assets["templates/sfx/Spark"] = kSpark;
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
        owner = Node::Create("Effects");
    }
    // The sink writes into this fixture's list, so it must be gone before the fixture is.
    ~EffectManagerTest() override { engine::Log::SetSink({}); }

    // Looks at direct children only, and each match adds one.
    int ChildrenNamed(const Node* parent, const std::string& name) const {
        int count = 0;
        for (Node* child : parent->Children()) count += child->Name() == name;
        return count;
    }

    Node* owner = nullptr;
    std::vector<std::string> warnings;
};

// Asking again by either call gives the same pool and leaves one pool node under the owner. A name
// without a template gives null and one warning.
TEST_F(EffectManagerTest, PoolIsMadeOnceAndAMissingTemplateIsRetried) {
    PoolFactory factory(owner, "sfx");
    auto* pool = factory.GetPool("Spark");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(factory.GetPool("Spark"), pool);
    EXPECT_EQ(factory.CreatePool("Spark", 3), pool);
    EXPECT_EQ(ChildrenNamed(owner, "Spark"), 1);
    EXPECT_EQ(factory.MadeCount("Spark"), 2) << "three children, the template counted";

    EXPECT_EQ(factory.GetObjectFromPool("Later"), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    // The message gives the pool's name and the path within the templates, without the
    // "templates/" that the asset key carries.
    EXPECT_EQ(warnings[0], "Later 对象池创建失败，不存在路径:sfx/Later");
    EXPECT_EQ(ChildrenNamed(owner, "Later"), 0) << "nothing is left behind";
    factory.PutNode(Node::Create("x"), "Later");  // does nothing
    // The same name works as soon as its template exists, so the earlier failure was not
    // remembered.
    assets["templates/sfx/Later"] = R"({"name": "Later"})";
    EXPECT_NE(factory.GetObjectFromPool("Later"), nullptr);
}

// The limit is checked only when a new node would have to be made, and 0 means no limit.
TEST_F(EffectManagerTest, CacheLimitRefusesOnlyWhenNothingIsSpare) {
    // This factory takes a function that builds the template, so no asset is needed.
    PoolFactory factory(owner, [](std::string_view name) {
        Node* templ = Node::Create(std::string(name));
        templ->SetActive(false);
        return templ;
    });
    std::vector<Node*> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(factory.GetObjectFromPool("Dot", 0));
    EXPECT_EQ(factory.MadeCount("Dot"), 3);
    // Three are made and all are out. A limit of 2 forbids a fourth, so the answer is null.
    EXPECT_EQ(factory.GetObjectFromPool("Dot", 2), nullptr);
    Node* fourth = factory.GetObjectFromPool("Dot", 0);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(factory.MadeCount("Dot"), 4);
    factory.PutNode(fourth, "Dot");
    // Four are made by now, well over the limit of 2, but one is spare and handing it out makes
    // nothing new.
    EXPECT_EQ(factory.GetObjectFromPool("Dot", 2), fourth) << "a spare node is always given";
}

TEST_F(EffectManagerTest, EffectsArePlacedUnderARootAtTheirScale) {
    auto* manager = owner->AddComponent<EffectManager>();
    EXPECT_EQ(EffectManager::Instance, manager);
    Node* root = Node::Create("root");
    // The root stands away from the origin, and the local position of zero checked below means
    // that the effect sits on the root.
    root->SetPosition({3, 4, 0});
    struct Case {
        glm::vec3 scale, expected;
    };
    // A scale of zero stands for the normal size of 1. Both cases use the same root, so the second
    // finds the first one's child and must give it the new scale of 2.
    for (auto [scale, expected] : {Case{{0, 0, 0}, {1, 1, 1}}, {{2, 2, 2}, {2, 2, 2}}}) {
        auto* ctrl = manager->AddParticlesAt(root, "Spark", scale);
        ASSERT_NE(ctrl, nullptr);
        Node* node = ctrl->GetNode();
        EXPECT_EQ(node->Parent(), root);
        EXPECT_EQ(node->Name(), "Spark");
        EXPECT_EQ(node->LocalScale(), expected);
        EXPECT_EQ(node->LocalPosition(), glm::vec3(0));
    }
    EXPECT_EQ(ChildrenNamed(root, "Spark"), 1) << "the child of that name is reused";
    EXPECT_EQ(manager->GetParticlesAt(root, "Spark"),
              root->GetChild(0)->GetComponent<KluvBehaviour::BhvParticlesCtrl>());
    manager->RemoveParticlesAt(root, "Spark");
    EXPECT_EQ(ChildrenNamed(root, "Spark"), 0);
    // An unknown effect gives null, so callers have to check the result.
    EXPECT_EQ(manager->AddParticlesAt(root, "Missing"), nullptr);
}

TEST_F(EffectManagerTest, FinishedEffectReturnsToThePoolOfItsName) {
    auto* manager = owner->AddComponent<EffectManager>();
    auto* ctrl = manager->GetParticles("Spark", true, 0);
    ASSERT_NE(ctrl, nullptr);
    EXPECT_TRUE(ctrl->fromEffectManager);
    Node* node = ctrl->GetNode();
    // The effect is moved to another parent first, so finding it under the pool's node afterwards
    // shows that the return also moves it back.
    node->SetParent(Node::Create("elsewhere"));
    ctrl->SetLoop(false).Reset();
    Frames(40);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_EQ(node->Parent()->Name(), "Spark");
    EXPECT_EQ(node->Parent()->Parent(), owner);

    // Without automatic return it stays where it is put.
    auto* kept = manager->GetParticles("Spark", false, 0);
    kept->Reset();
    Frames(40);
    EXPECT_TRUE(kept->GetNode()->ActiveSelf());
    // An effect taken without automatic return has to be ended by the caller, here by clearing
    // everything under its parent.
    manager->RemoveAllParticlesAt(kept->GetNode()->Parent());
    EXPECT_FALSE(kept->GetNode()->ActiveSelf());
}

// The environment variable wins. Otherwise the root is found three steps up from this source file,
// past app and tests. If the compiler was given a relative path, that works only from a matching
// working directory.
fs::path SourceDir() {
    const char* root = std::getenv("TJ_SOURCE_DIR");
    return root ? fs::path(root) : fs::path(__FILE__).parent_path().parent_path().parent_path();
}

// A file that cannot be opened reads as an empty string and raises no error, so callers must check
// for it or look for some content.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Loads each effect from the real asset folder into the in-memory assets, then checks that it
// loads, has a sensible length, ends by itself and shows particles.
TEST_F(EffectManagerTest, ShippedEffectsArePlayableOneShots) {
    const fs::path folder = SourceDir() / "assets" / "templates" / "sfx";
    int count = 0;
    for (const char* name :
         {E_EasyPollType::Particle_SynthesisBomb, E_EasyPollType::Particle_BombLine,
          E_EasyPollType::Particle_BombList, E_EasyPollType::Particle_Position,
          E_EasyPollType::Particle_BombCross, E_EasyPollType::Particle_BombCircle,
          E_EasyPollType::Particle_BoxOpen, E_EasyPollType::Particle_Trail,
          E_EasyPollType::Particle_StarCircle, E_EasyPollType::Particle_FlyItem,
          E_EasyPollType::Particle_BarrierMagic, E_EasyPollType::Particle_BarrierJuicer,
          E_EasyPollType::Particle_BarrierIceBroken, E_EasyPollType::Particle_IceBroken,
          E_EasyPollType::Particle_GoldStarFlash, E_EasyPollType::Particle_ItemBoxBroken,
          E_EasyPollType::Particle_FlyingRainbowItem, E_EasyPollType::Particle_FlyingRainbow}) {
        const fs::path file = folder / (std::string(name) + ".json");
        ASSERT_TRUE(fs::exists(file)) << file;
        assets[std::string("templates/sfx/") + name] = ReadFile(file);
        // Templates are asked for without the "templates/" prefix under which the asset was
        // stored.
        Node* node = engine::Instantiate(std::string("sfx/") + name, owner);
        ASSERT_NE(node, nullptr) << name;
        auto* system = node->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(system, nullptr) << name;
        const float seconds = EffectCtrl::CalculatePSTime(system);
        EXPECT_GT(seconds, 0.1f) << name;
        EXPECT_LT(seconds, 3.f) << name;
        // The trail is the one effect allowed to loop. Turning the name into a string makes this a
        // comparison of text and not of pointers.
        if (std::string(name) != E_EasyPollType::Particle_Trail) {
            EXPECT_FALSE(system->looping) << name << " would never return to its pool";
        }
        system->Play();
        Frames(3);
        size_t particles = 0;
        // Particles are added up over the whole effect, as a system may leave the visible part to
        // its children.
        for (auto* each : node->GetComponentsInChildren<engine::ParticleSystem>())
            particles += each->ParticleCount();
        EXPECT_GT(particles, 0u) << name << " shows nothing";
        ++count;
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(engine::Problems::All().empty()) << engine::Problems::All().front();
    // The total guards the list above: adding or dropping a name there means changing this number
    // too.
    EXPECT_EQ(count, 18);
}

// Needs no scene, since it only looks at files. The names are listed by hand, so a new sound has
// to be added here to be covered.
TEST(SoundRecipesTest, EverySoundNameHasItsRecipe) {
    const fs::path sounds = SourceDir() / "assets" / "sounds";
    const char* effects[] = {E_AudioType::Flyitem,
                             E_AudioType::Click,
                             E_AudioType::BombCross,
                             E_AudioType::BombLine,
                             E_AudioType::FruitDie,
                             E_AudioType::JuiceUp,
                             E_AudioType::OverHeart,
                             E_AudioType::OverLight,
                             E_AudioType::LightFly,
                             E_AudioType::PassLv,
                             E_AudioType::PopUp,
                             E_AudioType::PropBombCircle,
                             E_AudioType::PropBombCircleBomb,
                             E_AudioType::PropKnife,
                             E_AudioType::PropPosition,
                             E_AudioType::PropRainbow,
                             E_AudioType::StarOk,
                             E_AudioType::SynthesisBomb,
                             E_AudioType::CoinFly,
                             E_AudioType::Fragmenttation,
                             E_AudioType::IceBroken,
                             E_AudioType::JuicerBroken,
                             E_AudioType::BoxOpen,
                             E_AudioType::sound_common_sfx_gem,
                             E_AudioType::sound_common_sfx_error};
    for (const char* name : effects)
        EXPECT_TRUE(fs::exists(sounds / "se" / (std::string(name) + ".json"))) << name;
    // Music is checked by content as well. A missing file reads as empty text and so fails the
    // same check.
    for (const char* name : {E_AudioType::BGM_GAME, E_AudioType::BGM_HOME}) {
        const std::string text = ReadFile(sounds / "bgm" / (std::string(name) + ".json"));
        EXPECT_NE(text.find("\"tune\""), std::string::npos) << name << " must be a tune";
    }
}

}  // namespace
