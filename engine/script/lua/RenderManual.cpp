/*
 * Adds text getters for both label classes, and font name and alignment methods for LabelTTF, to
 * the Lua classes. A function here first obtains its label through checkSelf, then reads a string
 * or sets an option. luaOpenRenderManual attaches them under their script names.
 */
#include "engine/script/lua/ManualBindingSupport.h"

#include <string>

#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"

namespace engine {

namespace {

// label:getString()
int labelBMFontGetString(lua_State* L)
{
    auto* label = checkSelf<LabelBMFont>(L, "engine::LabelBMFont", "getString", 0);
    const std::string& text = label->getString();
    // The explicit size lets text with embedded zero bytes reach the script whole.
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int labelTTFGetString(lua_State* L)
{
    auto* label = checkSelf<LabelTTF>(L, "engine::LabelTTF", "getString", 0);
    const std::string& text = label->getString();
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int labelTTFGetFontName(lua_State* L)
{
    auto* label = checkSelf<LabelTTF>(L, "engine::LabelTTF", "getFontName", 0);
    const std::string& name = label->getFontName();
    lua_pushlstring(L, name.data(), name.size());
    return 1;
}

// The script passes a word, and its place in names picks the enum at the same place in values:
// "right" is entry 2 and gives TextHAlignment::Right. The two arrays must therefore keep the same
// order and length, apart from the closing null that ends the search.
int labelTTFSetHorizontalAlignment(lua_State* L)
{
    auto* label = checkSelf<LabelTTF>(L, "engine::LabelTTF", "setHorizontalAlignment", 1);
    static const char* const names[] = {"left", "center", "right", nullptr};
    static const TextHAlignment values[] = {TextHAlignment::Left, TextHAlignment::Center, TextHAlignment::Right};
    label->setHorizontalAlignment(values[luaL_checkoption(L, 2, nullptr, names)]);
    return 0;
}

// Works by paired arrays like the horizontal setter: "top" is entry 0 and gives
// TextVAlignment::Top. With no default given to luaL_checkoption, a missing or unknown word raises
// a Lua error before the label is touched.
int labelTTFSetVerticalAlignment(lua_State* L)
{
    auto* label = checkSelf<LabelTTF>(L, "engine::LabelTTF", "setVerticalAlignment", 1);
    static const char* const names[] = {"top", "center", "bottom", nullptr};
    static const TextVAlignment values[] = {TextVAlignment::Top, TextVAlignment::Center, TextVAlignment::Bottom};
    label->setVerticalAlignment(values[luaL_checkoption(L, 2, nullptr, names)]);
    return 0;
}

}  // namespace

void luaOpenRenderManual(lua_State* L)
{
    addMethod(L, "engine::LabelBMFont", "getString", labelBMFontGetString);
    addMethod(L, "engine::LabelTTF", "getString", labelTTFGetString);
    addMethod(L, "engine::LabelTTF", "getFontName", labelTTFGetFontName);
    addMethod(L, "engine::LabelTTF", "setHorizontalAlignment", labelTTFSetHorizontalAlignment);
    addMethod(L, "engine::LabelTTF", "setVerticalAlignment", labelTTFSetVerticalAlignment);
}

}  // namespace engine
