package com.jumble.probe;

import java.util.ArrayList;
import java.util.List;

/** What the runtime's tests call: every value kind, overloads, failures, and a Java thread. */
public final class Probe {
    public static int counter = 7;
    public static final String GREETING = "h\u00e9llo \ud83c\udf52";
    public static Probe shared = new Probe("shared");
    public static Echo kept;

    private final String name;

    public Probe(String name) {
        this.name = name;
    }

    public Probe(int number) {
        this.name = "number " + number;
    }

    public String name() {
        return name;
    }

    public static String describe(boolean b, int i, long l, double d, String s, Object o) {
        return b + " " + i + " " + l + " " + d + " " + s + " " + (o == null ? "null" : o.toString());
    }

    public static long widen(long value) {
        return value * 2;
    }

    public static double half(double value) {
        return value / 2;
    }

    public static boolean not(boolean value) {
        return !value;
    }

    public static String pick(int value) {
        return "int";
    }

    public static String pick(long value) {
        return "long";
    }

    public static String pick(String value) {
        return "String";
    }

    public static String pick(Probe value) {
        return "Probe " + (value == null ? "null" : value.name);
    }

    public static String pick(Object value) {
        return "Object " + value.getClass().getSimpleName();
    }

    public static Object boxed(int kind) {
        switch (kind) {
            case 0:
                return Integer.valueOf(5);
            case 1:
                return Long.valueOf(6000000000L);
            case 2:
                return Boolean.TRUE;
            case 3:
                return 2.5;
            default:
                return null;
        }
    }

    public static String echoText(String text) {
        return text;
    }

    public static void fail(String message) {
        throw new IllegalStateException(message);
    }

    /** Calls the listener from a thread of its own and answers what it returned or threw. */
    public static String callFromThread(Echo echo, String text) throws InterruptedException {
        List<String> heard = new ArrayList<>();
        Thread thread = new Thread(() -> {
            String answer;
            try {
                answer = echo.echo(text) + " " + echo.twice(21) + " " + echo.toString().startsWith("com.jumble.probe.Echo@");
            } catch (RuntimeException error) {
                answer = "threw " + error.getMessage();
            }
            synchronized (heard) {
                heard.add(answer + " on " + Thread.currentThread().getName());
            }
        }, "probe-thread");
        thread.start();
        thread.join();
        return heard.get(0);
    }

    public static void keep(Echo echo) {
        kept = echo;
    }

    public static String callKept(String text) throws InterruptedException {
        return callFromThread(kept, text);
    }
}
