#pragma once
// The one-time start-up of the data owners, in a fixed order, and the per-frame save tick that
// writes each owner's record whose dirty flag is set.
#include "engine/scene/component.h"

class GameDataManager {
public:
    static GameDataManager& I();

    /// The data start-up chain; each owner loads its record in turn, and the game-day clock's
    /// new-day flag is lowered at the end.
    void Init();
    /// Writes the dirty records of the owners that have loaded, in the order earning state, day
    /// record, player record, sign-in, daily tasks, weekly quests.
    void CheckSave();
    /// The save tick once more, for the owners whose records were loaded: the changes of the last
    /// frame are not lost at quit. Then the preference store commits.
    void SaveAtQuit();

    /// Which owners have loaded their records (an owner that never loaded must not overwrite the
    /// stored record with its defaults).
    struct Loaded {
        bool time = false;
        bool player = false;
        bool signIn = false;
        bool tasks = false;
        bool quests = false;
    };
    const Loaded& LoadedOwners() const { return loaded_; }

private:
    void SaveLoaded(const Loaded& owners);
    Loaded loaded_;
};

/// Lives on a resident node made by the start-up, and runs the last save tick when the
/// application quits.
class GameDataQuitSave : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "GameDataQuitSave";
    static void Describe(engine::TypeInfo<GameDataQuitSave>&) {}
    /// Puts one on a resident node unless one exists.
    static void Ensure();

private:
    void OnQuit() override;
};

/// An empty holder the start-up makes.
class GameTsData {
public:
    static GameTsData& I();
    void Init() {}
};
