#pragma once
// Starts the simulated balance and saves it. Nothing in the game calls these yet: the balance is
// switched off, its widgets read 0.
#include "backend/records/wire_json.h"
#include "utils/singleton.h"

class RemoteDataManager : public KluvUtils::Singleton<RemoteDataManager> {
public:
    /// Built-in stages, the saved balance, the (empty) design data, then the stages joined to
    /// their progress records. Call once, after the saved-record store is ready.
    void Init();
    /// The save tick: the design stores' flags are cleared, a changed balance is written.
    void CheckSave();

    /// Gives every field of `target` the value of the field of the same name in `source`, when
    /// `source` has one of a kind the target's field can hold.
    template <class S, class T>
    static void CopyField(const S& source, T& target) {
        const wire::Json from = engine::ToJson(source);
        wire::Json into = engine::ToJson(target);
        for (auto& [name, value] : into.items())
            if (auto found = from.find(name);
                found != from.end() &&
                (found->type() == value.type() || (found->is_number() && value.is_number())))
                value = *found;
        wire::ReadJson(std::move(into), target);
    }
};
