// What the two JNI entry points do, callable from C++ (the host and the
// tests): keep the Java VM, and native init — the first start creates the
// one application delegate and launches it, a later call (the GL surface
// was created again after a context loss) only restores GL state.
#pragma once

#include <jni.h>

class AppDelegate;

class NativeEntry {
public:
    // Keeps the VM for later calls into Java; the JNI version we need.
    static jint onLoad(JavaVM* vm);
    static JavaVM* getJavaVM() { return s_JavaVM; }

    static void nativeInit(int width, int height);
    // The delegate made by the first native init, or null.
    static AppDelegate* getDelegate() { return s_Delegate; }
    // Ends the delegate (process exit; tests start afresh with it).
    static void destroyDelegate();

private:
    static void restoreGLContext();

    static JavaVM* s_JavaVM;
    static AppDelegate* s_Delegate;
};
