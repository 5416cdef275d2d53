// The spare flying-bomb throw: where it starts, how long it takes, and that it gives back only the
// take it threw.
#include <gtest/gtest.h>

#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "engine/ui/canvas.h"
#include "level/action_bomb.h"
#include "level/level_fixture.h"

namespace {

class ActionBombTest : public LevelTest {
protected:
    ActionBombTest() {
        assets["templates/test/circlePool"] = R"({"name": "Pools", "EasyPoolMgr": {}, "children": [
            {"name": "PropItemBombCircle", "BhvEasyPool": {"initCacheSize": 1}, "children": [{"name": "bomb"}]}]})";
        EXPECT_NE(engine::Instantiate("test/circlePool"), nullptr);
    }
    size_t Stored() const {
        return EasyPoolMgr::I->FindPool(E_EasyPollType::PropItemBombCircle)->stack.size();
    }
};

TEST_F(ActionBombTest, StartsBeyondATopCornerAndTakesItsDistanceAtOneThousandAPixelSecond) {
    const glm::vec2 screen{1080, 1920};
    EXPECT_EQ(BombThrow::StartFor(0.3f, screen), glm::vec3(-150, 1920, 0));
    EXPECT_EQ(BombThrow::StartFor(0.f, screen), glm::vec3(1230, 1920, 0));

    engine::Node* bomb = EasyPoolMgr::I->GetTarget(E_EasyPollType::PropItemBombCircle);
    ASSERT_NE(bomb, nullptr);
    const size_t stored = Stored();
    const glm::vec3 aim{300, 400, 0};
    const float t = BombThrow::ActionBomb(bomb, aim);
    const glm::vec3 start = BombThrow::StartFor(1.f, engine::Canvas::ScreenSize());
    const float flight = glm::distance(start, aim) / 1000.f;
    // Which corner depends on the draw; either way the answer is the flight plus 0.15 s.
    const float other = glm::distance(BombThrow::StartFor(0.f, engine::Canvas::ScreenSize()), aim) / 1000.f;
    EXPECT_TRUE(std::abs(t - (flight + 0.15f)) < 1e-4f || std::abs(t - (other + 0.15f)) < 1e-4f) << t;
    EXPECT_EQ(bomb->LocalScale(), glm::vec3(3.f));
    for (int i = 0; i < int((t + 0.1f) * 60); ++i) Frames();
    EXPECT_EQ(Stored(), stored + 1);
    EXPECT_FALSE(bomb->ActiveSelf());
}

TEST_F(ActionBombTest, AThrowLeavesALaterTakeOfItsNodeAlone) {
    engine::Node* bomb = EasyPoolMgr::I->GetTarget(E_EasyPollType::PropItemBombCircle);
    const float t = BombThrow::ActionBomb(bomb, {0, 0, 0});
    Frames(2);
    // The level ends early: the node goes back and is taken again for something else.
    EasyPoolMgr::I->PutTarget(E_EasyPollType::PropItemBombCircle, bomb);
    ASSERT_EQ(EasyPoolMgr::I->GetTarget(E_EasyPollType::PropItemBombCircle), bomb);
    for (int i = 0; i < int((t + 0.1f) * 60); ++i) Frames();
    EXPECT_TRUE(bomb->ActiveSelf()) << "the old throw must not store the new take";
}

}  // namespace
