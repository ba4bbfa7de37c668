#pragma once

#include "engine/tween/Tweens.h"

namespace Engine {

class Graphic;
class Image;
class Slider;
class UIGroup;
class UIRect;

// Each has its component as the target.
namespace Tweens {

Tween Fade(Handle<Graphic> graphic, float alpha, float seconds);
Tween Fade(Handle<UIGroup> group, float alpha, float seconds);
Tween Tint(Handle<Graphic> graphic, Color color, float seconds);
Tween Fill(Handle<Image> image, float amount, float seconds);
Tween Slide(Handle<Slider> slider, float value, float seconds);

// These have the rectangle's object as a target too, like any other move of it.
Tween MoveAnchored(Handle<UIRect> rect, Vector2 to, float seconds);
Tween MoveAnchored(Handle<UIRect> rect, Axis axis, float to, float seconds);
Tween Resize(Handle<UIRect> rect, Vector2 size, float seconds);

}  // namespace Tweens
}  // namespace Engine
