// Reads little-endian typed values one after another from a whole file held
// in memory. The SPX reader reads every animation file through one stream.
// Reads past the end return 0 / false / "" and consume nothing.
#pragma once

#include <cstdint>
#include <string>

class DataInputStream {
public:
    // Reads the whole file (mode "rb"); an unreadable file gives an empty
    // stream. The caller owns the result and deletes it.
    static DataInputStream* createDataInputStream(const std::string& path);
    // A stream over a copy of the given bytes (tests, data already in memory).
    static DataInputStream* createFromBytes(const unsigned char* bytes, uint32_t length);
    // The platform's read-whole-file: a new[] buffer the caller delete[]s, or
    // null when the file cannot be read; the byte count goes to *size.
    static unsigned char* getFileData(const std::string& path, const char* mode, unsigned long* size);

    DataInputStream(const DataInputStream&) = delete;
    DataInputStream& operator=(const DataInputStream&) = delete;
    ~DataInputStream();

    // Single values; past the end each returns 0 and consumes nothing.
    int next();
    int readChar();
    bool readBool();
    int readShort();
    int readInt();
    // Eight bytes in the file; the first four make the value.
    long readLong();
    // The numeric value of the int32 at the position (not its bit pattern).
    float readFloat();
    // int32 length n, then n bytes taken as they are.
    std::string readString();

    // Bytes left (length - position).
    int size() const;
    bool isEOF() const { return size() <= 0; }
    void reset() { m_Position = 0; }
    // Copies every remaining byte into buf (at least size() bytes).
    int readAll(unsigned char* buf);
    int getPosition() const { return m_Position; }
    uint32_t getLength() const { return m_Length; }

    // Read n elements into p; with too few bytes left they read nothing and
    // return the remaining count, otherwise they return n.
    int readBoolArray(bool* p, int n);
    int readCharArray(signed char* p, int n);
    int readShortArray(short* p, int n);
    int readIntArray(int* p, int n);
    int readLongArray(long* p, int n);
    int readFloatArray(float* p, int n);

private:
    DataInputStream() = default;
    bool has(int64_t bytes) const { return bytes >= 0 && static_cast<int64_t>(size()) >= bytes; }
    bool hasElements(int n, int width) const { return n >= 0 && has(static_cast<int64_t>(n) * width); }

    unsigned char* m_Data = nullptr;
    uint32_t m_Length = 0;
    int32_t m_Position = 0;
};
