package com.tool.deviceinfo;

import com.jumble.nativetest.Calls;
import com.tool.deviceinfo.listener.DeviceInfoListener;

/** The device module: it holds its record from init until a listener is bound, then delivers it. */
public final class DeviceHandle {
    public static final String DEVICE_RECORD = "{\"bundle\":\"com.jumble.device\",\"brand\":\"Jumble\",\"w\":720,\"h\":1280}";

    private static final DeviceHandle INSTANCE = new DeviceHandle();

    private boolean started;

    public static DeviceHandle getInstance() {
        Calls.note("DeviceHandle.getInstance");
        return INSTANCE;
    }

    public static void reset() {
        INSTANCE.started = false;
    }

    public void init(Object activity) {
        Calls.note("DeviceHandle.init " + activity);
        started = true;
    }

    public void bindProxy(DeviceInfoListener listener) {
        Calls.note("DeviceHandle.bindProxy");
        if (started) Calls.later(() -> listener.OnNotifyDeviceInfo(DEVICE_RECORD));
    }
}
