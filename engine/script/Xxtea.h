// XXTEA block cipher over byte arrays (the common byte-array form: the key
// is padded or cut to 16 bytes, the plain length travels in the last word).
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Xxtea {
public:
    static std::vector<unsigned char> encrypt(const unsigned char* data, size_t length, const unsigned char* key,
                                              size_t keyLength);
    // Empty when the data is not a valid encrypted buffer for this key.
    static std::vector<unsigned char> decrypt(const unsigned char* data, size_t length, const unsigned char* key,
                                              size_t keyLength);
};

}  // namespace engine
