package com.jumble.engine;

/** The player activity as the game finds it: through the static field. */
public final class GamePlayer {
    public static GamePlayer currentActivity = new GamePlayer();

    @Override
    public String toString() {
        return "GamePlayer";
    }
}
