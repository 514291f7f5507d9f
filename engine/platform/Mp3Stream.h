// Walks the frames of an MP3 file (after an ID3v2 tag) to tell whether it
// was cut short: its last frame runs past the end of the file, or it holds
// fewer frames than its Xing/Info header declares. Decoders play such a
// file as far as it goes without a word; the audio engine says so once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class Mp3Stream {
public:
    // True, with the reason, when the bytes are an MPEG audio stream that
    // ends early. Anything that is not a stream from its first frame on
    // (another format, junk) is no judgement and gives false.
    static bool isCutShort(const unsigned char* data, size_t size, std::string& why);

    // The byte length of the frame with this header, or 0 when the four
    // bytes are no valid MPEG audio frame header.
    static size_t frameLength(uint32_t header);
};

}  // namespace engine
