package com.jumble.nativetest;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/**
 * What the stand-in native classes were asked, in order, and the one thread of their own on which
 * they call the game's listeners back, as a native layer would.
 */
public final class Calls {
    public static final String THREAD_NAME = "native-callbacks";

    private static final List<String> lines = new ArrayList<>();
    private static final ExecutorService callbacks = Executors.newSingleThreadExecutor(task -> {
        Thread thread = new Thread(task, THREAD_NAME);
        thread.setDaemon(true);
        return thread;
    });

    private Calls() {}

    public static synchronized void note(String line) {
        lines.add(line);
    }

    /** Every call noted since the last reset, one a line. */
    public static synchronized String journal() {
        return String.join("\n", lines);
    }

    public static synchronized void reset() {
        lines.clear();
    }

    /** Runs the callback on the native thread, after those queued before it. */
    public static void later(Runnable callback) {
        callbacks.execute(() -> {
            try {
                callback.run();
            } catch (RuntimeException error) {
                note("callback failed: " + error.getMessage());
            }
        });
    }

    /** Returns once every callback queued so far has run. */
    public static void awaitCallbacks() throws Exception {
        callbacks.submit(() -> {}).get(10, TimeUnit.SECONDS);
    }
}
