// Shows a short text (typically a number) by drawing one cell of a
// character picture per character; the character map lists the characters
// in the order of their cells, so the picture need not follow code order.
#pragma once

#include <map>
#include <string>

#include "engine/render/AtlasNode.h"
#include "engine/render/LabelProtocol.h"

class HxAtlasLabel : public engine::AtlasNode, public engine::LabelProtocol {
public:
    // Autoreleased; null when the picture cannot be loaded.
    static HxAtlasLabel* labelWithString(const std::string& text, const std::string& atlasFile, int itemWidth,
                                         int itemHeight, const std::string& charMap);
    bool initWithString(const std::string& text, const std::string& atlasFile, int itemWidth, int itemHeight,
                        const std::string& charMap);

    // One quad per character; a character not in the map shows cell 0.
    void updateAtlasValues() override;
    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_String; }
    // This label as the engine's label protocol.
    virtual engine::LabelProtocol* convertToLabelProtocol() { return this; }
    // The cell a character maps to (0 when it is not in the map).
    int cellOf(unsigned char c) const;

protected:
    HxAtlasLabel() = default;

private:
    std::string m_String;
    std::map<int, int> m_CharMap;  // character code (0..255) -> cell
};
