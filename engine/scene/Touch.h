// One finger: its id and where it is, was and started, in design points.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getID() const { return m_id; }
    const Vec2& getLocation() const { return m_location; }
    const Vec2& getPreviousLocation() const { return m_previousLocation; }
    const Vec2& getStartLocation() const { return m_startLocation; }
    // Covers the last moveTo only, not the whole gesture; zero until the first one, as the
    // constructor sets all three locations alike.
    Vec2 getDelta() const { return m_location - m_previousLocation; }
    void moveTo(const Vec2& location)
    {
        // Must be saved before the overwrite, or getDelta would be zero: from (10, 10), moveTo
        // (14, 10) gives a delta of (4, 0).
        m_previousLocation = m_location;
        m_location = location;
    }

private:
    Touch(int id, const Vec2& location)
        : m_id(id), m_location(location), m_previousLocation(location), m_startLocation(location) {}
    int m_id;
    Vec2 m_location;
    Vec2 m_previousLocation;
    Vec2 m_startLocation;
};

}  // namespace engine
