// A bounded value (hit points): kept within [minimum, maximum].
#pragma once

#include "engine/base/Ref.h"

class HxValue : public engine::Ref {
public:
    static HxValue* create();  // autoreleased; value 0, range [0, 2^31]

    // Clamped: first to the maximum, then to the minimum.
    void setValue(float v);
    void addValue(float x) { setValue(m_Value + x); }
    void subValue(float x) { setValue(m_Value - x); }
    void fullValue() { m_Value = m_MaxValue; }
    // Ignored when m <= minimum; lowers a value above m to m.
    void setMaxValue(float m);
    // Applied only while the value is below the maximum.
    void setMinValue(float m);
    // Rescales the value as if the maximum became m; the maximum stays.
    void setMaxValuePercentNoChange(float m);
    bool isFull() const { return m_Value == m_MaxValue; }
    bool isEmpty() const { return m_Value == m_MinValue; }

    float getValue() const { return m_Value; }
    float getMaxValue() const { return m_MaxValue; }
    float getMinValue() const { return m_MinValue; }

private:
    HxValue() = default;

    float m_Value = 0.f;
    float m_MaxValue = 2147483648.0f;
    float m_MinValue = 0.f;
};
