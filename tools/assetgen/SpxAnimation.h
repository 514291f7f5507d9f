// One SPX animation being made: frames drawn as pictures around an origin,
// with their reference points, grouped into numbered sequences. Writing it
// trims every frame to its visible pixels, shares identical (and mirrored)
// pictures as one tile, packs the tiles on an atlas and writes name.png and
// name.sprite.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/SPXWriter.h"

namespace assetgen {

struct SpxFrame {
    Canvas picture;
    // The pixel of the picture that sits at the sprite's position.
    float originX = 0, originY = 0;
    // Reference points relative to the origin, pixels, y down (point 0 is
    // the muzzle where a weapon fires).
    std::vector<Vec> points;
};

class SpxAnimation {
public:
    explicit SpxAnimation(std::string name) : m_Name(std::move(name)) {}

    const std::string& name() const { return m_Name; }
    int addFrame(SpxFrame frame);
    // Sequence number = order of the calls.
    int addSequence(const std::vector<int>& frames);
    // Adds the frames and a sequence playing them in order.
    int addSequenceOf(std::vector<SpxFrame> frames);

    int frameCount() const { return static_cast<int>(m_Frames.size()); }
    int sequenceCount() const { return static_cast<int>(m_Sequences.size()); }
    const SpxFrame& frame(int i) const { return m_Frames[i]; }
    const std::vector<int>& sequence(int i) const { return m_Sequences[i]; }

    // Builds the atlas and the SPX records; false with a reason.
    bool build(Canvas& atlas, std::vector<unsigned char>& sprite, std::string* error) const;

private:
    std::string m_Name;
    std::vector<SpxFrame> m_Frames;
    std::vector<std::vector<int>> m_Sequences;
};

}  // namespace assetgen
