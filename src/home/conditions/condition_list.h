#pragma once
// Requirements that must all hold, written as one table cell: "lv>=5;item:3,2;coin".
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "home/conditions/condition.h"

class ConditionList {
public:
    /// Stripped from both ends of a whole list text.
    static constexpr char TrimChar[2] = {'\r', '\n'};
    /// Tells whether one rule holds; the caller knows what the properties mean.
    using ConditionCompareDelegate = std::function<bool(const Condition&)>;

    /// The rules in the order they were written.
    std::vector<Condition> data;

    ConditionList() = default;
    explicit ConditionList(std::string_view text) {
        if (!text.empty()) FromString(text);
    }
    ConditionList(const ConditionList&) = default;
    ConditionList& operator=(const ConditionList&) = default;
    ConditionList(ConditionList&&) = default;
    ConditionList& operator=(ConditionList&&) = default;
    virtual ~ConditionList() = default;

    /// Replaces the rules with those of the text. Empty pieces are skipped; the others are not
    /// trimmed, so a piece of blanks alone is reported and gives a default rule.
    void FromString(std::string_view text);

    bool hasNoCondition() const { return data.empty(); }
    int Count() const { return static_cast<int>(data.size()); }

    /// The rule at the index, or null (reported) outside the list.
    const Condition* At(int index) const;
    Condition* At(int index);
    /// Replaces the rule at the index; outside the list it is reported and nothing changes.
    void Set(int index, Condition rule);

    bool HasPropertyInCondition(std::string_view property) const;
    /// The first rule's property, "" for an empty list.
    std::string GetFirstProperty() const;
    /// One rule stands for its own amount ("coin,5" is 5); several stand for how many there are.
    int GetConditionTotalValue() const;
    /// The rules of that property in list order, or every rule when no property is given.
    std::vector<Condition> ToArray(std::optional<std::string_view> property = std::nullopt) const;

    void Add(Condition rule) { data.push_back(std::move(rule)); }
    /// Removes every rule of the property, keeping the order of the rest.
    void Remove(std::string_view property);

    /// Whether every rule holds, tested in order up to the first that does not. An empty list
    /// holds; rules with nobody to judge them do not.
    bool CheckComplete(const ConditionCompareDelegate& holds) const;

    /// The rules' texts joined by ";".
    virtual std::string ToString() const;

private:
    /// Scratch space of ToArray, shared by every list so that it keeps its capacity.
    static std::vector<Condition>& TempCommand();
};
