package com.tool.myAd.listener;

public interface GameAdBridgeListener {
    void HandleAdResult(String data);

    void HandleTenJinAttributionInfo(String info);

    void HandleAdStageEvent(String type, String data);

    void HandleNotifyDeviceInfo(String strDeviceInfo);

    void HandleGetQueryID(String queryId);
}
