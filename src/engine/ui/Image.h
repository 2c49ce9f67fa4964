// A sprite, or plain colour, over its object's rectangle. Sprites with slice borders are nine-sliced. It can be partly
// filled, as a bar or a pie. An image never catches the pointer.
#pragma once

#include <string_view>

#include "engine/draw/Drawable.h"

struct Sprite;

class Image : public Drawable {
public:
    enum class FillMode {
        FromLeft,
        FromBottom,
        Clockwise,  // both pies start at the top
        CounterClockwise,
    };

    explicit Image(Color plainColor = Color::White) { color = plainColor; }
    explicit Image(std::string_view spriteName) { SetSprite(spriteName); }

    // An empty name shows nothing. So does an unknown one, which is logged.
    void SetSprite(std::string_view name);
    void SetSprite(const Sprite* sprite);
    const Sprite* CurrentSprite() const { return sprite_; }

    void Draw(Painter& painter) override;

    float fill = 1;
    FillMode fillMode = FillMode::FromLeft;
    bool keepAspect = false;  // the whole sprite, centred; not for sliced ones
    bool additive = false;
    float borderScale = 1;

private:
    void DrawWhole(Painter& painter, const Rect& rect) const;
    void DrawBar(Painter& painter, const Rect& rect) const;
    void DrawPie(Painter& painter, const Rect& rect) const;
    float BorderScaleIn(const Rect& rect) const;

    const Sprite* sprite_ = nullptr;
    bool plain_ = true;
};
