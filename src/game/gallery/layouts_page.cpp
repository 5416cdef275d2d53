/*
 * Four buttons change two layouts, and each change ends in RefreshCounts, which reads the numbers
 * back from the layouts instead of keeping a tally. The circle grows by cloning a hidden cell and
 * shrinks by losing its last child, while the row is only told a new count. References are tested
 * before use, so a page with some of them unset does less.
 */
#include "game/gallery/layouts_page.h"

#include <fmt/format.h>

#include <array>

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace game {
namespace {
constexpr std::array<const char*, 10> kFruit = {"fruit/101", "fruit/102", "fruit/103", "fruit/104",
                                                "fruit/105", "fruit/201", "fruit/202", "fruit/203",
                                                "fruit/204", "fruit/301"};
}  // namespace

void LayoutsPage::Describe(engine::TypeInfo<LayoutsPage>& type) {
    type.Field("circle", &LayoutsPage::circle)
        .Field("cell", &LayoutsPage::cell)
        .Field("add", &LayoutsPage::add)
        .Field("remove", &LayoutsPage::remove)
        .Field("circleCount", &LayoutsPage::circleCount)
        .Field("line", &LayoutsPage::line)
        .Field("fewer", &LayoutsPage::fewer)
        .Field("more", &LayoutsPage::more)
        .Field("lineCount", &LayoutsPage::lineCount);
}

void LayoutsPage::Start() {
    if (engine::Button* button = add.Get()) button->onClick.AddListener([this] { AddToCircle(); });
    if (engine::Button* button = remove.Get()) button->onClick.AddListener([this] { RemoveFromCircle(); });
    if (engine::Button* button = fewer.Get()) button->onClick.AddListener([this] { ChangeRow(-1); });
    if (engine::Button* button = more.Get()) button->onClick.AddListener([this] { ChangeRow(1); });
    if (KluvBehaviour::BhvLineLayout* row = line.Get()) row->SetCount(row->count());
    // The circle places its children when they change; the ones it was built with are placed now.
    if (KluvUI::UICircleLayout* ring = circle.Get()) ring->Execute();
    RefreshCounts();
}

void LayoutsPage::AddToCircle() {
    KluvUI::UICircleLayout* ring = circle.Get();
    engine::Node* pattern = cell.Get();
    if (!ring || !pattern) return;
    engine::Node* parent = ring->GetNode();
    // Taken before the clone joins the parent, so it is the new item's index from 0. With 10 on
    // the circle the clone is named item11 and gets sprite 10 % 10 = 0, "fruit/101". With 12 on it
    // nothing is added.
    const size_t count = parent->ChildCount();
    if (count >= kMaxOnCircle) return;
    engine::Node* made = engine::Clone(pattern, parent);
    made->SetName(fmt::format("item{}", count + 1));
    // The cell is kept hidden, so its copy has to be switched on.
    made->SetActive(true);
    if (auto* image = made->GetComponent<engine::UiImage>()) image->SetSprite(kFruit[count % kFruit.size()]);
    RefreshCounts();
}

void LayoutsPage::RemoveFromCircle() {
    KluvUI::UICircleLayout* ring = circle.Get();
    // An empty circle has no last child: the index taken below would be 0 - 1.
    if (!ring || ring->GetNode()->ChildCount() == 0) return;
    engine::Node* parent = ring->GetNode();
    // At once, so the circle spreads the rest out this frame and the count is right.
    engine::DestroyImmediate(parent->GetChild(parent->ChildCount() - 1));
    RefreshCounts();
}

void LayoutsPage::ChangeRow(int by) {
    // No limit is applied here. The label reads count() back afterwards, so it shows what the row
    // kept, not what was asked for.
    if (KluvBehaviour::BhvLineLayout* row = line.Get()) row->SetCount(row->count() + by);
    RefreshCounts();
}

void LayoutsPage::RefreshCounts() {
    if (engine::TextLabel* label = circleCount.Get(); label && circle)
        label->SetText(fmt::format("{} on it", circle->GetNode()->ChildCount()));
    if (engine::TextLabel* label = lineCount.Get(); label && line)
        label->SetText(fmt::format("{} shown", line->count()));
}

}  // namespace game
