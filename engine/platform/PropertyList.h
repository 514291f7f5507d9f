// Reads XML property lists (pugixml) into engine objects: <dict> becomes a
// Dictionary, <array> an ObjectArray, and <string>, <integer>, <real>,
// <date>, <data>, <true/> and <false/> a StringObject with the value's text
// ("true"/"false" for the booleans). Bad XML costs one log line and yields
// null.
#pragma once

#include <cstddef>

#include <string>

namespace engine {

class Dictionary;
class ObjectArray;
class Ref;

class PropertyList {
public:
    // The root object, autoreleased; null when unreadable.
    static Ref* readFile(const std::string& path);
    static Ref* readBuffer(const char* data, size_t length, const std::string& nameForLog = "buffer");
    // The root when it is a dictionary / an array, else null (logged).
    static Dictionary* dictionaryFromFile(const std::string& path);
    static Dictionary* dictionaryFromBuffer(const char* data, size_t length);
    static ObjectArray* arrayFromFile(const std::string& path);
};

}  // namespace engine
