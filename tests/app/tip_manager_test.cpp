/*
 * Follows one tip from request to return: a pool built by hand lends its only toast to the tip
 * manager, which shows it with the text under the recorded tip root until the toast gives itself
 * back.
 */
#include "app/tip_manager.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/text_label.h"
#include "ui_kit/tips/toast_tips.h"
#include "utils/pool_easy.h"

namespace {

using engine::Node;

using TipManagerTest = engine::SceneTest;

TEST_F(TipManagerTest, ATipTakesAToastFromItsPoolShowsTheTextUnderTheTipRootAndGoesBack) {
    engine::TypeRegistry::Register<MsgTip>("MsgTip");
    Node* pools = Node::Create("Pools");
    Node* holder = Node::Create("UIMsgTip", pools);
    Node* toast = Node::Create("toast", holder);
    toast->EnsureRect();
    auto* label = Node::Create("text", toast)->AddComponent<engine::TextLabel>();
    toast->AddComponent<MsgTip>()->txtInfo = label;
    // The toast waits in the pool inactive, so the later check that it is active shows that the
    // manager switched it on.
    toast->SetActive(false);
    holder->AddComponent<KluvBehaviour::BhvEasyPool>()->initCacheSize = 1;
    pools->AddComponent<EasyPoolMgr>();
    Node* tipRoot = Node::Create("TipRoot");
    tipRoot->EnsureRect();
    NodeRecordCtrl::I().TipRoot = tipRoot;

    App::TipManager().ShowMsg("Not enough coins");
    ASSERT_EQ(tipRoot->ChildCount(), 1u);
    Node* shown = tipRoot->GetChild(0);
    EXPECT_TRUE(shown->ActiveInHierarchy());
    EXPECT_EQ(shown->GetComponentInChildren<engine::TextLabel>()->Text(), "Not enough coins");
    Frames(60 * 4);  // the toast rises, fades and returns itself
    EXPECT_EQ(tipRoot->ChildCount(), 0u);
    EXPECT_FALSE(shown->ActiveSelf());

    // The record is shared, so clearing the root here also keeps later users from finding this
    // scene's node.
    NodeRecordCtrl::I().TipRoot.Reset();
    App::TipManager().ShowMsg("no root");  // nothing to show it under: nothing happens
    EXPECT_EQ(tipRoot->ChildCount(), 0u);
}

}  // namespace
