// A tagged script value: the base of the integer, string and map values
// that LuaParam builds when it walks a script table.
#pragma once

class Variant {
public:
    enum Type {
        Type_None = 0,
        Type_Int = 1,
        Type_String = 2,
        Type_Map = 3,
    };

    Variant() = default;
    virtual ~Variant() = default;

    // The base reads as 0, "" and no entry; its setters do nothing.
    virtual int getInt() const { return 0; }
    virtual void setInt(int value) { (void)value; }
    virtual const char* getString() const { return ""; }
    virtual void setString(const char* text) { (void)text; }
    // The value stored under key, or null; the key stays the caller's.
    virtual Variant* getViaPtr(Variant* key) { (void)key; return nullptr; }
    // Stores value under key; the map takes ownership of both.
    virtual void setViaPtr(Variant* key, Variant* value);
    // A deep copy the caller owns.
    virtual Variant* clone() const { return new Variant(*this); }

    int getType() const { return m_Type; }

protected:
    explicit Variant(int type) : m_Type(type) {}
    Variant(const Variant&) = default;
    Variant& operator=(const Variant&) = default;

    int m_Type = Type_None;
};
