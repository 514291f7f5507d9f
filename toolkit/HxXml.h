// The application's string table, the property list "xml/string.xml",
// loaded on first use.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}

class HxXml {
public:
    static HxXml* sharedXml();

    // The text stored under key, or "" when there is none.
    std::string getStringByKey(const std::string& key) const;

private:
    HxXml();
    ~HxXml();
    HxXml(const HxXml&) = delete;
    HxXml& operator=(const HxXml&) = delete;

    engine::Dictionary* m_Strings = nullptr;
};
