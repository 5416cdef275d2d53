#pragma once
// What the icon cache holds for one country: its flag and the logos of its payment providers.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

struct SpriteData {
    std::string countryName;
    /// Missing until the flag has been downloaded; a later download replaces it.
    std::optional<engine::Sprite> sprite;
    /// Each logo is named by the address it came from and is held once; the list only grows.
    std::vector<engine::Sprite> spritePay;

    /// The logo downloaded from `address`, or null.
    const engine::Sprite* FindLogo(const std::string& address) const {
        for (const engine::Sprite& logo : spritePay)
            if (logo.name == address) return &logo;
        return nullptr;
    }
    /// Adds the logo unless one from the same address is held; true when added.
    bool AddLogo(engine::Sprite logo) {
        if (FindLogo(logo.name)) return false;
        spritePay.push_back(std::move(logo));
        return true;
    }
};
