/*
 * Exercises four kinds of single instance and a dictionary that is stored as two lists. The plain
 * singleton lives until it is destroyed or the engine ends, the behaviour one sits on a node and
 * survives scene loads, the scene one ends with its scene, and the asset one is read from a JSON
 * file. They are created on first access, so a test destroys an instance to make the next access
 * build or read it anew. Weak references are used where an object is expected to be gone.
 */
#include "utils/singleton.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/scene_fixture.h"
#include "engine/scene/scene_loader.h"
#include "utils/serializable_dictionary.h"

namespace KluvUtils {
namespace {

using engine::Node;

struct Counter : Singleton<Counter> {
    int value = 0;
};

class Speaker : public SingletonBehaviour<Speaker> {
public:
    // Counts the wake calls, so a test can tell that an instance was woken exactly once.
    int wakes = 0;
    void Wake() override { ++wakes; }
};

struct Tuning {
    int speed = 1;
    std::string label = "default";
    static void Describe(engine::TypeInfo<Tuning>& type) {
        type.Field("speed", &Tuning::speed).Field("label", &Tuning::label);
    }
};

class Board : public SceneBehaviour<Board> {};

class SingletonTest : public engine::SceneTest {
protected:
    // The registered names are the keys by which scene JSON refers to components, such as
    // "Speaker" in the scene text below.
    SingletonTest() {
        engine::TypeRegistry::Register<Speaker>("Speaker");
        engine::TypeRegistry::Register<Board>("Board");
        engine::TypeRegistry::Register<Tuning>("Tuning");
    }
};

TEST_F(SingletonTest, PlainSingletonIsOneObjectUntilDestroyedOrTheEngineEnds) {
    Counter::I().value = 5;
    EXPECT_EQ(&Counter::Instance(), &Counter::I());
    Counter::Destroy();
    // The 5 is gone because this access builds a new object with its default value.
    EXPECT_EQ(Counter::I().value, 0);
    Counter::I().value = 9;
    engine.reset();  // process-long state ends with the engine
    EXPECT_FALSE(Counter::Exists());
}

TEST_F(SingletonTest, SceneObjectSingletonAdoptsItsNodeSurvivesLoadsAndComesBackAfterDestroy) {
    assets["scenes/First"] = R"({"nodes": [{"name": "[Speaker]", "Speaker": {}}, {"name": "other"}]})";
    assets["scenes/Second"] = R"({"nodes": [{"name": "fresh"}]})";
    ASSERT_TRUE(engine->Scenes().LoadScene("First"));
    Frames();
    Node* placed = engine->Scenes().FindNode("[Speaker]");
    // The component placed by the scene is adopted and no second one is made, which the count of 1
    // below confirms.
    EXPECT_EQ(&Speaker::Instance(), placed->GetComponent<Speaker>());
    EXPECT_EQ(engine->Scenes().FindObjectsOfType<Speaker>().size(), 1u);
    ASSERT_TRUE(engine->Scenes().LoadScene("Second"));
    Frames();
    // The second scene has no such node, so finding the same pointer shows that the first one was
    // carried over the load.
    EXPECT_EQ(engine->Scenes().FindNode("[Speaker]"), placed);
    engine::DestroyImmediate(placed);
    Speaker& fresh = Speaker::Instance();
    EXPECT_TRUE(fresh.IsAlive());
    EXPECT_EQ(fresh.wakes, 1);  // woke before Instance returned
    // The reference empties when the node is destroyed, so it can still be tested after the
    // shutdown, where a raw pointer would dangle.
    engine::Ref<Node> node(fresh.GetNode());
    engine->Shutdown();
    EXPECT_FALSE(node);
}

TEST_F(SingletonTest, InactiveNodeOfTheNameIsNotFoundAndANodeWithoutTheComponentGetsIt) {
    Node* hidden = Node::Create("[Speaker]");
    // An inactive node is passed over although its name matches, so the access has to make another
    // one.
    hidden->SetActive(false);
    EXPECT_NE(Speaker::Instance().GetNode(), hidden);
    // Both nodes must go before the next step, or the live instance would be returned and the bare
    // node never looked for.
    engine::DestroyImmediate(Speaker::Instance().GetNode());
    engine::DestroyImmediate(hidden);
    Node* bare = Node::Create("[Speaker]");
    EXPECT_EQ(Speaker::Instance().GetNode(), bare);
}

TEST_F(SingletonTest, AssetPrefersTheAndroidVariantAndFallsBackToDefaults) {
    // The process id in the name keeps test runs at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("tj-asset-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "config");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(dir / "config/Tuning.json") << R"({"speed": 2, "label": "plain"})";
    std::ofstream(dir / "config/Tuning_Android.json") << R"({"speed": 3})";
    {
        engine::Resources resources({dir});
        EXPECT_EQ(SingletonAsset<Tuning>::GetPath(), "config/Tuning");
        EXPECT_EQ(SingletonAsset<Tuning>::Instance().speed, 3);
        // The variant replaces the plain file and is not merged with it: its missing label comes
        // from the default and not from "plain".
        EXPECT_EQ(SingletonAsset<Tuning>::Instance().label, "default");
        // The instance is cached, so it has to be dropped before a change on disk can show. After
        // the variant is gone the plain file is read, and after both are gone the defaults apply.
        SingletonAsset<Tuning>::Destroy();
        std::filesystem::remove(dir / "config/Tuning_Android.json");
        EXPECT_EQ(SingletonAsset<Tuning>::Instance().label, "plain");
        SingletonAsset<Tuning>::Destroy();
        std::filesystem::remove_all(dir);
        EXPECT_EQ(SingletonAsset<Tuning>::Instance().speed, 1);
    }
}

TEST_F(SingletonTest, SceneBehaviourEndsWithItsScene) {
    assets["scenes/Next"] = R"({"nodes": []})";
    // Held weakly: a new board may well be made at the address the old one freed.
    const engine::Ref<Board> first(&Board::Instance());
    EXPECT_EQ(first.Get()->GetNode()->Name(), "[Board]");
    ASSERT_TRUE(engine->Scenes().LoadScene("Next"));
    Frames();
    EXPECT_EQ(first.Get(), nullptr) << "the first board ended with its scene";
    // The next access makes a new board on a node of the same name in the new scene.
    const engine::Ref<Board> second(&Board::Instance());
    EXPECT_NE(second.Get(), nullptr);
    EXPECT_EQ(second.Get()->GetNode()->Name(), "[Board]");
}

struct Saved {
    SerializableDictionary<std::string, int> SaveList;
    static void Describe(engine::TypeInfo<Saved>& type) { type.Field("SaveList", &Saved::SaveList); }
};

TEST(SerializableDictionaryTest, StoredAsTwoListsPairedUpToTheShorterFirstKeyHolding) {
    Saved saved;
    ASSERT_TRUE(engine::FromJson(
        nlohmann::ordered_json::parse(R"({"SaveList": {"keys": ["a", "b", "a"], "values": [1]}})"), saved));
    // Only the first key has a value to pair with, so "b" and the second "a" are dropped.
    EXPECT_EQ(saved.SaveList.Count(), 1u);
    EXPECT_EQ(saved.SaveList["a"], 1);
    EXPECT_EQ(engine::ToJson(saved).dump(), R"({"SaveList":{"keys":["a"],"values":[1]}})");
    ASSERT_TRUE(engine::FromJson(
        nlohmann::ordered_json::parse(R"({"SaveList": {"keys": ["x", "y", "x"], "values": [1, 2, 3]}})"),
        saved));
    EXPECT_EQ(saved.SaveList["x"], 1);  // of a repeated key the first holds
    saved.SaveList["z"] = 7;
    EXPECT_EQ(saved.SaveList.ToDictionary().count("z"), 0u);  // the lists as last read
    // Writing uses the current entries: the new "z" is included, while the repeated "x" and its
    // value 3 do not come back.
    EXPECT_EQ(engine::ToJson(saved).dump(), R"({"SaveList":{"keys":["x","y","z"],"values":[1,2,7]}})");
    Saved empty;
    EXPECT_EQ(engine::ToJson(empty).dump(), R"({"SaveList":{"keys":[],"values":[]}})");
}

}  // namespace
}  // namespace KluvUtils
