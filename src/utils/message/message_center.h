#pragma once
// A hub of named events kept apart from the game's bus: listeners subscribe to a text key, either
// without arguments or with a record of five loose values, and an emit calls them in order.
#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "utils/events/global_delegate.h"
#include "utils/singleton.h"

namespace KluvEvents {

class MessageCenter : public KluvUtils::Singleton<MessageCenter> {
public:
    /// Raised when a slot holds a value that cannot be read as the wanted kind.
    class ConversionError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Five untyped values handed to the listeners of a data event.
    struct EventData {
        std::any param0, param1, param2, param3, param4;

        void SetData(std::any p0 = {}, std::any p1 = {}, std::any p2 = {}, std::any p3 = {},
                     std::any p4 = {});
        /// Slot 1 to 4 for those ids; any other id reads slot 0.
        const std::any& GetObject(int id) const;
        // The slot chosen as GetObject does, converted. An empty slot gives "", 0, 0 or false. Texts
        // are read as numbers or as "true"/"false"; numbers and bools convert among themselves.
        // Anything else raises ConversionError.
        std::string CorventToString(int id) const;
        int CorventToInt(int id) const;
        float CorventToFloat(int id) const;
        bool CorventToBool(int id) const;
    };

    /// A chain of listeners of one signature, called in the order they were added.
    template <class... Args>
    class Chain {
    public:
        void Add(const GlobalDelegate<Args...>& listener) { listeners_.push_back(listener); }
        /// Removes the last listener equal to this one; an absent one changes nothing.
        void Remove(const GlobalDelegate<Args...>& listener) {
            for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
                if (*it == listener) return void(listeners_.erase(std::next(it).base()));
        }
        /// Calls a copy of the list, so a listener may subscribe or leave while it runs.
        void Invoke(Args... args) const {
            for (const auto& listener : std::vector(listeners_)) listener(args...);
        }
        size_t Count() const { return listeners_.size(); }

    private:
        std::vector<GlobalDelegate<Args...>> listeners_;
    };
    using CommonEvent = Chain<>;
    using CommonEventWithData = Chain<const EventData&>;
    using Action = GlobalDelegate<>;
    using DataAction = GlobalDelegate<const EventData&>;

    void On(std::string_view key, const Action& action);
    void On(std::string_view key, const DataAction& action);
    template <class T>
    void On(std::string_view key, T* receiver, void (T::*method)()) {
        On(key, Action(receiver, method));
    }
    template <class T>
    void On(std::string_view key, T* receiver, void (T::*method)(const EventData&)) {
        On(key, DataAction(receiver, method));
    }

    /// Takes the action off the key's event; a key with no such event gets a warning line.
    void Off(std::string_view key, const Action& action);
    void Off(std::string_view key, const DataAction& action);
    template <class T>
    void Off(std::string_view key, T* receiver, void (T::*method)()) {
        Off(key, Action(receiver, method));
    }
    template <class T>
    void Off(std::string_view key, T* receiver, void (T::*method)(const EventData&)) {
        Off(key, DataAction(receiver, method));
    }

    /// Calls the key's listeners; a key with no such event gets a warning line instead.
    void Emit(std::string_view key);
    /// Every listener of the key's data event gets the same copy of the record.
    void Emit(std::string_view key, EventData data);

    /// Drops the key's events of both kinds.
    void Remove(std::string_view key);
    void ClearAll();
    void Init() { ClearAll(); }

    /// The key's event of each kind, made empty when it has none.
    CommonEvent& GetAddAction0(std::string_view key);
    CommonEventWithData& GetAddAction1(std::string_view key);

    bool HasEvent0(std::string_view key) const { return mDicEvents0.count(std::string(key)) != 0; }
    bool HasEvent1(std::string_view key) const { return mDicEvents1.count(std::string(key)) != 0; }

private:
    std::map<std::string, CommonEvent, std::less<>> mDicEvents0;
    std::map<std::string, CommonEventWithData, std::less<>> mDicEvents1;
};

}  // namespace KluvEvents
