#pragma once
// Makes the cash offers (flying and standing treasure boxes, the coin-ball offer) and the cash balance widget
// known to scene data by name.

void RegisterRewardsCashOfferComponents();
