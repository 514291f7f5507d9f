/*
 * Fills a JNI invoke table with functions that turn the caller away, and hands out one JavaVM for
 * the whole process that points at it.
 */
#include "host/StandInJavaVM.h"

#include <cstring>

namespace host {

namespace {

jint JNICALL refuse(JavaVM*) { return JNI_ERR; }
jint JNICALL refuseAttach(JavaVM*, void** env, void*)
{
    if (env) *env = nullptr;
    return JNI_ERR;
}
jint JNICALL refuseGetEnv(JavaVM*, void** env, jint)
{
    if (env) *env = nullptr;
    // "Not attached" rather than a plain error; a caller that then tries to attach gets JNI_ERR.
    return JNI_EDETACHED;
}

JNIInvokeInterface_ makeInvokeInterface()
{
    JNIInvokeInterface_ table;
    std::memset(&table, 0, sizeof table);
    table.DestroyJavaVM = refuse;
    table.AttachCurrentThread = refuseAttach;
    table.DetachCurrentThread = refuse;
    table.GetEnv = refuseGetEnv;
    table.AttachCurrentThreadAsDaemon = refuseAttach;
    return table;
}

JNIInvokeInterface_ g_invokeInterface = makeInvokeInterface();
JavaVM g_javaVM = {&g_invokeInterface};

}  // namespace

JavaVM* standInJavaVM() { return &g_javaVM; }

}  // namespace host
