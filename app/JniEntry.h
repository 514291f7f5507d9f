// The library's JNI entry points, called by the application's Java side:
// the loader's JNI_OnLoad (declared by jni.h) and the renderer's native
// init, each time its GL surface is created (class
// org.oldwoman.game.GameRenderer). Declared here so that a host resolving
// them by name takes their types from the same place.
#pragma once

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_org_oldwoman_game_GameRenderer_nativeInit(JNIEnv* env, jclass clazz, jint width,
                                                                     jint height);

}  // extern "C"
