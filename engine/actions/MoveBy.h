// Moves the target by an offset from where it is at the start.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // The opposite offset over the same time.
    MoveBy* reverse() const override;
    const Vec2& getDelta() const { return m_delta; }

protected:
    MoveBy(float duration, const Vec2& delta);
    Vec2 m_delta;
    Vec2 m_startPosition;
};

}  // namespace engine
