/*
 * Checks the components that turn an index, a frame name or elapsed time into what a node shows:
 * active children, a sprite, a colour or an atlas frame. Each test builds a small node tree, adds
 * the component, sets its public fields directly, then calls a setter or steps frames and reads
 * the result back from the node, image or renderer. Out-of-range input is fed in on purpose,
 * because the stored index and the visible result do not always follow the same rule.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/image.h"
#include "ui_kit/switch/atlas_frame.h"
#include "ui_kit/switch/index_components.h"
#include "ui_kit/switch/switch_components.h"
#include "ui_kit/switch/ui_frame_animate.h"
#include "ui_kit/switch/ui_switch_child.h"

namespace KluvUI {
namespace {

using KluvBehaviour::BhvAtlasAnimate;
using KluvBehaviour::BhvAtlasFrame;
using KluvBehaviour::BhvTextureIndex;

using engine::Node;

class SwitchersTest : public engine::SceneTest {
protected:
    // gtest builds a new fixture for each test, so this runs before every test body and has to
    // tolerate being repeated within one process.
    SwitchersTest() { RegisterUiKitSwitchComponents(); }

    // The children exist before the component is added, so it never meets a half-built row;
    // `children` may be 0.
    UISwitchChild* Row(int children) {
        Node* row = Node::Create("row");
        for (int i = 0; i < children; ++i) Node::Create("c" + std::to_string(i), row);
        return row->AddComponent<UISwitchChild>();
    }
    // One character per child in sibling order, so "00011" means that only the last two of five
    // are active.
    static std::string Pattern(const UISwitchChild* sw) {
        std::string out;
        for (Node* child : sw->GetNode()->Children()) out += child->ActiveSelf() ? '1' : '0';
        return out;
    }
    // `frames` is just the inside of the JSON "frames" object. Sprites get the sheet's name as a
    // prefix: frame "12" of fruit.json becomes "fruit/12". A parse failure is reported with the
    // parser's message, but the null atlas is still returned.
    std::shared_ptr<engine::SpriteAtlas> Atlas(const std::string& frames) {
        std::string error;
        auto atlas = engine::SpriteAtlas::Parse(
            R"({"image": "f.png", "width": 64, "height": 64, "frames": {)" + frames + "}}", "fruit.json",
            nullptr, &error);
        EXPECT_TRUE(atlas) << error;
        return atlas;
    }
};

TEST_F(SwitchersTest, SwitchChildClampsPerModeAndWritesEveryChild) {
    struct Case {
        UISwitchChild::MODE mode;
        bool reverse;
        int asked, stored;
        const char* pattern;
    };
    using M = UISwitchChild::MODE;
    // The upper limit depends on the mode: a count may equal the number of children (7 of 5 is
    // stored as 5), while a selection stops at the last child (9 becomes 4). Reversing changes
    // which children light up, not the stored index: SELECT_ONE with 0 reversed stores 0 and shows
    // the last child.
    for (auto c : {Case{M::DISPLAY_COUNT, false, 5, 5, "11111"}, Case{M::DISPLAY_COUNT, false, 7, 5, "11111"},
                   Case{M::DISPLAY_COUNT, false, -1, 0, "00000"}, Case{M::DISPLAY_COUNT, true, 2, 2, "00011"},
                   Case{M::SELECT_ONE, false, 9, 4, "00001"}, Case{M::SELECT_ONE, true, 0, 0, "00001"},
                   Case{M::HIDE_COUNT, false, 2, 2, "00111"}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.asked));
        UISwitchChild* sw = Row(5);
        sw->mode = c.mode;
        sw->isReverse = c.reverse;
        sw->SetIndex(c.asked);
        EXPECT_EQ(sw->Index(), c.stored);
        EXPECT_EQ(Pattern(sw), c.pattern);
    }
    // With no children there is no valid selection, so the index falls to 0, the current child is
    // null and a position lookup gives zero.
    UISwitchChild* empty = Row(0);
    empty->SetIndex(3);
    EXPECT_EQ(empty->Index(), 0);
    EXPECT_EQ(empty->GetCurrentChild(), nullptr);
    EXPECT_EQ(empty->GetChildPosition(2), glm::vec3(0));
}

TEST_F(SwitchersTest, SwitchActionsReachOnlyChildrenThatCanShowThem) {
    UISwitchChild* sw = Row(3);
    // Only child 1 has a UIFrameIndex. It is handed frame 1 while it is the selected child and
    // frame 0 when the selection moves to child 0; activity is not touched by this action.
    sw->action = UISwitchChild::ACTION::FRAME_INDEX;
    auto* frame = sw->GetNode()->GetChild(1)->AddComponent<UIFrameIndex>();
    frame->sprites = {"ui/off", "ui/on"};
    sw->SetIndex(1);
    EXPECT_EQ(frame->Index(), 1);
    EXPECT_EQ(Pattern(sw), "111") << "children without the component are left alone";
    sw->SetIndex(0);
    EXPECT_EQ(frame->Index(), 0);

    sw->action = UISwitchChild::ACTION::SCALE_ZERO;
    sw->mode = UISwitchChild::MODE::DISPLAY_COUNT;
    // A count of 2 leaves children 0 and 1 at scale 1 and shrinks child 2 to 0, so the current
    // child is at count - 1.
    sw->SetIndex(2);
    EXPECT_EQ(sw->GetNode()->GetChild(1)->LocalScale(), glm::vec3(1));
    EXPECT_EQ(sw->GetNode()->GetChild(2)->LocalScale(), glm::vec3(0));
    EXPECT_EQ(sw->GetCurrentChild(), sw->GetNode()->GetChild(1))
        << "a count's current child is the last one on";
}

TEST_F(SwitchersTest, FrameIndexSkipsEmptyEntriesButStoresTheIndex) {
    Node* node = Node::Create("icon");
    node->EnsureRect();
    auto* image = node->AddComponent<engine::UiImage>();
    auto* frame = node->AddComponent<UIFrameIndex>();
    frame->sprites = {"ui/a", "", "ui/c"};
    frame->lockedSize = true;
    frame->SetIndex(0);
    EXPECT_EQ(image->SpriteName(), "ui/a");
    // Entry 1 is empty, so the image keeps "ui/a" although the index moves on; the index alone
    // does not tell which sprite is visible.
    frame->SetIndex(1);
    EXPECT_EQ(image->SpriteName(), "ui/a");
    EXPECT_EQ(frame->Index(), 1);
    frame->SetIndex(8);
    EXPECT_EQ(image->SpriteName(), "ui/c");
    EXPECT_EQ(frame->Index(), 2);
    // Emptying the list resets the index on the next call but leaves the last sprite showing.
    frame->sprites.clear();
    frame->SetIndex(5);
    EXPECT_EQ(frame->Index(), 0);
    EXPECT_EQ(image->SpriteName(), "ui/c");
}

TEST_F(SwitchersTest, ColourIndexColoursGraphicsOrRaisesItsEvent) {
    Node* node = Node::Create("tint");
    node->EnsureRect();
    auto* image = node->AddComponent<engine::UiImage>();
    auto* colour = node->AddComponent<UIColorIndex>();
    colour->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    // 4 is clamped to the last entry, green, which goes straight to the image on the same node.
    colour->SetIndex(4);
    EXPECT_EQ(image->Color(), glm::vec4(0, 1, 0, 1));
    colour->type = UIColorIndex::TYPE::Event;
    // Starts as transparent black, so the red seen later can only have come through the event.
    glm::vec4 heard(0);
    colour->colorEvent.AddListener([&](glm::vec4 c) { heard = c; });
    colour->SetIndex(0);
    EXPECT_EQ(heard, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(colour->curColor, heard);
    EXPECT_EQ(colour->GetColor(-3), glm::vec4(1, 0, 0, 1));
    colour->colors.clear();
    EXPECT_EQ(colour->GetColor(1), glm::vec4(1)) << "an empty list gives white";
}

TEST_F(SwitchersTest, TextureIndexChangesEveryRendererSharingTheMaterial) {
    Node* root = Node::Create("board");
    auto make = [&](const char* name, const char* material) {
        auto* r = Node::Create(name, root)->AddComponent<engine::SpriteRenderer>();
        r->SetMaterialName(material);
        return r;
    };
    // The switching component sits on "a" alone; "b" follows because its material name is also
    // "sea", and "c" does not because its name differs.
    auto* own = make("a", "sea");
    auto* same = make("b", "sea");
    auto* other = make("c", "sky");
    auto* swap = own->GetNode()->AddComponent<BhvTextureIndex>();
    swap->textures = {"bg/day", "bg/night"};
    swap->SetIndex(1);
    EXPECT_EQ(own->SpriteName(), "bg/night");
    EXPECT_EQ(same->SpriteName(), "bg/night");
    EXPECT_EQ(other->SpriteName(), "");
}

TEST_F(SwitchersTest, AtlasFrameBuildsNamesFromTheTemplateAndFallsBack) {
    auto atlas = Atlas(R"("12": {"x": 0, "y": 0, "w": 8, "h": 8}, "f3": {"x": 8, "y": 0, "w": 8, "h": 8})");
    Node* node = Node::Create("fruit");
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    auto* frame = node->AddComponent<BhvAtlasFrame>();
    frame->SetAtlas(atlas);
    frame->SetIndex(12);
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetSprite()->name, "fruit/12");
    EXPECT_EQ(frame->FrameName(), "12");
    // The index is capped before the name is built: 12 becomes 5, and the atlas has no frame "5".
    frame->indexMax = 5;
    frame->SetIndex(12);
    EXPECT_EQ(frame->Index(), 5);
    EXPECT_EQ(renderer->GetSprite(), nullptr) << "no frame and no default clears the renderer";
    frame->defaultSprite = "fruit/missing";
    // The star is replaced by the index, so 3 gives "f3", which exists, and 4 gives "f4", which
    // does not and brings in the default.
    frame->atlasNameTemplate = "f*";
    frame->SetIndex(3);
    EXPECT_EQ(renderer->GetSprite()->name, "fruit/f3");
    frame->SetIndex(4);
    EXPECT_EQ(renderer->SpriteName(), "fruit/missing");
    frame->SetFrameName("nothing");
    EXPECT_EQ(frame->Index(), 0) << "the default shown for a missing name resets the index";
    EXPECT_EQ(frame->FrameName(), "nothing");
    // Building a name neither applies indexMax, still 5 here, nor asks whether the atlas has the
    // frame.
    EXPECT_EQ(frame->GetNameFromTemplate(7), "f7");
}

TEST_F(SwitchersTest, AtlasClipStepsOncePerFrameTimeAndStopsOnItsLastFrame) {
    auto atlas = Atlas(R"("a": {"x": 0, "y": 0, "w": 8, "h": 8}, "b": {"x": 8, "y": 0, "w": 8, "h": 8},
        "c": {"x": 16, "y": 0, "w": 8, "h": 8}, "d": {"x": 24, "y": 0, "w": 8, "h": 8})");
    Node* node = Node::Create("blink");
    node->AddComponent<engine::SpriteRenderer>();
    auto* clip = node->AddComponent<BhvAtlasAnimate>();
    clip->SetAtlas(atlas);
    // 0.4 is the length of the whole clip, so its four frames take 0.1 s each.
    clip->AddAnimation("pop", {"a", "b", "c", "d"}, 0.4f, false);
    clip->AddAnimation("pop", {"x"}, 1, true);  // refused: the key is taken
    EXPECT_EQ(clip->animateDic.at("pop").frames.size(), 4u);
    clip->Play("none", 1);
    EXPECT_FALSE(clip->isPlaying);
    clip->Play("pop", 1);
    EXPECT_EQ(clip->FrameName(), "a");
    std::string seen = "a";
    // Thirty frames are about 0.5 s, longer than the clip, so a clip that wrapped round would add
    // another "a".
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // Frame names are single letters here, so recording only changes spells out the order of
        // the frames.
        if (clip->FrameName() != std::string(1, seen.back())) seen += clip->FrameName();
        // Seven frames have run by now, about 0.117 s: past the first step and well before the
        // second.
        if (i == 6) EXPECT_EQ(clip->FrameName(), "b") << "0.1 s a frame";
    }
    EXPECT_EQ(seen, "abcd");
    EXPECT_FALSE(clip->isPlaying);
    EXPECT_EQ(clip->FrameName(), "d");
}

TEST_F(SwitchersTest, SpriteClipMovesOneSpriteAFrameEvenAfterALongFrame) {
    Node* node = Node::Create("anim");
    node->EnsureRect();
    auto* image = node->AddComponent<engine::UiImage>();
    auto* anim = node->AddComponent<UIFrameAnimate>();
    anim->aniDataList = {{"idle", {"ui/i0", "ui/i1", "ui/i2"}, 0.1f, true},
                         {"run", {"ui/r0", "ui/r1"}, 0.1f, true}};
    Frames(3);
    EXPECT_EQ(image->SpriteName(), "") << "nothing plays before a clip is chosen";
    anim->SetAnimation("idle");  // names the clip already at the index: only the name is stored
    EXPECT_EQ(image->SpriteName(), "");
    anim->SetAnimation(0);
    EXPECT_EQ(image->SpriteName(), "ui/i0");
    // The clock and the engine are moved by the same amount by hand, in place of the fixture's
    // regular steps.
    clock.Advance(0.3);
    engine->Frame(0.3, false);  // a lag frame three sprites long
    EXPECT_EQ(image->SpriteName(), "ui/i1");
    // The 0.2 s left over from the long frame is dropped, not carried into the next step, so six
    // normal frames are needed to reach the third sprite.
    EXPECT_EQ(anim->timer, 0.f);
    Frames(6);
    EXPECT_EQ(image->SpriteName(), "ui/i2");
    // "run" has only two sprites, so a counter of 2 wraps to its first.
    anim->SetAnimation("run");  // counter 2 goes on in the new clip
    EXPECT_EQ(image->SpriteName(), "ui/r0");
    EXPECT_EQ(anim->AniName(), "run");
}

}  // namespace
}  // namespace KluvUI
