/*
 * Connects the board's scene nodes and events to the level code, holding no level state of its
 * own. Waking publishes the board's nodes in the node registry, where the controllers look them
 * up. While the component is enabled, taps on fruit and props arrive as global events and are
 * handed on, and each frame drives the bomb-phase and obstacle-group checks.
 */
#include "level/game.h"

#include "app/node_record_ctrl.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/engine.h"
#include "level/game_ctrl.h"
#include "level/prop_play.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

// The strings are the keys used in the component's scene data, so they must stay in step with the
// layouts.
void Game::Describe(engine::TypeInfo<Game>& type) {
    type.Field("cupRoot", &Game::cupRoot)
        .Field("themeRoot", &Game::themeRoot)
        .Field("bgRoot", &Game::bgRoot)
        .Field("fruitMask", &Game::fruitMask)
        .Field("trsTable", &Game::trsTable)
        .Field("customerRoot", &Game::customerRoot)
        .Field("bhvAtlasFrameRole", &Game::bhvAtlasFrameRole)
        .Field("roleFrameIndex", &Game::roleFrameIndex);
}

void Game::Wake() {
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    nodes.cupRoot = cupRoot;
    nodes.themeBgRoot = bgRoot;
    nodes.themeRoot = themeRoot;
    nodes.fruitMask = fruitMask;
    nodes.trsTable = trsTable;
    // The board is scaled to the screen; its effects must scale with it.
    for (engine::ParticleSystem* system : GetNode()->GetComponentsInChildren<engine::ParticleSystem>(true))
        system->scalingMode = engine::ScalingMode::Hierarchy;
}

void Game::OnEnable() {
    KluvEvents::GlobalEvent::AddListener(KluvEvents::GlobalEvents::SpriteClick_FruitItem, this,
                                         &Game::OnFruitClick);
    KluvEvents::GlobalEvent::AddListener(KluvEvents::GlobalEvents::SpriteClick_PropItem, this,
                                         &Game::OnPropClick);
}

// Must mirror OnEnable pair for pair, with the same event, object and method, or taps would still
// be sent to a disabled board.
void Game::OnDisable() {
    KluvEvents::GlobalEvent::RemoveListener(KluvEvents::GlobalEvents::SpriteClick_FruitItem, this,
                                            &Game::OnFruitClick);
    KluvEvents::GlobalEvent::RemoveListener(KluvEvents::GlobalEvents::SpriteClick_PropItem, this,
                                            &Game::OnPropClick);
}

void Game::Update() {
    if (PropPlay::isBombState)
        PropPlay::CheckPassLv(static_cast<float>(engine::Engine::Current().GetTime().deltaTime));
    // A big prop's act moves fruit about; the groups are judged once it is over.
    if (!GameCtrl::I().IsBlockClickUIItem) GameCtrl::I().CheckBarrierGroupBrokenInterval();
}

void Game::OnPropClick(engine::Node* prop) { PropPlay::HandleClick_propItem(this, prop); }

// Passes itself along as the host on which the controller starts the collection routine.
void Game::OnFruitClick(engine::Node* fruit) { GameCtrl::I().HandleClick_fruitItem(this, fruit); }
