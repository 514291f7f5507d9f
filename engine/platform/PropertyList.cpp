/*
 * Turns property list XML into a tree of engine objects. The file readers load bytes through
 * FileUtils and pass them to readBuffer, which parses them, finds the value element and hands it
 * to readValue. That function and the two container readers call each other down the tree, sharing
 * one error string. Once it is set, their loops stop, and readBuffer logs it and returns null
 * instead of a partial tree.
 */
#include "engine/platform/PropertyList.h"

#include <cstring>
#include <vector>

#include <pugixml.hpp>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/StringObject.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
const char* const kTag = "plist";

// Nesting deeper than this is treated as damage, so a hostile file cannot
// exhaust the stack.
constexpr int kMaxDepth = 256;

// Declared ahead because the container readers and readValue are mutually recursive.
Ref* readValue(const pugi::xml_node& node, int depth, std::string& error);

Dictionary* readDict(const pugi::xml_node& node, int depth, std::string& error)
{
    Dictionary* dict = Dictionary::create();
    std::string key;
    // Kept apart from the text, so an empty <key/> still counts as a key.
    bool haveKey = false;
    for (pugi::xml_node child = node.first_child(); child && error.empty(); child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") == 0) {
            // Of two keys in a row the later wins, and a key with no value after it adds nothing.
            key = child.text().get();
            haveKey = true;
            continue;
        }
        if (!haveKey) {
            error = std::string("<") + child.name() + "> without a <key> in a <dict>";
            break;
        }
        Ref* value = readValue(child, depth + 1, error);
        if (value) dict->setObject(value, key);
        // Cleared even when the value was an unknown element: its key goes with it, and the next
        // value needs a key of its own.
        haveKey = false;
    }
    return dict;
}

ObjectArray* readArray(const pugi::xml_node& node, int depth, std::string& error)
{
    ObjectArray* array = ObjectArray::create();
    for (pugi::xml_node child = node.first_child(); child && error.empty(); child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        Ref* value = readValue(child, depth + 1, error);
        // Skipped elements leave no gap, so later items move down one index.
        if (value) array->addObject(value);
    }
    return array;
}

Ref* readValue(const pugi::xml_node& node, int depth, std::string& error)
{
    // The root value has depth 0, so depth 256 is still read and 257 is refused. Containers pass
    // depth + 1 for their children.
    if (depth > kMaxDepth) {
        error = "nesting too deep";
        return nullptr;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return readDict(node, depth, error);
    if (std::strcmp(name, "array") == 0) return readArray(node, depth, error);
    if (std::strcmp(name, "true") == 0) return StringObject::create("true");
    if (std::strcmp(name, "false") == 0) return StringObject::create("false");
    // Numbers, dates and data stay as unconverted text; an empty element gives an empty string.
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0 ||
        std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0)
        return StringObject::create(node.text().get());
    // Unknown elements are skipped rather than failing the whole list.
    log(kTag, "unknown element <%s> skipped", name);
    return nullptr;
}
}  // namespace

Ref* PropertyList::readBuffer(const char* data, size_t length, const std::string& nameForLog)
{
    if (!data || length == 0) {
        log(kTag, "\"%s\" is empty", nameForLog.c_str());
        return nullptr;
    }
    pugi::xml_document doc;
    // No DOCTYPE fetching in pugixml; entity expansion is limited to the
    // five predefined ones, so no external content is ever read.
    pugi::xml_parse_result result = doc.load_buffer(data, length, pugi::parse_default);
    if (!result) {
        log(kTag, "\"%s\" is not valid XML: %s at offset %td", nameForLog.c_str(), result.description(),
            result.offset);
        return nullptr;
    }
    pugi::xml_node root = doc.child("plist");
    // Without a <plist> wrapper the document's top element is itself taken as the value, so a bare
    // <dict> is accepted.
    if (!root) root = doc.document_element();
    pugi::xml_node value = root;
    if (std::strcmp(root.name(), "plist") == 0) {
        // Comments and text before the value are passed over; elements after the first one are
        // ignored.
        value = root.first_child();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
    }
    if (!value) {
        log(kTag, "\"%s\" holds no value", nameForLog.c_str());
        return nullptr;
    }
    std::string error;
    Ref* object = readValue(value, 0, error);
    if (!error.empty()) {
        log(kTag, "\"%s\" is not a valid property list: %s", nameForLog.c_str(), error.c_str());
        return nullptr;
    }
    return object;
}

Ref* PropertyList::readFile(const std::string& path)
{
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getFileData(path, "rb");
    // getFileData has already logged a failed read, so readBuffer's message about empty input is
    // not added.
    if (bytes.empty()) return nullptr;
    return readBuffer(reinterpret_cast<const char*>(bytes.data()), bytes.size(), path);
}

Dictionary* PropertyList::dictionaryFromFile(const std::string& path)
{
    Ref* root = readFile(path);
    auto* dict = dynamic_cast<Dictionary*>(root);
    // A null root was reported earlier; only a root of the wrong type is logged here.
    if (root && !dict) log(kTag, "\"%s\" is not a dictionary", path.c_str());
    return dict;
}

Dictionary* PropertyList::dictionaryFromBuffer(const char* data, size_t length)
{
    Ref* root = readBuffer(data, length);
    auto* dict = dynamic_cast<Dictionary*>(root);
    if (root && !dict) log(kTag, "buffer is not a dictionary");
    return dict;
}

ObjectArray* PropertyList::arrayFromFile(const std::string& path)
{
    Ref* root = readFile(path);
    auto* array = dynamic_cast<ObjectArray*>(root);
    if (root && !array) log(kTag, "\"%s\" is not an array", path.c_str());
    return array;
}

}  // namespace engine
