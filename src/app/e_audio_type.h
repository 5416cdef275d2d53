/*
 * Gives the sound names as compile-time constants, so that a mistyped name fails to build instead
 * of naming a clip that does not exist. The values are data and the identifiers are not: an
 * identifier can be renamed freely, a value only together with its clip.
 */
#pragma once
// The names of the game's common sounds; each value is the clip's name under "audio/se/" (or,
// for the two pieces of music, under "audio/bgm/").

struct E_AudioType {
    // Starts with a capital, as CoinFly does, unlike most values here; where file names are
    // case-sensitive the difference counts.
    static constexpr const char* Flyitem = "Flyitem";
    static constexpr const char* Click = "click";
    static constexpr const char* BombCross = "bombCross";
    static constexpr const char* BombLine = "bombLine";
    static constexpr const char* FruitDie = "fruitDie";
    static constexpr const char* JuiceUp = "juiceUp";
    static constexpr const char* OverHeart = "overHeart";
    static constexpr const char* OverLight = "overLight";
    static constexpr const char* LightFly = "lightFly";
    static constexpr const char* PassLv = "passLv";
    static constexpr const char* PopUp = "popUp";
    static constexpr const char* PropBombCircle = "propBombCircle";
    static constexpr const char* PropBombCircleBomb = "propBombCircleBomb";
    static constexpr const char* PropKnife = "propKnife";
    static constexpr const char* PropPosition = "propPosition";
    static constexpr const char* PropRainbow = "propRainbow";
    static constexpr const char* StarOk = "starOk";
    static constexpr const char* SynthesisBomb = "synthesisBomb";
    static constexpr const char* CoinFly = "CoinFly";
    // The spelling is part of the clip's name, so correcting it here alone would break the match.
    static constexpr const char* Fragmenttation = "fragmenttation";
    static constexpr const char* IceBroken = "iceBroken";
    static constexpr const char* JuicerBroken = "juicerBroken";
    static constexpr const char* BoxOpen = "boxOpen";
    // The identifier differs from the value here: the clip is called "game", without the prefix.
    static constexpr const char* BGM_GAME = "game";
    static constexpr const char* BGM_HOME = "home";
    static constexpr const char* sound_common_sfx_gem = "sound_common_sfx_gem";
    static constexpr const char* sound_common_sfx_error = "sound_common_sfx_error";
};
