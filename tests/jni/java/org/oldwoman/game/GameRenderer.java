package org.oldwoman.game;

/** The renderer side of the game's Java shell: its GL surface callback calls nativeInit. */
public final class GameRenderer {
    static {
        System.loadLibrary("game");
    }

    private GameRenderer() {}

    public static native void nativeInit(int width, int height);
}
