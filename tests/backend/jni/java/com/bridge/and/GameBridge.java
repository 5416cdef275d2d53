package com.bridge.and;

import com.bridge.and.listener.GameBridgeListener;
import com.jumble.nativetest.Calls;
import com.tool.myAd.listener.GameAdBridgeListener;

/**
 * The native ad layer and the host app in one class, as the game expects them: it notes every
 * call and answers the way the real layer would, from its own thread.
 */
public final class GameBridge {
    public static final String DEVICE_RECORD = "{\"bundle\":\"com.jumble.test\",\"androidId\":\"a-1\",\"w\":540,\"h\":960}";
    public static final String AD_INFO = "{\"adResult\":true,\"rewardResult\":true,\"adType\":\"Video\",\"atid\":\"t-1\"}";

    private static final GameBridge INSTANCE = new GameBridge();

    /** Whether a rewarded video can be shown now. */
    public static boolean videoReady = true;

    private GameAdBridgeListener adListener;
    private GameBridgeListener hostListener;

    public static GameBridge getInstance() {
        Calls.note("GameBridge.getInstance");
        return INSTANCE;
    }

    /** Forgets the listeners of an earlier run and makes ads ready again. */
    public static void reset() {
        INSTANCE.adListener = null;
        INSTANCE.hostListener = null;
        videoReady = true;
    }

    public void bindProxy(GameAdBridgeListener listener) {
        Calls.note("GameBridge.bindProxy ad listener");
        adListener = listener;
    }

    public void bindProxy(GameBridgeListener listener) {
        Calls.note("GameBridge.bindProxy host listener");
        hostListener = listener;
    }

    public void init(Object activity) {
        Calls.note("GameBridge.init " + activity);
        GameAdBridgeListener listener = adListener;
        Calls.later(() -> listener.HandleNotifyDeviceInfo(DEVICE_RECORD));
    }

    public void initAdConfig(String config) {
        Calls.note("GameBridge.initAdConfig " + config);
    }

    public boolean isAdReady(String type) {
        Calls.note("GameBridge.isAdReady " + type);
        return type.equals("Video") && videoReady;
    }

    public void playVideo(String data) {
        Calls.note("GameBridge.playVideo " + data);
        GameAdBridgeListener listener = adListener;
        Calls.later(() -> {
            listener.HandleAdStageEvent("show", AD_INFO);
            listener.HandleAdResult(AD_INFO);
        });
    }

    public void playInterstitial(String data) {
        Calls.note("GameBridge.playInterstitial " + data);
    }

    public void getQueryID(String scene, String extra) {
        Calls.note("GameBridge.getQueryID " + scene + " [" + extra + "]");
        GameAdBridgeListener listener = adListener;
        Calls.later(() -> listener.HandleGetQueryID("query-for-" + scene));
    }

    public void showAdResult(boolean success) {
        Calls.note("GameBridge.showAdResult " + success);
    }

    public void refreshBalance(long balance) {
        Calls.note("GameBridge.refreshBalance " + balance);
    }

    public void closeGameView() {
        Calls.note("GameBridge.closeGameView");
    }

    public static void setVideoReady(boolean ready) {
        videoReady = ready;
    }

    /** The host app asks the game for an ad, from the native thread. */
    public static void hostAsksForAd() {
        GameBridgeListener listener = INSTANCE.hostListener;
        Calls.later(listener::ShowAd);
    }

    /** Attribution data becomes known, on the native thread. */
    public static void attributionArrives(String info) {
        GameAdBridgeListener listener = INSTANCE.adListener;
        Calls.later(() -> listener.HandleTenJinAttributionInfo(info));
    }
}
