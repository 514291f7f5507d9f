/*
 * Stores one float with two limits that the setters consult before changing anything.
 */
#include "toolkit/HxValue.h"

HxValue* HxValue::create()
{
    auto* value = new HxValue();
    value->autorelease();
    return value;
}

void HxValue::setValue(float v)
{
    m_Value = v;
    if (m_Value > m_MaxValue) m_Value = m_MaxValue;
    if (m_Value < m_MinValue) m_Value = m_MinValue;
}

void HxValue::setMaxValue(float m)
{
    if (m <= m_MinValue) return;
    m_MaxValue = m;
    if (m_Value > m) m_Value = m;
}

void HxValue::setMinValue(float m)
{
    if (m_Value < m_MaxValue) m_MinValue = m;
}

void HxValue::setMaxValuePercentNoChange(float m)
{
    if (m <= m_MinValue) return;
    // With the range 0 to 100 and a value of 50, m = 200 gives 100 * 50 / 200 = 25.
    m_Value = (m_MaxValue - m_MinValue) * m_Value / (m - m_MinValue);
}
