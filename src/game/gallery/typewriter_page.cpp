/*
 * Connects two buttons and a status label to a typewriter text. Each replay shows "Typing..." and
 * feeds in the same sample; the completion callback changes the label to "Done", whether the
 * typing ran out or was skipped.
 */
#include "game/gallery/typewriter_page.h"

namespace game {

void TypewriterPage::Describe(engine::TypeInfo<TypewriterPage>& type) {
    type.Field("typer", &TypewriterPage::typer)
        .Field("replay", &TypewriterPage::replay)
        .Field("skip", &TypewriterPage::skip)
        .Field("status", &TypewriterPage::status);
}

void TypewriterPage::Start() {
    if (engine::Button* button = replay.Get()) button->onClick.AddListener([this] { Replay(); });
    if (engine::Button* button = skip.Get()) button->onClick.AddListener([this] { Skip(); });
    if (KluvUI::UITextType* text = typer.Get()) {
        // Called when the typing runs out and when it is skipped.
        text->SetOnComplete([this] { SetStatus("Done"); });
        text->_defaultSpeed = 0.06f;
    }
    // Comes last, so that the first run already has its completion callback and its default speed
    // of 0.06.
    Replay();
}

void TypewriterPage::Replay() {
    KluvUI::UITextType* text = typer.Get();
    if (!text) return;
    SetStatus("Typing...");
    text->SetText(kSample);
}

void TypewriterPage::Skip() {
    KluvUI::UITextType* text = typer.Get();
    if (text && text->IsSkipable()) text->SkipTypeText();
}

void TypewriterPage::SetStatus(const char* text) {
    if (engine::TextLabel* label = status.Get()) label->SetText(text);
}

}  // namespace game
