/*
 * Keeps the process's Java VM pointer and its one application delegate in static members. Native
 * init tells a first start from a recreated GL surface by whether the director has a view: without
 * one it sets the frame size, makes the delegate if there is none and runs it, otherwise it only
 * restores GL state. The delegate is deleted at exit or earlier on request.
 */
#include "app/NativeEntry.h"

#include <cstdlib>

#include "app/AppDelegate.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/render/GLContextRecovery.h"

JavaVM* NativeEntry::s_JavaVM = nullptr;
AppDelegate* NativeEntry::s_Delegate = nullptr;

namespace {

void destroyAtExit() { NativeEntry::destroyDelegate(); }

}  // namespace

jint NativeEntry::onLoad(JavaVM* vm)
{
    s_JavaVM = vm;
    engine::log("app", "library loaded");
    return JNI_VERSION_1_4;
}

void NativeEntry::nativeInit(int width, int height)
{
    engine::Director* director = engine::Director::getInstance();
    if (director->getOpenGLView()) {
        restoreGLContext();
        return;
    }
    engine::log("app", "first start, frame %dx%d", width, height);
    engine::GLView::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    if (!s_Delegate) {
        s_Delegate = new AppDelegate();
        // Registered after the audio engine exists, so it runs before the
        // audio engine goes away at exit.
        static bool registered = false;
        // The flag outlives the delegate, so one made after destroyDelegate() adds no second exit
        // handler; a failed registration is tried again with the next delegate.
        if (!registered) registered = std::atexit(destroyAtExit) == 0;
    }
    s_Delegate->run();
}

void NativeEntry::restoreGLContext()
{
    engine::log("app", "GL context recreated: reloading shaders and textures");
    engine::GLContextRecovery::recover();
    engine::NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
    engine::Director::getInstance()->setGLDefaultValues();
}

void NativeEntry::destroyDelegate()
{
    delete s_Delegate;
    // Null again, so a later call, such as the exit handler's, deletes nothing.
    s_Delegate = nullptr;
}
