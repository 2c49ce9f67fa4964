// The view of the world. The camera's position shows at the canvas's horizontal centre, 960 units above the bottom
// edge, and `orthographicSize` world units fill those 960: a taller or wider screen sees more, at the same scale.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Painter;

// A look that the camera can lay over the world.
struct CameraEffect {
    bool enabled = false;
    float intensity = 0.6f;
};

struct BloomEffect : CameraEffect {
    float threshold = 0.5f;  // brightness, 0 to 1, above which things glow
};

class Camera : public Component {
public:
    // The live camera that was enabled last; null when there is none, and then no world is drawn.
    static Camera* Main();

    // "Screen" points are in canvas units from the bottom left; viewport points run from (0, 0) to (1, 1).
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec3 ViewportToWorld(Vec2 point) const;
    Affine WorldToCanvas() const;
    // The viewport in canvas units.
    Rect ScreenRect() const;

    // The painter's transform is the identity.
    void DrawEffects(Painter& painter) const;

    float orthographicSize = 9.6f;
    Rect viewport{0, 0, 1, 1};  // the share of the screen that the world is drawn in
    Color background{0.07f, 0.05f, 0.14f, 1};
    bool drawsWorld = true;  // switch off while something covers the whole screen
    BloomEffect bloom;
    CameraEffect vignette;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
