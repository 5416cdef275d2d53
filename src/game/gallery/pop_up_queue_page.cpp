/*
 * Combines windows opened in turn through the shared PopUpManager queue with a list, cloned from
 * one hidden row, that scrolls to a picked index. Start moves the windows under the window
 * manager, hooks up the buttons and fills the list before the first Pick colours it. Update then
 * calls the queue's Check each frame and refreshes the status line. Queue entries are matched to
 * this page by window name, both for counting them and for removing them in OnDestroy.
 */
#include "game/gallery/pop_up_queue_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "app/pop_up_manager.h"
#include "app/ui_manager.h"
#include "engine/scene/object.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/image.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "ui_kit/windows/sv_ctrl.h"

namespace game {
namespace {
constexpr std::array<const char*, 10> kJuices = {"Strawberry", "Lemon",  "Kiwi",   "Blueberry", "Orange",
                                                 "Grape",      "Cherry", "Banana", "Peach",     "Watermelon"};
constexpr float kGlideSeconds = 0.4f;

// Empty references are skipped, so an entry whose window is gone matches nothing.
bool Queued(const std::vector<engine::Ref<engine::Node>>& windows, const std::string& name) {
    return std::any_of(windows.begin(), windows.end(), [&](const engine::Ref<engine::Node>& window) {
        return window && window->Name() == name;
    });
}
}  // namespace

void PopUpQueuePage::Describe(engine::TypeInfo<PopUpQueuePage>& type) {
    type.Field("push", &PopUpQueuePage::push)
        .Field("status", &PopUpQueuePage::status)
        .Field("windows", &PopUpQueuePage::windows)
        .Field("list", &PopUpQueuePage::list)
        .Field("row", &PopUpQueuePage::row)
        .Field("less", &PopUpQueuePage::less)
        .Field("more", &PopUpQueuePage::more)
        .Field("show", &PopUpQueuePage::show)
        .Field("pick", &PopUpQueuePage::pick);
}

void PopUpQueuePage::Start() {
    // The queue finds its windows among the window manager's children, so they move there for
    // as long as the page shows.
    UIManager* manager = UIManager::Instance();
    for (const engine::Ref<engine::Node>& window : windows) {
        engine::Node* node = window.Get();
        if (!node) continue;
        if (manager) node->SetParent(manager->GetNode(), false);
        if (engine::Node* close = node->Find("window/close"))
            if (auto* button = close->GetComponent<engine::Button>())
                button->onClick.AddListener([window] {
                    // The listener keeps a reference and looks the window up at each click, so one
                    // that is gone by then is passed over.
                    if (engine::Node* shown = window.Get())
                        if (auto* pop = shown->GetComponent<KluvUI::UIPopAnimate>()) pop->PopEnd();
                });
    }
    if (engine::Button* button = push.Get()) button->onClick.AddListener([this] { QueueWindows(); });
    if (engine::Button* button = less.Get()) button->onClick.AddListener([this] { Pick(picked_ - 1); });
    if (engine::Button* button = more.Get()) button->onClick.AddListener([this] { Pick(picked_ + 1); });
    if (engine::Button* button = show.Get()) button->onClick.AddListener([this] { ShowRow(picked_); });
    FillList();
    // Row index 30 / 2 = 15, shown as "No. 16". This has to follow FillList, because Pick colours
    // the rows found in rows_.
    Pick(kRows / 2);
    RefreshStatus();
}

void PopUpQueuePage::Update() {
    // Runs before the status is read, so the text reflects what the queue did this frame.
    PopUpManager::I().Check();
    RefreshStatus();
}

void PopUpQueuePage::OnDestroy() {
    // The windows live with the window manager now; they go with the page, and so do their turns.
    auto& queue = PopUpManager::I().queue;
    // Done while the windows still exist, since Queued compares their names. Entries under other
    // names stay in the shared queue.
    std::erase_if(queue, [this](const auto& pair) { return Queued(windows, pair.second); });
    for (const engine::Ref<engine::Node>& window : windows)
        if (engine::Node* node = window.Get()) engine::Destroy(node);
}

void PopUpQueuePage::QueueWindows() {
    for (const engine::Ref<engine::Node>& window : windows) {
        if (!window) continue;
        PopUpManager::I().Push(
            [window] {
                // The turn may come long after the push, so the window is looked up again here and
                // a missing one opens nothing.
                engine::Node* node = window.Get();
                if (!node) return;
                node->SetActive(true);
                node->SetAsLastSibling();
                if (auto* pop = node->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
            },
            window->Name());
    }
    RefreshStatus();
}

void PopUpQueuePage::FillList() {
    engine::Node* pattern = row.Get();
    // The copies are placed under the pattern's own parent, so a pattern without one fills
    // nothing.
    if (!pattern || !pattern->Parent()) return;
    for (int i = 0; i < kRows; ++i) {
        engine::Node* made = engine::Clone(pattern, pattern->Parent());
        made->SetName(fmt::format("row{}", i + 1));
        made->SetActive(true);
        // The number counts from 1 and the juice names repeat every ten rows: i = 12 gives number
        // 13 and name 12 % 10 = 2, "Kiwi".
        if (engine::Node* label = made->Find("label"))
            if (auto* text = label->GetComponent<engine::TextLabel>())
                text->SetText(
                    fmt::format("No. {}  {} juice", i + 1, kJuices[static_cast<size_t>(i) % kJuices.size()]));
        rows_.emplace_back(made);
    }
}

void PopUpQueuePage::Pick(int index) {
    // The arrows stop at the ends instead of wrapping: from 29 "more" asks for 30 and stays at 29,
    // and from 0 "less" asks for -1 and stays at 0.
    picked_ = std::clamp(index, 0, kRows - 1);
    if (engine::TextLabel* label = pick.Get()) label->SetText(fmt::format("No. {}", picked_ + 1));
    // Every row is coloured again, so the one picked before turns white without having to be
    // remembered.
    for (size_t i = 0; i < rows_.size(); ++i)
        if (engine::Node* cell = rows_[i].Get())
            if (auto* image = cell->GetComponent<engine::UiImage>())
                image->SetColor(static_cast<int>(i) == picked_ ? glm::vec4(1.f, 0.85f, 0.45f, 1.f)
                                                               : glm::vec4(1.f));
}

void PopUpQueuePage::ShowRow(int index) {
    engine::ScrollRect* view = list.Get();
    if (!view || index < 0 || index >= static_cast<int>(rows_.size()) || !rows_[static_cast<size_t>(index)])
        return;
    // Scrolling still under way would pull against the glide, so it is stopped before the starting
    // position is read.
    view->StopMovement();
    const float from = view->VerticalNormalizedPosition();
    const float to = SVCtrl::I().GetSVItemPosRate(rows_[static_cast<size_t>(index)].Get(), view).y;
    // The glide goes on after this method returns, so its steps go through a reference and do
    // nothing once the list is gone.
    engine::Ref<engine::ScrollRect> target(view);
    engine::tween::Virtual(from, to, kGlideSeconds,
                           [target](float y) {
                               if (engine::ScrollRect* shown = target.Get())
                                   shown->SetVerticalNormalizedPosition(y);
                           })
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(this);
}

void PopUpQueuePage::RefreshStatus() {
    engine::TextLabel* label = status.Get();
    if (!label) return;
    const char* showing = "none";
    // The loop does not stop at the first hit: with several windows active, the last in the list
    // is named.
    for (const engine::Ref<engine::Node>& window : windows)
        if (window && window->ActiveSelf()) showing = window->Name().c_str();
    size_t waiting = 0;
    // Counts queue entries, not windows, and leaves out those that other code put on the shared
    // queue.
    for (const auto& pair : PopUpManager::I().queue)
        if (Queued(windows, pair.second)) ++waiting;
    const std::string text = fmt::format("Waiting: {}   Showing: {}", waiting, showing);
    // This runs every frame, so the label is only touched when the text differs.
    if (label->Text() != text) label->SetText(text);
}

}  // namespace game
