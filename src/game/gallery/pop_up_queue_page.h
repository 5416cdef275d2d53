#pragma once
// Drives the gallery's pop-up queue page: three small windows go on the queue and open one after
// another as each is closed, and a scroll list glides to the row picked with the arrows.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text_label.h"

namespace game {

class PopUpQueuePage : public engine::Component {
public:
    static constexpr int kRows = 30;

    engine::Ref<engine::Button> push;
    engine::Ref<engine::TextLabel> status;
    /// The queued windows; they stay with the window manager while the page shows.
    std::vector<engine::Ref<engine::Node>> windows;
    engine::Ref<engine::ScrollRect> list;
    /// The row the list is filled from; it stays hidden.
    engine::Ref<engine::Node> row;
    engine::Ref<engine::Button> less;
    engine::Ref<engine::Button> more;
    engine::Ref<engine::Button> show;
    engine::Ref<engine::TextLabel> pick;

    static void Describe(engine::TypeInfo<PopUpQueuePage>& type);

    /// Puts every window on the queue; they open as the queue gets to them.
    void QueueWindows();
    /// Scrolls the list so that the picked row (0-based) sits in the middle.
    void ShowRow(int index);
    int Picked() const { return picked_; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void FillList();
    void Pick(int index);
    void RefreshStatus();

    std::vector<engine::Ref<engine::Node>> rows_;
    int picked_ = 0;
};

}  // namespace game
