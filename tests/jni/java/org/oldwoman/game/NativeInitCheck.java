package org.oldwoman.game;

/** Loads libgame.so as the phone's Java side does and creates the GL surface twice. */
public final class NativeInitCheck {
    private NativeInitCheck() {}

    public static void main(String[] args) {
        GameRenderer.nativeInit(854, 480);
        System.out.println("java: first native init returned");
        // The surface is created again after a lost context.
        GameRenderer.nativeInit(854, 480);
        System.out.println("java: second native init returned");
    }
}
