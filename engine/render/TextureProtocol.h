// A node drawn from one texture with a blend function that callers may
// swap: sprites, animated sprites.
#pragma once

#include "engine/base/Color.h"

namespace engine {

class Texture2D;

class TextureProtocol {
public:
    virtual ~TextureProtocol() = default;
    virtual Texture2D* getTexture() const = 0;
    virtual void setTexture(Texture2D* texture) = 0;
    virtual BlendFunc getBlendFunc() const = 0;
    virtual void setBlendFunc(const BlendFunc& blend) = 0;
};

}  // namespace engine
