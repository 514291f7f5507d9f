/*
 * Starts the script side by handing the delegate's project configuration to the Lua engine step by
 * step. startup() keeps a fixed order: bindings, key and search path come first because the
 * scripts loaded afterwards depend on them, and the main script runs last, over a scene the
 * director already has. Success is judged by whether the error count of ScriptErrors grew. A
 * failure's text is kept in one process-wide string, which the host bridge reads through
 * mainScriptError().
 */
#include "app/StartupCall.h"

#include "app/AppDelegate.h"
#include "app/GameBindings.h"
#include "app/ProjectConfig.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/script/LuaEngine.h"
#include "engine/script/LuaStack.h"
#include "engine/script/ScriptErrors.h"
#include "engine/ui/ScriptErrorScreen.h"

namespace {

const char* const kErrorHint = "Fix the script and press Ctrl+R to load the package again.";

// The path as the body of a double-quoted Lua string.
std::string luaQuoted(const std::string& text)
{
    // A quote or backslash gets a backslash in front, so a"b comes out as a\"b; line breaks become
    // escapes because a raw one would end a short Lua string.
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\0') {
            out += "\\0";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

StartupCall* StartupCall::create(AppDelegate* delegate)
{
    auto* call = new StartupCall(delegate);
    call->autorelease();
    return call;
}

std::string StartupCall::mainScriptPath(const std::string& configuredPath)
{
    std::string path = engine::FileUtils::getInstance()->fullPathForFilename(configuredPath);
    // startup() looks for "/" to tell whether the path has a directory, so backslashes are turned
    // first.
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

void StartupCall::startup()
{
    const ProjectConfig& config = m_Delegate->getProjectConfig();
    engine::LuaEngine* luaEngine = engine::LuaEngine::getInstance();
    engine::LuaStack* stack = luaEngine->getLuaStack();

    openGameBindings(stack->getLuaState());
    stack->clean();

    stack->setXXTEAKeyAndSign(config.getXXTEAKey(), config.getXXTEASign());

    std::string path = mainScriptPath(config.getScriptFileRealPath());
    std::string dir = engine::FileUtils::directoryOf(path);
    // A bare file name has no directory of its own, so no search path is added for it.
    if (path.find('/') != std::string::npos) luaEngine->addSearchPath(dir.c_str());

    if (config.getDebuggerType() != ProjectConfig::kDebuggerNone)
        stack->connectDebugger(config.getDebuggerType(), nullptr, 0, nullptr, dir.c_str());

    if (config.isLoadPrecompiledFramework()) {
        std::string archive = engine::FileUtils::getInstance()->fullPathForFilename(config.getPrecompiledFrameworkPath());
        if (engine::FileUtils::getInstance()->isFileExist(archive))
            stack->loadChunksFromZip(archive.c_str());
        else
            engine::log("app", "no precompiled framework archive at %s", archive.c_str());
    }

    engine::Scene* scene = engine::Scene::create();
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);

    std::string define = "__LUA_STARTUP_FILE__=\"" + luaQuoted(path) + "\"";
    luaEngine->executeString(define.c_str());
    engine::ScriptErrors* errors = engine::ScriptErrors::getInstance();
    // Errors recorded earlier must not count against the main script: 2 before and 2 after means
    // it raised none, 2 before and 3 after means it failed.
    const unsigned before = errors->count();
    luaEngine->executeScriptFile(path.c_str());
    // A failed main script leaves nothing to play: the error stays on the
    // screen instead of an empty scene.
    if (errors->count() != before) {
        mainScriptError() = errors->last();
        director->replaceScene(engine::ScriptErrorScreen::create(errors->last(), kErrorHint));
    }
}

std::string& StartupCall::mainScriptError()
{
    static std::string error;
    return error;
}
