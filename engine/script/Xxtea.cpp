/*
 * Turns byte buffers into little-endian 32-bit words, mixes the words in place over several rounds
 * and unpacks them again. encrypt() mixes the plain length in as the last word; decrypt() runs the
 * rounds backwards and uses that word to cut off the padding. Both must agree on packing, key,
 * round count and mx(), or data encrypted earlier can no longer be read.
 */
#include "engine/script/Xxtea.h"

#include <cstdint>

namespace engine {

namespace {

constexpr uint32_t kDelta = 0x9e3779b9;

// y is the word after position p and z the one before, wrapping at the ends. For p = 5 and e = 2
// the key word is (5 & 3) ^ 2 = 3.
uint32_t mx(uint32_t sum, uint32_t y, uint32_t z, uint32_t p, uint32_t e, const uint32_t* key)
{
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

void encryptWords(std::vector<uint32_t>& v, const uint32_t* key)
{
    // Index of the last word, not the count; both callers pass at least two words.
    const uint32_t n = static_cast<uint32_t>(v.size()) - 1;
    if (n < 1) return;
    uint32_t z = v[n], y, sum = 0;
    // Short buffers get more rounds: 3 words give 6 + 52 / 3 = 23.
    uint32_t q = 6 + 52 / (n + 1);
    while (q-- > 0) {
        sum += kDelta;
        uint32_t e = (sum >> 2) & 3;
        uint32_t p;
        for (p = 0; p < n; ++p) {
            y = v[p + 1];
            z = v[p] += mx(sum, y, z, p, e, key);
        }
        // The last word's next neighbour is the first one, already changed in this round; p equals
        // n here.
        y = v[0];
        z = v[n] += mx(sum, y, z, p, e, key);
    }
}

void decryptWords(std::vector<uint32_t>& v, const uint32_t* key)
{
    const uint32_t n = static_cast<uint32_t>(v.size()) - 1;
    if (n < 1) return;
    uint32_t z, y = v[0];
    uint32_t q = 6 + 52 / (n + 1);
    // The sum encryption ended on, modulo 2^32. Stepping back to 0 gives the same number of rounds
    // in reverse order.
    uint32_t sum = q * kDelta;
    while (sum != 0) {
        uint32_t e = (sum >> 2) & 3;
        uint32_t p;
        for (p = n; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= mx(sum, y, z, p, e, key);
        }
        z = v[n];
        y = v[0] -= mx(sum, y, z, p, e, key);
        sum -= kDelta;
    }
}

// Little-endian packing, optionally with the byte count as a last word.
std::vector<uint32_t> toWords(const unsigned char* data, size_t length, bool includeLength)
{
    // Rounds up to whole words, the spare bytes staying zero: 5 bytes take 2 words, or 3 with the
    // length.
    size_t n = (length + 3) / 4;
    std::vector<uint32_t> out(includeLength ? n + 1 : n, 0);
    for (size_t i = 0; i < length; ++i) out[i >> 2] |= static_cast<uint32_t>(data[i]) << ((i & 3) << 3);
    if (includeLength) out[n] = static_cast<uint32_t>(length);
    return out;
}

bool toBytes(const std::vector<uint32_t>& words, bool includeLength, std::vector<unsigned char>& out)
{
    size_t n = words.size() * 4;
    if (includeLength) {
        size_t m = words.back();
        n -= 4;
        // The length must end within the last data word: with 8 data bytes, 5 to 8 pass, while 4
        // or 9 means wrong data or a wrong key.
        if (m + 3 < n || m > n) return false;
        n = m;
    }
    out.resize(n);
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(words[i >> 2] >> ((i & 3) << 3));
    return true;
}

std::vector<uint32_t> fixedKey(const unsigned char* key, size_t keyLength)
{
    unsigned char k[16] = {0};
    for (size_t i = 0; i < keyLength && i < 16; ++i) k[i] = key[i];
    return toWords(k, 16, false);
}

}  // namespace

std::vector<unsigned char> Xxtea::encrypt(const unsigned char* data, size_t length, const unsigned char* key,
                                          size_t keyLength)
{
    std::vector<unsigned char> out;
    if (!data || length == 0) return out;
    std::vector<uint32_t> v = toWords(data, length, true);
    std::vector<uint32_t> k = fixedKey(key, key ? keyLength : 0);
    encryptWords(v, k.data());
    toBytes(v, false, out);
    return out;
}

std::vector<unsigned char> Xxtea::decrypt(const unsigned char* data, size_t length, const unsigned char* key,
                                          size_t keyLength)
{
    std::vector<unsigned char> out;
    // The smallest encrypted buffer is one data word plus the length word, 8 bytes.
    if (!data || length < 8 || length % 4 != 0) return out;
    std::vector<uint32_t> v = toWords(data, length, false);
    std::vector<uint32_t> k = fixedKey(key, key ? keyLength : 0);
    decryptWords(v, k.data());
    if (!toBytes(v, true, out)) out.clear();
    return out;
}

}  // namespace engine
