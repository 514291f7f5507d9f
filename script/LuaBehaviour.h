// Ties a native object to a script object of a named script class: creates
// it (ClassName.New(), with field "instance" holding the native object),
// reads and writes its fields and calls its methods. The script object
// lives in the Lua registry for as long as this behaviour does.
#pragma once

#include <string>

struct lua_State;

namespace engine {
class Ref;
}

class LuaBehaviour {
public:
    LuaBehaviour() = default;
    ~LuaBehaviour();
    LuaBehaviour(const LuaBehaviour&) = delete;
    LuaBehaviour& operator=(const LuaBehaviour&) = delete;

    // Stores the three values and creates the script object. A type name
    // the bindings do not know costs a log line; "instance" is then the
    // native object as its own bound class, or nil.
    void bind(const char* className, const char* typeName, engine::Ref* native);
    // A missing class or "New", a failing "New" or a result that is not a
    // table is logged and leaves no script object.
    void New();
    bool hasScriptObject() const { return m_Ref != 0; }

    // On an empty stack the script object is pushed first; then field
    // `name` of the value on top is pushed and left there (chains into
    // sub-tables).
    LuaBehaviour& get(const char* name);
    // Field `key` of the value on top; the stack is emptied.
    int getInteger(const char* key);
    float getFloat(const char* key);
    // The text, or "<null-str>"; valid until the frame ends.
    const char* getString(const char* key);
    void setInteger(const char* key, int value);
    void setFloat(const char* key, float value);
    void setString(const char* key, const char* value);
    void clear();

    // ClassName.name(self [, arg]) in a protected call; errors are dropped
    // and the stack is emptied.
    void call_ArgVoid_RetVoid(const char* name);
    void call_ArgInt_RetVoid(const char* name, int arg);
    void call_ArgFloat_RetVoid(const char* name, float arg);
    int call_ArgVoid_RetInt(const char* name);

    // A call in steps: class table and method, self, arguments, the call
    // (its Lua status), results; clear() ends it.
    void invoke_SetFunc(const char* name);
    void invoke_PushLuaSelf();
    void invoke_PushInt(int value);
    void invoke_PushString(const char* value);
    int invoke_Call(int nargs, int nresults);
    int return_GetInt(int index);
    // Owned by the Lua state; valid until the stack is cleared.
    const char* return_GetString(int index);

    const std::string& getClassName() const { return m_ClassName; }
    const std::string& getTypeName() const { return m_TypeName; }
    engine::Ref* getNative() const { return m_Native; }

private:
    lua_State* state() const;
    void pushSelf(lua_State* L);
    // Pushes the script object when the stack is empty.
    void start(lua_State* L);
    // Pushes ClassName[name] (raw); false when it is not a function.
    bool pushMethod(lua_State* L, const char* name);
    void setTop(const char* key, void (*push)(lua_State*, const void*), const void* value);
    void releaseRef();

    int m_Ref = 0;
    lua_State* m_RefState = nullptr;  // the state the reference belongs to
    engine::Ref* m_Native = nullptr;  // not retained
    std::string m_ClassName;
    std::string m_TypeName;
};
