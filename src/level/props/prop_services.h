#pragma once
// What the prop buttons, the buy window and the tutorial tip ask about props: using one from its
// button, its picture, price and tip, and the infinite-prop switch that testers use.
#include <string>
#include <string_view>

#include "app/e_prop_type.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class PropServices {
public:
    /// Props bought in one purchase.
    static constexpr int buy_addpropnum = 1;

    /// The four props the player holds from the first level on.
    static bool IsBasicProp(E_PropType type);
    static bool IsBigProp(E_PropType type);

    /// Uses the prop on `trsTarget` from its button. Only a use that goes off plays the prop's
    /// sound, counts for the weekly quest and, for a basic prop, spends one; a refused use (blocked
    /// level, locked prop) changes nothing. A prop whose act has no pool in the scene is reported
    /// and left as it is.
    static void UseProp(engine::Component* caller, E_PropType e_PropType, engine::Node* trsTarget);

    /// "atlas/frame" of the prop's picture in `atlas`; empty for a kind without one.
    static std::string GetSpriteByType(std::string_view atlas, E_PropType type);
    /// Coins for one big prop; 0 for every other kind.
    static int GetPropPriceByType(E_PropType type);
    /// The localised tip of a big prop; empty for every other kind.
    static std::string GetPropTipByType(E_PropType type);
    static std::string_view TipKeyOf(E_PropType type);

    static void SetInfiniteProp();
    static bool InfiniteProp();
    /// Lets the player record read the infinite-prop switch. Called once at registration.
    static void InstallInfiniteSource();

    /// The pool an instant prop's act is taken from; null for the other kinds.
    static const char* ActPoolOf(E_PropType type);
    /// The sound that marks a basic prop's use; null for the other kinds.
    static const char* UseSoundOf(E_PropType type);
    /// Whether a use of this prop would go off now (the same tests the level controller makes).
    static bool WouldGoOff(engine::Node* trsTarget);
};
