/*
 * Fills a shape record from a stream and makes blank records of the same type; read() takes its
 * fields in a fixed order, so each one must be consumed even when its value is not kept.
 */
#include "toolkit/ShapeData.h"

#include "toolkit/DataInputStream.h"

void ShapeData::read(DataInputStream* stream)
{
    m_Kind = stream->readInt();
    for (float& v : m_Values) v = static_cast<float>(stream->readInt());
    int count = stream->readShort();
    // Restarting at zero lets a record be read again; old coordinates past the new count stay in
    // the array but the getters hide them.
    m_PointCount = 0;
    for (int i = 0; i < count; ++i) {
        float x = static_cast<float>(stream->readInt());
        float y = static_cast<float>(stream->readInt());
        // Room for eight; the rest is consumed so the stream stays in step.
        if (m_PointCount < kMaxPoints) {
            m_Points[m_PointCount][0] = x;
            m_Points[m_PointCount][1] = y;
            ++m_PointCount;
        }
    }
}

HxData* ShapeData::newData()
{
    auto* data = new ShapeData();
    data->autorelease();
    return data;
}
