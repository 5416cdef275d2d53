#pragma once
// A canvas fly-to that draws its copies from the BhvEasyPool on its node and lets them vanish at
// the landing point without shrinking. One count of copies in flight per emitter: a second
// emission starts the count afresh.
#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "ui_kit/fly/fly_item.h"
#include "utils/pool_easy.h"

namespace KluvUI {

class UIImageFlyTo : public FlyLauncher {
public:
    static constexpr std::string_view kTypeName = "UIImageFlyTo";

    /// The pool on the same node, found on wake.
    engine::Ref<KluvBehaviour::BhvEasyPool> bhvEasyPool;
    std::function<void()> onAllActEnd;
    int _flyNum = 0;

    static void Describe(engine::TypeInfo<UIImageFlyTo>& type);

    void Wake() override;

protected:
    engine::Node* TakeCopy() override;
    void ShapeShot(FlyShot& shot) const override;
    void EmissionStarted(int count) override { _flyNum = count; }
    void CopyMissed(int) override { --_flyNum; }
    void CopyEnded(engine::Node* copy, glm::vec3 scale, int left) override;
};

}  // namespace KluvUI
