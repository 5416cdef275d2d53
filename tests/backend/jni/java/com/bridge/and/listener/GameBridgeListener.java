package com.bridge.and.listener;

public interface GameBridgeListener {
    void ShowWithdrawLayer();

    void ShowAd();
}
