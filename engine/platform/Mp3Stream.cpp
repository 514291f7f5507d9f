#include "engine/platform/Mp3Stream.h"

namespace engine {

namespace {

// Bit rates in kbit/s by bit-rate index: MPEG-1 layers I, II, III, then
// MPEG-2/2.5 layer I and layers II and III.
const int kBitRates[5][16] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
};
// Sample rates by version (0 = MPEG-2.5, 2 = MPEG-2, 3 = MPEG-1) and index.
const int kSampleRates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

uint32_t bigEndian32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

size_t id3v2Length(const unsigned char* data, size_t size)
{
    if (size < 10 || data[0] != 'I' || data[1] != 'D' || data[2] != '3') return 0;
    const size_t body = (size_t(data[6] & 0x7f) << 21) | (size_t(data[7] & 0x7f) << 14) |
                        (size_t(data[8] & 0x7f) << 7) | size_t(data[9] & 0x7f);
    const bool footer = (data[5] & 0x10) != 0;
    return 10 + body + (footer ? 10 : 0);
}

// The frame count of a Xing or Info header in the first frame, or -1.
long declaredFrames(const unsigned char* frame, size_t length, uint32_t header)
{
    const bool mpeg1 = ((header >> 19) & 3) == 3;
    const bool mono = ((header >> 6) & 3) == 3;
    const size_t sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const size_t at = 4 + sideInfo;
    if (at + 12 > length) return -1;
    const unsigned char* tag = frame + at;
    const bool xing = tag[0] == 'X' && tag[1] == 'i' && tag[2] == 'n' && tag[3] == 'g';
    const bool info = tag[0] == 'I' && tag[1] == 'n' && tag[2] == 'f' && tag[3] == 'o';
    if (!xing && !info) return -1;
    if (!(bigEndian32(tag + 4) & 1)) return -1;
    return static_cast<long>(bigEndian32(tag + 8));
}

}  // namespace

size_t Mp3Stream::frameLength(uint32_t header)
{
    if ((header & 0xFFE00000u) != 0xFFE00000u) return 0;
    const int version = (header >> 19) & 3;
    const int layerBits = (header >> 17) & 3;
    const int rateIndex = (header >> 12) & 15;
    const int sampleIndex = (header >> 10) & 3;
    if (version == 1 || layerBits == 0 || sampleIndex == 3) return 0;
    const int layer = 4 - layerBits;  // 1, 2 or 3
    const int table = version == 3 ? layer - 1 : (layer == 1 ? 3 : 4);
    const long bitRate = kBitRates[table][rateIndex] * 1000L;
    if (bitRate == 0) return 0;  // free format or a bad index: no length to check
    const long sampleRate = kSampleRates[version][sampleIndex];
    const long padding = (header >> 9) & 1;
    if (layer == 1) return static_cast<size_t>((12 * bitRate / sampleRate + padding) * 4);
    if (layer == 3 && version != 3) return static_cast<size_t>(72 * bitRate / sampleRate + padding);
    return static_cast<size_t>(144 * bitRate / sampleRate + padding);
}

bool Mp3Stream::isCutShort(const unsigned char* data, size_t size, std::string& why)
{
    if (!data) return false;
    size_t at = id3v2Length(data, size);
    long frames = 0;
    long declared = -1;
    while (at + 4 <= size) {
        const uint32_t header = bigEndian32(data + at);
        const size_t length = frameLength(header);
        if (length == 0) break;  // tags or junk after the frames: not ours to judge
        if (length > size - at) {
            if (frames == 0) return false;  // a lone look-alike header is no stream
            why = "its last frame runs " + std::to_string(length - (size - at)) + " bytes past the end";
            return true;
        }
        if (frames == 0) declared = declaredFrames(data + at, length, header);
        ++frames;
        at += length;
    }
    // The Xing frame itself may or may not count; either way an intact file has no fewer.
    if (frames > 0 && declared > 0 && frames < declared) {
        why = "it holds " + std::to_string(frames) + " of the " + std::to_string(declared) + " frames it declares";
        return true;
    }
    return false;
}

}  // namespace engine
