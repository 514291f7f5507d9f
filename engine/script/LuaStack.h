// The Lua VM the scripts run in: search paths, running strings and files
// (plain or XXTEA-encrypted), calling functions in protected calls with a
// traceback, handler references, and preloading a zip archive of scripts.
// A script error costs one line on the platform log and the caller goes on.
// The VM has a memory budget: past it an allocation fails with "not enough
// memory", like any script error.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/script/LuaAllocator.h"

struct lua_State;

namespace engine {

class Ref;

class LuaStack {
public:
    // Opens the standard libraries, tolua and the engine bindings.
    LuaStack();
    ~LuaStack();
    LuaStack(const LuaStack&) = delete;
    LuaStack& operator=(const LuaStack&) = delete;

    lua_State* getLuaState() const { return m_state; }

    // The VM's memory budget, and the bytes it holds now and at most so far.
    size_t getMemoryLimit() const { return m_allocator.getLimit(); }
    void setMemoryLimit(size_t bytes) { m_allocator.setLimit(bytes); }
    size_t getMemoryInUse() const { return m_allocator.getInUse(); }
    size_t getMemoryPeak() const { return m_allocator.getPeak(); }

    // Message handler for protected calls: the message followed by
    // debug.traceback from one level above; anything else passes through.
    static int traceback(lua_State* L);

    // Prepends dir/?.lua to package.path; require() also finds modules
    // through FileUtils there (encrypted ones included).
    void addSearchPath(const char* dir);

    // Each returns the chunk's or function's result as an int (a number,
    // or a boolean as 1/0; anything else 0); 0 after an error.
    int executeString(const char* code);
    // Read through FileUtils; a file starting with the signature is
    // decrypted first, any other runs as plain text.
    int executeScriptFile(const char* path);
    // Logs one line and returns 0 when the global is not a function.
    int executeGlobalFunction(const char* name);

    // Empties the stack.
    void clean();

    void pushInt(int value);
    void pushFloat(float value);
    void pushBoolean(bool value);
    void pushString(const char* value);
    void pushString(const char* value, size_t length);
    void pushNil();
    // Pushes a tolua user type (nil for null); the most derived bound
    // class is used when the object's dynamic type has a binding.
    void pushObject(Ref* object, const char* typeName);
    // Pushes the function behind a handler reference; false (and nil
    // pushed) when the reference holds no function.
    bool pushFunctionByHandler(int handler);

    // Calls the function lying below numArgs pushed arguments in a
    // protected call with a traceback handler; pops function and
    // arguments, whatever happens.
    int executeFunction(int numArgs);
    // The same for the function behind a handler reference, with the
    // numArgs arguments already pushed.
    int executeFunctionByHandler(int handler, int numArgs);

    // Handler references: the value at stackIndex stored in the registry
    // (0 when it is not a function), and released again.
    int refFunction(int stackIndex);
    void unrefFunction(int handler);

    // Scripts starting with `sign` are decrypted with `key` (XXTEA).
    void setXXTEAKeyAndSign(const std::string& key, const std::string& sign);
    void setXXTEAKeyAndSign(const char* key, int keyLength, const char* sign, int signLength);
    void cleanupXXTEAKeyAndSign();
    bool isXXTEAEnabled() const { return !m_xxteaKey.empty() && !m_xxteaSign.empty(); }

    // Loads a chunk (decrypting it when signed) and leaves the function on
    // the stack; on failure leaves the error message and returns the Lua
    // status (0 for success).
    int loadBuffer(const char* data, size_t length, const char* chunkName);

    // Every .lua entry of the zip archive becomes package.preload[name]
    // (path without .lua, '/' -> '.'). Returns how many were loaded.
    int loadChunksFromZip(const char* zipPath);

    // No script debugger exists on this platform: logs that and returns.
    void connectDebugger(int type, const char* host, int port, const char* debugKey, const char* projectDir);

    // The bytes of an encrypted script file for `source` (sign + XXTEA).
    static std::vector<unsigned char> encodeScript(const std::string& source, const std::string& key,
                                                   const std::string& sign);

private:
    bool decodeIfSigned(const char* data, size_t length, std::vector<unsigned char>& plain, bool& signedData) const;
    // The error message on top, on the log after `what`; with a note when
    // the memory budget refused an allocation since the last report.
    void reportError(const char* what = "");
    // After a failed load or call: gives back what a script that ran out of
    // memory left behind, so the next script has the budget again.
    void reclaimAfter(int status);

    // Declared before the state, which it must outlive.
    LuaAllocator m_allocator;
    size_t m_refusalsReported = 0;
    size_t m_refusalsReclaimed = 0;
    lua_State* m_state = nullptr;
    std::string m_xxteaKey;
    std::string m_xxteaSign;
};

}  // namespace engine
