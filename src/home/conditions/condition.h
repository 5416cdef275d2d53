#pragma once
// One requirement written as text in a table, such as "lv>=5" or "item:3,2": a property, an
// optional id narrowing it, a comparison and the value compared with.
#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

class Condition {
public:
    /// The comparisons a table author can pick from.
    static constexpr std::array<std::string_view, 6> CompareSelect = {"=", ">", "<", ">=", "<=", "!="};
    /// Stripped from both ends of every parsed piece.
    static constexpr std::array<char, 5> TrimChar = {' ', '%', '\'', '"', '\\'};

    std::string property = ",";
    /// Empty when the property stands alone.
    std::string extraId;
    std::string compare = "=";
    std::string value;

    Condition() = default;
    template <class V>
    Condition(std::string propertyName, std::string comparison, const V& compared)
        : property(std::move(propertyName)), compare(std::move(comparison)), value(TextOf(compared)) {}
    template <class V>
    Condition(std::string propertyName, std::string extra, std::string comparison, const V& compared)
        : property(std::move(propertyName)),
          extraId(std::move(extra)),
          compare(std::move(comparison)),
          value(TextOf(compared)) {}
    /// Parses the text; an empty one keeps the defaults.
    explicit Condition(std::string_view text) {
        if (!text.empty()) FromString(text);
    }
    Condition(const Condition&) = default;
    Condition& operator=(const Condition&) = default;
    Condition(Condition&&) = default;
    Condition& operator=(Condition&&) = default;
    virtual ~Condition() = default;

    /// Reads the first rule found in the text: property [":" id] [comparison value]. A missing id
    /// is "", a missing comparison "," (at least) and a missing value "1", so "coin" is "coin,1".
    /// A text with no rule in it is reported and gives a default rule.
    static Condition ToCondition(std::string_view text);
    void FromString(std::string_view text);

    const std::string& GetValue() const { return value; }
    /// The value as a number; 0 when it does not read as one.
    float GetFloatValue() const;
    int GetIntValue() const;
    /// The extra id as a whole number; 0 when it does not read as one.
    int GetExtraId() const;

    /// False unless the rule is narrowed to exactly this id; then as the one-value form.
    template <class V>
    bool CheckCompare(std::string_view extra, const V& current) const {
        return extraId == extra && CheckCompare(current);
    }
    /// Text is compared as text, anything else as a number against the rule's value.
    template <class V>
    bool CheckCompare(const V& current) const {
        if constexpr (std::is_convertible_v<const V&, std::string_view>)
            return CompareValue(std::string_view(current), compare, value);
        else
            return CompareValue(static_cast<float>(current), compare, GetFloatValue());
    }

    /// Texts are only ever equal or not: ",", ">=", "=" and "==" ask for equality, "!=" for a
    /// difference, and any other comparison fails.
    static bool CompareValue(std::string_view current, std::string_view comparison,
                             std::string_view ruleValue);
    /// Note that "," means "at least", the reading a bare "coin" needs.
    static bool CompareValue(float current, std::string_view comparison, float ruleValue);

    /// "lv>10", or "item:3,2" when narrowed by an id.
    virtual std::string ToString() const { return ToString(*this); }
    static std::string ToString(const Condition& rule);

private:
    template <class V>
    static std::string TextOf(const V& compared) {
        if constexpr (std::is_convertible_v<const V&, std::string_view>)
            return std::string(std::string_view(compared));
        else
            return fmt::format("{}", compared);
    }
};
