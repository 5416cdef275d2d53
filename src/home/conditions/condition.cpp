#include "home/conditions/condition.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/log.h"

namespace {

// Letters, digits and the underscore. Bytes of characters beyond ASCII count as letters, so that a
// table may name a property in any script.
bool IsWordChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z') || byte == '_';
}

std::string_view Trim(std::string_view piece) {
    const auto trimmed = [](char c) {
        return std::find(Condition::TrimChar.begin(), Condition::TrimChar.end(), c) !=
               Condition::TrimChar.end();
    };
    while (!piece.empty() && trimmed(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && trimmed(piece.back())) piece.remove_suffix(1);
    return piece;
}

// Blanks around a number are allowed, as is a leading "+"; anything else left over is not a number.
std::string_view NumberText(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class T>
T ReadNumber(std::string_view text) {
    text = NumberText(text);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return T{};
    return number;
}

// Takes a run of word characters at `at`, moving past it; empty when there is none.
std::string_view TakeWord(std::string_view text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && IsWordChar(text[at])) ++at;
    return text.substr(start, at - start);
}

// The comparison at `at`, two-character ones first; empty when there is none.
std::string_view TakeComparison(std::string_view text, size_t at) {
    for (std::string_view comparison : {">=", "<=", ">", "<", ","})
        if (text.substr(at, comparison.size()) == comparison) return comparison;
    return {};
}

}  // namespace

Condition Condition::ToCondition(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && !IsWordChar(text[at])) ++at;
    if (at == text.size()) {
        engine::Log::Warn("{} can not to Condition", text);
        return Condition();
    }
    Condition rule;
    rule.property = std::string(Trim(TakeWord(text, at)));
    rule.extraId.clear();
    rule.compare = ",";
    rule.value = "1";

    // Each optional part counts only when complete: a ":" or a comparison with no word after it
    // belongs to whatever follows the rule and is ignored.
    if (at < text.size() && text[at] == ':') {
        size_t after = at + 1;
        const std::string_view extra = TakeWord(text, after);
        if (!extra.empty()) {
            rule.extraId = std::string(Trim(extra));
            at = after;
        }
    }
    if (const std::string_view comparison = TakeComparison(text, at); !comparison.empty()) {
        size_t after = at + comparison.size();
        const std::string_view compared = TakeWord(text, after);
        if (!compared.empty()) {
            rule.compare = std::string(Trim(comparison));
            rule.value = std::string(Trim(compared));
        }
    }
    return rule;
}

void Condition::FromString(std::string_view text) {
    Condition parsed = ToCondition(text);
    property = std::move(parsed.property);
    extraId = std::move(parsed.extraId);
    compare = std::move(parsed.compare);
    value = std::move(parsed.value);
}

float Condition::GetFloatValue() const { return ReadNumber<float>(value); }

int Condition::GetIntValue() const { return ReadNumber<int>(value); }

int Condition::GetExtraId() const { return ReadNumber<int>(extraId); }

bool Condition::CompareValue(std::string_view current, std::string_view comparison,
                             std::string_view ruleValue) {
    engine::Log::Info("比较两个字符串:{}{}{}", current, comparison, ruleValue);
    if (comparison == "," || comparison == ">=" || comparison == "=" || comparison == "==")
        return current == ruleValue;
    if (comparison == "!=") return current != ruleValue;
    return false;
}

bool Condition::CompareValue(float current, std::string_view comparison, float ruleValue) {
    if (comparison == "," || comparison == ">=") return current >= ruleValue;
    if (comparison == ">") return current > ruleValue;
    if (comparison == "<") return current < ruleValue;
    if (comparison == "<=") return current <= ruleValue;
    if (comparison == "=" || comparison == "==") return current == ruleValue;
    if (comparison == "!=") return current != ruleValue;
    engine::Log::Warn("{}not find", comparison);
    return false;
}

std::string Condition::ToString(const Condition& rule) {
    if (rule.extraId.empty()) return rule.property + rule.compare + rule.value;
    return rule.property + ":" + rule.extraId + rule.compare + rule.value;
}
