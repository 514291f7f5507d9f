#include "host/GameLibrary.h"

#include <dlfcn.h>
#include <jni.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "engine/platform/FileUtils.h"

#ifndef PLAYER_BUILD_DIR
#define PLAYER_BUILD_DIR ""
#endif

namespace host {

namespace {

// The renderer class of the application's Java package.
const char kNativeInitSymbol[] = GAME_NATIVE_INIT_SYMBOL;

// A Java VM that has no Java: every request fails the way a VM refuses a
// thread it does not know, so the library can keep the pointer safely.
jint JNICALL refuse(JavaVM*) { return JNI_ERR; }
jint JNICALL refuseAttach(JavaVM*, void** env, void*)
{
    if (env) *env = nullptr;
    return JNI_ERR;
}
jint JNICALL refuseGetEnv(JavaVM*, void** env, jint)
{
    if (env) *env = nullptr;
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

std::string executableDirectory()
{
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "";
    buffer[n] = '\0';
    return engine::FileUtils::directoryOf(buffer);
}

}  // namespace

GameLibrary::~GameLibrary()
{
    // The library's singletons live until the process ends, as on the phone;
    // unloading it under them would only invite trouble at exit.
}

std::vector<std::string> GameLibrary::candidatePaths()
{
    std::vector<std::string> paths;
    std::string dir = executableDirectory();
    if (!dir.empty()) {
        paths.push_back(dir + "/libgame.so");
        std::string parent = engine::FileUtils::directoryOf(dir);
        if (!parent.empty()) paths.push_back(parent + "/libgame.so");
    }
    std::string build = PLAYER_BUILD_DIR;
    if (!build.empty()) paths.push_back(build + "/libgame.so");
    return paths;
}

bool GameLibrary::load(std::string& error)
{
    std::vector<std::string> paths = candidatePaths();
    std::string tried;
    for (const std::string& candidate : paths) {
        if (access(candidate.c_str(), R_OK) != 0) {
            tried += (tried.empty() ? "" : ", ") + candidate;
            continue;
        }
        m_handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m_handle) {
            const char* why = dlerror();
            error = "cannot load " + candidate + ": " + (why ? why : "unknown error");
            return false;
        }
        m_path = candidate;
        break;
    }
    if (!m_handle) {
        error = "libgame.so not found (looked for " + tried + ")";
        return false;
    }
    m_onLoad = dlsym(m_handle, "JNI_OnLoad");
    m_nativeInit = dlsym(m_handle, kNativeInitSymbol);
    if (!m_onLoad || !m_nativeInit) {
        error = m_path + " lacks " + (m_onLoad ? std::string(kNativeInitSymbol) : std::string("JNI_OnLoad"));
        return false;
    }
    return true;
}

int GameLibrary::onLoad()
{
    using OnLoad = jint (*)(JavaVM*, void*);
    return reinterpret_cast<OnLoad>(m_onLoad)(&g_javaVM, nullptr);
}

void GameLibrary::nativeInit(int width, int height)
{
    // The entry takes the Java environment and renderer object; it does not
    // call back into Java, so none is needed here.
    using NativeInit = void (*)(JNIEnv*, jobject, jint, jint);
    reinterpret_cast<NativeInit>(m_nativeInit)(nullptr, nullptr, width, height);
}

}  // namespace host
