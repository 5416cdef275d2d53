package com.jumble.probe;

/** A listener the game implements through a proxy. */
public interface Echo {
    String echo(String text);

    int twice(int value);
}
