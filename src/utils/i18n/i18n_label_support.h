#pragma once
// What the localised labels share: where a label's key comes from, and how a language's font set
// moves a label's alignment.
#include <string>
#include <string_view>

#include "engine/ui/layout_alignment.h"
#include "utils/i18n/i18n_config.h"

namespace engine {
class Component;
}

namespace KluvUtils::I18n {

/// The text without the blanks around it; blanks are every Unicode white space character, so
/// an ideographic space typed around a key goes too.
std::string TrimBlanks(std::string_view text);

/// The key a label looks up: a non-empty custom key (trimmed when asked), else the label's text
/// without its "$" signs when it begins with one, else the label's text as it stands.
std::string LabelKey(std::string_view customKey, std::string_view labelText, bool trimCustomKey);

/// A font set's alignment against the label's default anchor: a left or right anchor turns to
/// the asked side within its row; centre, and anchors in the centre column, stay as they were.
engine::Alignment AlignTowards(engine::Alignment defaultAnchor, I18NAlignment wanted);

/// The anchor in the same row as `anchor` at the asked side, whatever column it had.
engine::Alignment AlignInRow(engine::Alignment anchor, I18NAlignment wanted);

/// "node (Type)", how warnings name a component.
std::string DescribeComponent(const engine::Component& component);

}  // namespace KluvUtils::I18n
