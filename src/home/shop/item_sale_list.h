#pragma once
// A bundle of items sold together for one price in one currency.
#include <string>

#include "app/item_slot.h"

struct ItemSaleList {
    ItemSlotList saleList;
    std::string currencyType;
    float currencyCount = 0.f;
    /// The whole bundle can be had for watching a video.
    bool canVideoFreeGet = false;

    void SetPrice(std::string currency, float count, bool freeByVideo) {
        currencyType = std::move(currency);
        currencyCount = count;
        canVideoFreeGet = freeByVideo;
    }
};
