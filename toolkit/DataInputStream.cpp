/*
 * Copies a file or a byte block into one heap buffer and decodes values from it at a moving
 * position. The typed readers check the bytes left before they touch the buffer, so an empty
 * stream with a null buffer yields default values. Multi-byte values are put together from
 * single-byte reads, low byte first. The array readers check the whole run once, then loop over
 * the matching single-value reader.
 */
#include "toolkit/DataInputStream.h"

#include <cstring>
#include <vector>

#include "engine/platform/FileUtils.h"

DataInputStream* DataInputStream::createDataInputStream(const std::string& path)
{
    auto* stream = new DataInputStream();
    unsigned long size = 0;
    // The stream takes over this new[] buffer and its destructor frees it.
    stream->m_Data = getFileData(path, "rb", &size);
    // Positions are signed 32-bit; nothing bigger can be addressed.
    stream->m_Length = stream->m_Data ? static_cast<uint32_t>(size > 0x7fffffffUL ? 0x7fffffffUL : size) : 0;
    return stream;
}

DataInputStream* DataInputStream::createFromBytes(const unsigned char* bytes, uint32_t length)
{
    auto* stream = new DataInputStream();
    if (length > 0x7fffffffu) length = 0x7fffffffu;
    if (bytes && length > 0) {
        stream->m_Data = new unsigned char[length];
        std::memcpy(stream->m_Data, bytes, length);
        stream->m_Length = length;
    }
    return stream;
}

unsigned char* DataInputStream::getFileData(const std::string& path, const char* mode, unsigned long* size)
{
    // Cleared first, so a failed read reports 0 bytes. An empty file also gives null and cannot be
    // told from an unreadable one here.
    if (size) *size = 0;
    std::vector<unsigned char> bytes = engine::FileUtils::getInstance()->getFileData(path, mode);
    if (bytes.empty()) return nullptr;
    auto* buffer = new unsigned char[bytes.size()];
    // The vector dies on return, so the bytes need a buffer of their own.
    std::memcpy(buffer, bytes.data(), bytes.size());
    if (size) *size = bytes.size();
    return buffer;
}

DataInputStream::~DataInputStream() { delete[] m_Data; }

int DataInputStream::size() const { return static_cast<int32_t>(m_Length - static_cast<uint32_t>(m_Position)); }

int DataInputStream::next()
{
    if (!has(1)) return 0;
    return m_Data[m_Position++];
}

int DataInputStream::readChar()
{
    if (!has(1)) return 0;
    // The byte is taken as signed: 0xFF gives -1 here but 255 from next().
    return static_cast<signed char>(m_Data[m_Position++]);
}

bool DataInputStream::readBool()
{
    if (!has(1)) return false;
    return next() != 0;
}

int DataInputStream::readShort()
{
    if (!has(2)) return 0;
    // Separate statements fix the order of the two reads; within one expression the compiler could
    // call next() in either order.
    int b0 = next();
    int b1 = next();
    // Narrowing to 16 bits brings the sign back: bytes FE FF make 0xFFFE, which is -2.
    return static_cast<int16_t>(static_cast<uint16_t>(b0 | (b1 << 8)));
}

int DataInputStream::readInt()
{
    if (!has(4)) return 0;
    // Unsigned, so that shifting a high byte of 128 or more by 24 does not overflow a signed int.
    uint32_t b0 = next(), b1 = next(), b2 = next(), b3 = next();
    return static_cast<int32_t>(b0 | (b1 << 8) | (b2 << 16) | (b3 << 24));
}

long DataInputStream::readLong()
{
    // The value needs four bytes; the dropped half is skipped only as far as
    // the data goes.
    if (!has(4)) return 0;
    long value = readInt();
    // With 6 bytes left at the start, the value takes 4 and the skip only the last 2.
    int skip = size() < 4 ? size() : 4;
    m_Position += skip;
    return value;
}

float DataInputStream::readFloat()
{
    if (!has(4)) return 0.f;
    int b0 = next(), b1 = next(), b2 = next();
    // Only the top byte carries the sign. Bytes FE FF FF FF sum to 254 + 65280 + 16711680 -
    // 16777216 = -2.
    int b3 = static_cast<signed char>(next());
    // Summed in single precision in file order, as the format defines.
    float value = static_cast<float>(b0) + 0.0f;
    value += static_cast<float>(b1) * 256.0f;
    value += static_cast<float>(b2) * 65536.0f;
    value += static_cast<float>(b3) * 16777216.0f;
    return value;
}

std::string DataInputStream::readString()
{
    if (!has(4)) return std::string();
    uint32_t n = static_cast<uint32_t>(readInt());
    // A negative length turns into a huge unsigned number and is refused by this same check.
    if (n > static_cast<uint32_t>(size())) return std::string();
    std::string text(reinterpret_cast<const char*>(m_Data + m_Position), n);
    m_Position += static_cast<int32_t>(n);
    return text;
}

int DataInputStream::readAll(unsigned char* buf)
{
    int n = size();
    // Also keeps memcpy away from the null buffer of an empty stream.
    if (n <= 0) return 0;
    std::memcpy(buf, m_Data + m_Position, static_cast<size_t>(n));
    m_Position += n;
    return n;
}

int DataInputStream::readBoolArray(bool* p, int n)
{
    // A negative n is refused too. The value returned on refusal counts bytes, not elements.
    if (!hasElements(n, 1)) return size();
    for (int i = 0; i < n; ++i) p[i] = readBool();
    return n;
}

int DataInputStream::readCharArray(signed char* p, int n)
{
    if (!hasElements(n, 1)) return size();
    for (int i = 0; i < n; ++i) p[i] = static_cast<signed char>(readChar());
    return n;
}

int DataInputStream::readShortArray(short* p, int n)
{
    if (!hasElements(n, 2)) return size();
    for (int i = 0; i < n; ++i) p[i] = static_cast<short>(readShort());
    return n;
}

int DataInputStream::readIntArray(int* p, int n)
{
    if (!hasElements(n, 4)) return size();
    for (int i = 0; i < n; ++i) p[i] = readInt();
    return n;
}

int DataInputStream::readLongArray(long* p, int n)
{
    // Element width 4 as the format defines, though each element takes 8
    // bytes; readLong stays inside the data either way.
    if (!hasElements(n, 4)) return size();
    // With n = 2 and 8 bytes left the check passes, the first element uses all 8 bytes and the
    // second becomes 0.
    for (int i = 0; i < n; ++i) p[i] = readLong();
    return n;
}

int DataInputStream::readFloatArray(float* p, int n)
{
    if (!hasElements(n, 4)) return size();
    for (int i = 0; i < n; ++i) p[i] = readFloat();
    return n;
}
