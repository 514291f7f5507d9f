/*
 * Reads one property list into a retained dictionary and answers key lookups from it.
 */
#include "toolkit/HxXml.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/platform/PropertyList.h"

HxXml* HxXml::sharedXml()
{
    static HxXml* xml = new HxXml();
    return xml;
}

HxXml::HxXml()
{
    m_Strings = engine::PropertyList::dictionaryFromFile("xml/string.xml");
    if (!m_Strings) {
        engine::log("toolkit", "string table 'xml/string.xml' could not be read; every key reads as empty");
        // An empty dictionary stands in, so lookups need no null check.
        m_Strings = engine::Dictionary::create();
    }
    // Paired with the release in the destructor.
    m_Strings->retain();
}

HxXml::~HxXml() { engine::safeRelease(m_Strings); }

std::string HxXml::getStringByKey(const std::string& key) const { return m_Strings->valueForKey(key); }
