/*
 * Forwards the library load and the renderer's surface set-up to NativeEntry; the exported names
 * must keep matching the Java class and method, or lookup by name fails.
 */
#include "app/JniEntry.h"

#include "app/NativeEntry.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved)
{
    (void)reserved;
    return NativeEntry::onLoad(vm);
}

JNIEXPORT void JNICALL Java_org_oldwoman_game_GameRenderer_nativeInit(JNIEnv* env, jclass clazz, jint width,
                                                                     jint height)
{
    (void)env;
    (void)clazz;
    NativeEntry::nativeInit(static_cast<int>(width), static_cast<int>(height));
}

}  // extern "C"
