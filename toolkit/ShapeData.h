// A shape record: a kind, three values and up to eight points.
#pragma once

#include "toolkit/HxData.h"

class ShapeData : public HxData {
public:
    static constexpr int kMaxPoints = 8;

    ShapeData() = default;

    // kind, three values and each point coordinate as int32; the point count
    // as int16. Points beyond eight are read and dropped.
    void read(DataInputStream* stream) override;
    HxData* newData() override;

    int getKind() const { return m_Kind; }
    float getValue(int i) const { return (i >= 0 && i < 3) ? m_Values[i] : 0.f; }
    // Points actually kept (at most eight).
    int getPointCount() const { return m_PointCount; }
    float getPointX(int i) const { return (i >= 0 && i < m_PointCount) ? m_Points[i][0] : 0.f; }
    float getPointY(int i) const { return (i >= 0 && i < m_PointCount) ? m_Points[i][1] : 0.f; }

private:
    int m_Kind = 0;
    float m_Values[3] = {0.f, 0.f, 0.f};
    int m_PointCount = 0;
    float m_Points[kMaxPoints][2] = {};
};
