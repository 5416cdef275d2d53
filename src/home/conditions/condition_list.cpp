/*
 * Splits a table cell into rules at ";" and answers questions about them. Parsing of a single rule
 * is left to Condition, and judging it to the delegate passed to CheckComplete. The rules stay in
 * written order, which GetFirstProperty, CheckComplete and ToString rely on.
 */
#include "home/conditions/condition_list.h"

#include <algorithm>

#include "engine/platform/log.h"

void ConditionList::FromString(std::string_view text) {
    const auto lineBreak = [](char c) { return c == TrimChar[0] || c == TrimChar[1]; };
    while (!text.empty() && lineBreak(text.front())) text.remove_prefix(1);
    while (!text.empty() && lineBreak(text.back())) text.remove_suffix(1);
    // The old rules go before the text is read, so the text must not point into this list's own
    // strings.
    data.clear();
    size_t start = 0;
    // For "a;b" the start runs 0, 2, 4 and the loop ends past the size of 3. The bound includes
    // the size itself, where the piece is empty and gets skipped.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty()) data.push_back(Condition::ToCondition(piece));
        start = end + 1;
    }
}

const Condition* ConditionList::At(int index) const {
    if (index < 0 || index >= Count()) {
        engine::Log::Error("Noting in  CommandList At{}", index);
        return nullptr;
    }
    return &data[static_cast<size_t>(index)];
}

Condition* ConditionList::At(int index) {
    // The cast is sound because this overload is called on a list that is not const.
    return const_cast<Condition*>(static_cast<const ConditionList&>(*this).At(index));
}

void ConditionList::Set(int index, Condition rule) {
    if (index < 0 || index >= Count()) {
        engine::Log::Error("Out Of Range At CommandList");
        return;
    }
    data[static_cast<size_t>(index)] = std::move(rule);
}

bool ConditionList::HasPropertyInCondition(std::string_view property) const {
    return std::any_of(data.begin(), data.end(),
                       [&](const Condition& rule) { return rule.property == property; });
}

std::string ConditionList::GetFirstProperty() const {
    return data.empty() ? std::string() : data.front().property;
}

// "coin" gives 1, its default value, and "coin,5;lv>=3" gives 2. A single rule whose value is not
// a whole number gives 0.
int ConditionList::GetConditionTotalValue() const {
    if (data.empty()) return 0;
    if (data.size() == 1) return data.front().GetIntValue();
    return Count();
}

std::vector<Condition>& ConditionList::TempCommand() {
    static std::vector<Condition> scratch;
    return scratch;
}

// No property and an empty one differ: "" selects just the rules whose property is empty.
std::vector<Condition> ConditionList::ToArray(std::optional<std::string_view> property) const {
    std::vector<Condition>& scratch = TempCommand();
    scratch.clear();
    for (const Condition& rule : data)
        if (!property || rule.property == *property) scratch.push_back(rule);
    // Returned as a copy, so the next call, which clears the shared scratch, leaves the caller's
    // result intact.
    return scratch;
}

void ConditionList::Remove(std::string_view property) {
    std::erase_if(data, [&](const Condition& rule) { return rule.property == property; });
}

bool ConditionList::CheckComplete(const ConditionCompareDelegate& holds) const {
    // Tested before the delegate, so a list without rules holds even when no delegate is given.
    if (data.empty()) return true;
    if (!holds) return false;
    for (const Condition& rule : data)
        if (!holds(rule)) return false;
    return true;
}

// Defaults are written out, so a list read from "coin" comes back as "coin,1", which parses to the
// same rule.
std::string ConditionList::ToString() const {
    std::string text;
    for (size_t i = 0; i < data.size(); ++i) {
        if (i) text += ';';
        text += data[i].ToString();
    }
    return text;
}
