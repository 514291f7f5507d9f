/*
 * Reads a record's identifier and parses floats stored as text.
 */
#include "toolkit/HxData.h"

#include <cstdlib>
#include <string>

#include "toolkit/DataInputStream.h"

void HxData::readId(DataInputStream* stream) { m_Id = stream->readInt(); }

float HxData::readFloatFrameString(DataInputStream* stream)
{
    std::string text = stream->readString();
    // Text without a leading number gives 0.
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}
