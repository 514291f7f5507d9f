// The pictures of shots and the decorations the shot builders and the
// shots' effects share; the hero, its bodies, the staff and the special
// moves take their animated sprites here too. Every helper takes a null node (a picture missing
// from the package, already logged by the loader) and then does nothing,
// so a shot without its picture still acts.
#pragma once

namespace engine {
class Node;
class Sprite;
}
class HxSpriteX;

namespace ShotPictures {

// The builders' common timings: one turn of a spinning picture, and a
// picture growing in from nothing.
constexpr float kSpinSeconds = 0.8f;
constexpr float kScaleInSeconds = 0.3f;

// A new sprite of the cached SPX animation `name`, playing `sequence`
// from frame 0; null when the animation is not loaded.
HxSpriteX* spx(const char* name, int sequence);
// A plain picture sprite from a package file; null when it cannot be read.
engine::Sprite* picture(const char* file);

// Repeats forever a rotate-by of `degrees` over `seconds`.
void spin(engine::Node* node, float seconds, float degrees = 360.f);
// Scale-to `scale` over `seconds`.
void scaleTo(engine::Node* node, float seconds, float scale);
void fadeOut(engine::Node* node, float seconds);
// Adds `child` to `parent` with z-order 0 and, unless it is -1, a tag.
void add(engine::Node* parent, engine::Node* child, int tag = -1);

}  // namespace ShotPictures
