package com.jumble.engine;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;

/**
 * The handler behind every listener proxy the game hands to Java code. Interface methods go to
 * the game on the calling thread; the three methods every object has are answered here, so a
 * proxy can sit in a collection or be printed without the game hearing of it.
 */
public final class NativeInvocationHandler implements InvocationHandler {
    private static final Object[] NO_ARGS = new Object[0];

    private final long handle;
    private final String interfaceName;

    public NativeInvocationHandler(long handle, String interfaceName) {
        this.handle = handle;
        this.interfaceName = interfaceName;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) throws Throwable {
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "hashCode":
                    return System.identityHashCode(proxy);
                case "equals":
                    return proxy == args[0];
                default:
                    return interfaceName + "@" + Integer.toHexString(System.identityHashCode(proxy));
            }
        }
        return call(handle, method.getName(), args == null ? NO_ARGS : args);
    }

    /** Runs the game's handler; throws IllegalStateException once the game has released it. */
    private static native Object call(long handle, String method, Object[] args);
}
