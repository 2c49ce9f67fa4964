// Shows one sprite at its object's place.
#pragma once

#include "engine/draw/Drawable.h"
#include "engine/draw/Sprite.h"

class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string_view spriteName) : sprite(&Sprite::Get(spriteName)) {}

    void Draw(Painter& painter) override;

    const Sprite* sprite = nullptr;
    Vec2 pivot{0.5f};  // the point of the sprite that sits on the object; (0, 0) is its bottom left
    bool additive = false;
};
