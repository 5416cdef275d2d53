#pragma once
// The gallery's level map page: opens the map over the real player record with as many levels as
// the level table holds, lends the gallery's window manager the windows the map's side buttons
// open, and plays the level the map starts by loading the game scene.
#include <memory>
#include <string_view>

#include "app/ui_layer_collect.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "home/map/ui_map.h"

namespace game {

class LevelMapPage : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LevelMapPage";

    engine::Ref<UIMap> map;
    /// The layer holding the sign-in and task windows; the scene's manager searches it too while
    /// the page is open.
    engine::Ref<UILayerCollect> windowLayer;
    /// Where the map's toasts show while the page is open.
    engine::Ref<engine::Node> tipRoot;

    static void Describe(engine::TypeInfo<LevelMapPage>& type);

    /// Listener of "OnStartGame": the map has chosen the level; the game scene plays it.
    void StartLevel();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Ref<engine::Node> previousTipRoot_;
    std::shared_ptr<engine::SceneLoad> gameLoad_;
};

}  // namespace game
