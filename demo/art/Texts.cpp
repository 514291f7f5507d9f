// The string table "xml/string.xml": a property-list dictionary of
// key/text pairs.
#include <string>

#include "demo/art/Art.h"
#include "demo/art/Recipes.h"

namespace demo_art {

namespace {

// Both strings are raw text. plist() escapes them, so an entity written here by hand would have
// its ampersand escaped a second time.
struct Entry {
    const char* key;
    const char* text;
};

// Key, text.
const Entry kStrings[] = {
    {"app_name", "Granny's Bubble Gun"},
    {"start", "Start"},
    {"pause", "Paused"},
    {"resume", "Resume"},
    {"revive", "Revive Granny?"},
    {"game_over", "Game over"},
    {"kills", "Kills"},
    {"coins", "Coins"},
    {"time", "Time"},
    {"mission", "Missions"},
    {"stamina", "Stamina"},
    {"tutorial", "Tutorial"},
    {"loading", "Loading..."},
};

// Makes text fit for XML in one pass, so an ampersand it inserts is not escaped again: Granny's
// becomes Granny&apos;s. Other bytes pass through unchanged.
std::string escaped(const std::string& s)
{
    std::string out;
    for (char ch : s) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += ch;
        }
    }
    return out;
}

std::string plist()
{
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    // A plist dictionary pairs each key with the value right after it, so the two elements must
    // stay together and in this order.
    for (const Entry& e : kStrings)
        xml += "    <key>" + escaped(e.key) + "</key>\n    <string>" + escaped(e.text) + "</string>\n";
    xml += "</dict>\n</plist>\n";
    return xml;
}

}  // namespace

void addTextRecipes(assetgen::Catalog& catalog)
{
    // The text is built when the recipe runs, not when it is added.
    catalog.add("xml/string.xml", [](Package& p) { p.writeText("xml/string.xml", plist()); });
}

}  // namespace demo_art
