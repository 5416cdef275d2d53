/*
 * Shows a three-state round driven by a timer and a state machine, which reach this page through
 * the methods registered in Describe. Update only mirrors the timer onto the countdown and the
 * bar. NextState finds the machine's current state and asks for the following one, and the enter
 * methods then set the label, the hint and the blenders to suit.
 */
#include "game/gallery/timers_page.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/scene/object.h"

namespace game {
namespace {
// The order here is the order of the round, and the names must match the machine's own states,
// since they are passed to CompareState and ChangeState.
constexpr std::array<const char*, 3> kStates = {"waiting", "blending", "served"};
}  // namespace

void TimersPage::Describe(engine::TypeInfo<TimersPage>& type) {
    type.Field("timer", &TimersPage::timer)
        .Field("fsm", &TimersPage::fsm)
        .Field("countdown", &TimersPage::countdown)
        .Field("fill", &TimersPage::fill)
        .Field("state", &TimersPage::state)
        .Field("lamp", &TimersPage::lamp)
        .Field("blenders", &TimersPage::blenders)
        .Field("pattern", &TimersPage::pattern)
        .Field("stageHint", &TimersPage::stageHint)
        .Field("skip", &TimersPage::skip)
        .Method("NextState", &TimersPage::NextState)
        .Method("Blink", &TimersPage::Blink)
        .Method("OnWaitingEnter", &TimersPage::OnWaitingEnter)
        .Method("OnBlendingEnter", &TimersPage::OnBlendingEnter)
        .Method("OnServedEnter", &TimersPage::OnServedEnter);
}

void TimersPage::Start() {
    if (engine::Button* button = skip.Get())
        button->onClick.AddListener([this] {
            // Reset together with the skip, so the next state is not left with the remainder of
            // the old one's time.
            if (KluvBehaviour::BhvTimer* clock = timer.Get()) clock->ResetTime();
            NextState();
        });
    if (KluvBehaviour::BhvFSM* machine = fsm.Get()) machine->ChangeState(kStates[0]);
    if (KluvBehaviour::BhvTimer* clock = timer.Get()) clock->StartTimer();
}

void TimersPage::Update() {
    KluvBehaviour::BhvTimer* clock = timer.Get();
    if (!clock) return;
    // Rounded up, so 2.3 seconds left reads "0:03" and "0:00" appears only when no time is left.
    // The minute is a fixed 0 in the text: 75 seconds would read "0:75".
    const int seconds = static_cast<int>(std::ceil(std::max(0.f, clock->LeftTime())));
    const std::string text = fmt::format("0:{:02}", seconds);
    if (engine::TextLabel* label = countdown.Get(); label && label->Text() != text) label->SetText(text);
    if (engine::UiImage* bar = fill.Get()) bar->SetFillAmount(clock->GetProgress());
}

void TimersPage::NextState() {
    KluvBehaviour::BhvFSM* machine = fsm.Get();
    if (!machine) return;
    // From "served" the next index is (2 + 1) % 3 = 0, "waiting". If no name matches, the search
    // ends at 3 and (3 + 1) % 3 = 1 selects "blending".
    size_t at = 0;
    while (at < kStates.size() && !machine->CompareState(kStates[at])) ++at;
    machine->ChangeState(kStates[(at + 1) % kStates.size()]);
}

void TimersPage::Blink() {
    // The flag starts true, so the first blink shows the empty star.
    lit_ = !lit_;
    if (engine::UiImage* image = lamp.Get()) image->SetSprite(lit_ ? "ui/star" : "ui/star_empty");
}

void TimersPage::OnWaitingEnter() {
    SetState("Waiting for an order");
    if (engine::Node* holder = blenders.Get())
        for (engine::Node* old : holder->Children()) engine::Destroy(old);
    if (engine::Node* hint = stageHint.Get()) hint->SetActive(true);
}

void TimersPage::OnBlendingEnter() {
    SetState("Blending...");
    if (engine::Node* hint = stageHint.Get()) hint->SetActive(false);
    engine::Node* holder = blenders.Get();
    engine::Node* row = pattern.Get();
    if (!holder || !row) return;
    // A fresh row each round: a delayed animator plays once, when it is first switched on.
    for (engine::Node* old : holder->Children()) engine::Destroy(old);
    engine::Node* made = engine::Clone(row, holder);
    made->SetLocalPosition({0, 0, 0});
    made->SetActive(true);
}

// The blenders stay standing through this state; entering "waiting" clears them.
void TimersPage::OnServedEnter() { SetState("Served!"); }

void TimersPage::SetState(const char* text) {
    if (engine::TextLabel* label = state.Get()) label->SetText(text);
}

}  // namespace game
