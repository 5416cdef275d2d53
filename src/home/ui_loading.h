#pragma once
// The loading screen of the first scene, and the start-up gate of the whole game: it starts the
// earning layer, builds the home scene in the background, and lets it open only once its own bar is
// full and the earning manager says the game may start. While the backend forbids the product the
// bar stands still and home never opens.
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

class UILoading : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UILoading";
    static constexpr const char* kHomeScene = "Home";
    /// Per cent a second: the bar fills in two seconds.
    static constexpr float kFillPerSecond = 50.f;

    /// The bar, a filled image.
    engine::Ref<engine::UiImage> uiBar;
    /// Per cent; the last step may take it past 100.
    float curProgressValue = 0.f;
    /// Set once home may open: nothing more happens after it.
    bool loadCompleted = false;
    /// The developers' console, shown only in debug builds.
    engine::Ref<engine::Node> logConsoleNode;

    /// The scene the gate opens onto: home, unless development asked for another one at start.
    static const std::string& NextScene();
    static void SetNextScene(std::string scene);

    /// The home scene's background load, held back until the gate opens.
    const std::shared_ptr<engine::SceneLoad>& Operation() const { return operation_; }

    static void Describe(engine::TypeInfo<UILoading>& type);

private:
    void Start() override;
    void Update() override;
    engine::Routine LoadHome();

    std::shared_ptr<engine::SceneLoad> operation_;
};
