/*
 * Supplies both captions of a web view from the word table, each with an English text to fall back
 * on.
 */
#include "backend/web/web_view_words.h"

#include <string>
#include <string_view>

#include "engine/ui/web_view.h"
#include "utils/i18n/i18n.h"

namespace {

std::string Word(std::string_view key, std::string_view english) {
    using KluvUtils::I18n::I18N;
    // Existence is checked first, so I() is not called before there is a table.
    if (!I18N::Exists() || !I18N::I().HasInited()) return std::string(english);
    return I18N::I().GetValue(key, english);
}

}  // namespace

void ApplyWebViewCaptions(engine::WebView& view) {
    view.SetCaptions(Word("web_view_title", "Web page"),
                     Word("web_view_opened", "The page opened in your browser"));
}
