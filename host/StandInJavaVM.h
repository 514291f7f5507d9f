// A Java VM without Java for the library's JNI_OnLoad: every request fails
// the way a VM refuses a thread it does not know, so the library may keep
// and ask it safely.
#pragma once

#include <jni.h>

namespace host {

JavaVM* standInJavaVM();

}  // namespace host
