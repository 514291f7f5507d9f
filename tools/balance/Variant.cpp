/*
 * Turns a Lua file into a Variant whose loader is one line of Lua source: the file's bytes are
 * read unchanged, escaped into a string literal, and wrapped in code that compiles and runs them.
 */
#include "tools/balance/Variant.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tools/balance/BalanceOptions.h"

namespace balance {

namespace {

// A Lua string literal of any bytes, on one line. Escapes have three
// digits, so a digit after one is never read into it.
std::string luaLiteral(const std::string& bytes)
{
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c >= 127) {
            // c is unsigned, so high bytes stay positive: a newline becomes \010 and byte 200
            // becomes \200.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03d", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

std::string makeLoader(const std::string& code, const std::string& file)
{
    // The "@" marks the chunk name as a file name for Lua's messages; level 0 keeps error from
    // adding the loader's own position.
    return "local chunk, problem = loadstring(" + luaLiteral(code) + ", " + luaLiteral("@" + file) +
           ") if not chunk then error(problem, 0) end chunk()";
}

// "do end" is an empty Lua block, so the baseline has a loader that runs like the others.
Variant baselineVariant() { return {kBaseline, "", "do end"}; }

bool loadVariant(const std::string& name, const std::string& file, Variant& out, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file + ": " + std::strerror(errno);
        return false;
    }
    std::stringstream code;
    code << in.rdbuf();
    out = {name, file, makeLoader(code.str(), file)};
    return true;
}

}  // namespace balance
