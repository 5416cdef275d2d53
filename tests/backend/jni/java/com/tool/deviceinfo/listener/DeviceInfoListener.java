package com.tool.deviceinfo.listener;

public interface DeviceInfoListener {
    void OnNotifyDeviceInfo(String deviceInfo);
}
