// The scenery of a place: an endless sky, layers that tile sideways and slide past at their own rates, and drifting
// motes (docs/art.md). It follows the camera and ignores its own object's position.
#pragma once

#include <memory>
#include <string_view>

#include "engine/draw/Drawable.h"

struct Scenery;

class Backdrop : public Drawable {
public:
    static constexpr int Layer = -100;

    // `name` is a file of content/backgrounds without ".json". Throws when there is none.
    explicit Backdrop(std::string_view name);
    ~Backdrop() override;
    static bool Exists(std::string_view name);

    void Draw(Painter& painter) override;
    void DrawInFront(Painter& painter) override;

private:
    std::unique_ptr<const Scenery> scenery_;
};
