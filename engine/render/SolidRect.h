// A filled rectangle of one colour and opacity, from (0, 0) to its content
// size: the backing of text drawn over anything.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

class SolidRect : public Node {
public:
    static SolidRect* create(const Size& size, const Color4F& color);
    void draw() override;

private:
    Color4F m_color;
};

}  // namespace engine
