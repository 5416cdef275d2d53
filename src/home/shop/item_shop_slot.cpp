#include "home/shop/item_shop_slot.h"

#include <cmath>
#include <limits>

int ItemShopSlot::priceCost() const {
    // rint rounds halves to even in the default rounding mode; the product stays in single
    // precision, as the two factors are.
    const float product = sourcePrice * priceScaler;
    if (std::isnan(product)) return 0;
    const float rounded = std::rint(product);
    // Beyond the int range the conversion would be undefined: hold it at the ends instead.
    if (rounded >= 2147483648.f) return std::numeric_limits<int>::max();
    if (rounded < -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

void ItemShopSlot::SetCustomDisplay(const std::string& name, const std::string& icon, int rarity) {
    if (!name.empty()) customName = name;
    if (!icon.empty()) customIcon = icon;
    if (rarity >= 0) customRare = rarity;
}
