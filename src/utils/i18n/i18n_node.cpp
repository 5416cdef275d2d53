/*
 * Switches each living child of the node on or off by comparing its name with the current
 * language's.
 */
#include "utils/i18n/i18n_node.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "utils/i18n/i18n.h"

namespace KluvUtils::I18n {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Language names are ASCII; any other byte only matches itself.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Sizes are compared first because std::equal reads as many characters from b as a has, and
    // would run past a shorter b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

void I18NNode::Refresh() {
    const std::string_view language = LanguageName(I18N::Instance().gameLang());
    for (engine::Node* child : GetNode()->Children())
        if (child->IsAlive()) child->SetActive(SameIgnoringCase(child->Name(), language));
}

}  // namespace KluvUtils::I18n
