/*
 * Holds the strings by which pools are asked for. EasyPoolMgr files each pool under its child
 * node's name when it wakes and finds it again by the same string, so a value here and the node's
 * name have to change together. When they differ, GetTarget returns null and PutTarget destroys
 * the node instead of keeping it for reuse.
 */
#pragma once
// The names of the level scene's pools; a pool's node carries the name.

struct E_EasyPollType {
    static constexpr const char* UIMsgTip = "UIMsgTip";
    static constexpr const char* UICoinTag = "UICoinTag";
    static constexpr const char* FruitItem = "FruitItem";
    static constexpr const char* FruitItemBomb = "FruitItemBomb";
    static constexpr const char* FruitJuice = "FruitJuice";
    static constexpr const char* FlyingFoodTrail = "FlyingFoodTrail";
    static constexpr const char* BarrierIce = "BarrierIce";
    // The words change places between identifier and value, here, in the next line and in
    // PropItemMagic. The pool's node must carry the value, "BarrierMagicItem".
    static constexpr const char* BarrierItemMagic = "BarrierMagicItem";
    static constexpr const char* BarrierItemJuicer = "BarrierJuicerItem";
    // Unlike its two neighbours, this one has the same text as its identifier, underscore
    // included.
    static constexpr const char* BarrierItem_RedBag = "BarrierItem_RedBag";
    static constexpr const char* PropItemRainbowBean = "PropItemRainbowBean";
    static constexpr const char* PropKnifeActItem = "PropKnifeActItem";
    static constexpr const char* PropItemBombLine = "PropItemBombLine";
    // Differs from PropItemBombLine only in its last letters, and each names a pool of its own;
    // the particle names below have the same pair.
    static constexpr const char* PropItemBombList = "PropItemBombList";
    static constexpr const char* PropItemBombCross = "PropItemBombCross";
    static constexpr const char* PropItemBombCircle = "PropItemBombCircle";
    static constexpr const char* PropHammerActItem = "PropHammerActItem";
    static constexpr const char* PropCookPotActItem = "PropCookPotActItem";
    static constexpr const char* PropBlenderActItem = "PropBlenderActItem";
    static constexpr const char* PropCandyJarActItem = "PropCandyJarActItem";
    static constexpr const char* PropGoldenShovelActItem = "PropGoldenShovelActItem";
    static constexpr const char* PropItemBox = "PropItemBox";
    // The node is called "PropMagicItem"; searching the scene for the identifier finds nothing.
    static constexpr const char* PropItemMagic = "PropMagicItem";
    static constexpr const char* Particle_SynthesisBomb = "Particle_SynthesisBomb";
    static constexpr const char* Particle_BombLine = "Particle_BombLine";
    static constexpr const char* Particle_BombList = "Particle_BombList";
    static constexpr const char* Particle_Position = "Particle_Position";
    static constexpr const char* Particle_BombCross = "Particle_BombCross";
    static constexpr const char* Particle_BombCircle = "Particle_BombCircle";
    static constexpr const char* Particle_BoxOpen = "Particle_BoxOpen";
    static constexpr const char* Particle_Trail = "Particle_Trail";
    static constexpr const char* Particle_StarCircle = "Particle_StarCircle";
    static constexpr const char* Particle_FlyItem = "Particle_FlyItem";
    static constexpr const char* Particle_BarrierMagic = "Particle_BarrierMagic";
    static constexpr const char* Particle_BarrierJuicer = "Particle_BarrierJuicer";
    static constexpr const char* Particle_BarrierIceBroken = "Particle_BarrierIceBroken";
    // UIFlyItem, FlyItem and Particle_FlyItem are three separate keys, since a pool is looked up
    // by its whole name.
    static constexpr const char* UIFlyItem = "UIFlyItem";
    static constexpr const char* FlyItem = "FlyItem";
    // Not the same pool name as Particle_BarrierIceBroken above.
    static constexpr const char* Particle_IceBroken = "Particle_IceBroken";
    static constexpr const char* Particle_GoldStarFlash = "Particle_GoldStarFlash";
    static constexpr const char* Particle_ItemBoxBroken = "Particle_ItemBoxBroken";
    static constexpr const char* Particle_FlyingRainbowItem = "Particle_FlyingRainbowItem";
    // Also the beginning of the name before it, which does no harm because names are not matched
    // by prefix.
    static constexpr const char* Particle_FlyingRainbow = "Particle_FlyingRainbow";
};
