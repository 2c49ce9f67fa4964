/*
 * Paints scenery as a function of game time and camera position, so only the parsed Scenery is
 * kept between frames. Each drawing makes a SceneryPainter, whose constructor shifts the painter's
 * transform to the view's centre; the sky, layers and motes rely on that shift. Draw goes from the
 * sky through the back layers to the motes, and DrawInFront paints the remaining layers in a call
 * of its own.
 */
#include "engine/anim/Backdrop.h"

#include "engine/anim/Scenery.h"
#include "engine/core/Engine.h"
#include "engine/draw/ArtFiles.h"
#include "engine/draw/Painter.h"

namespace {

// Motes wrap round in a strip this wide, in world units: more than the widest screen shows.
constexpr float MoteFieldWidth = 15;

std::string FileOf(std::string_view name) {
    return "backgrounds/" + std::string(name);
}

// Rounding down also brings negative values into range: -1 with a period of 15 gives 14. The
// subtraction is done in double, before precision is lost.
float Wrapped(double value, float period) {
    return float(value - std::floor(value / period) * period);
}

// Paints in world units with x counted from the view's centre, where floats are exact enough for tiles to meet.
class SceneryPainter {
public:
    SceneryPainter(Painter& painter, const Object& owner, Color tint) : painter_(painter), tint_(tint) {
        // Multiplying by the inverse cancels the owner's own place and leaves the bare view.
        const Affine view = painter.state.transform * owner.ToGlobal().Inverse();
        visible_ = view.Inverse().BoundsOf(painter.state.clip);
        // The camera's x must be taken before the visible box is shifted to lie round 0. Only x is
        // shifted; y stays in world units.
        cameraX_ = visible_.Center().x;
        visible_.x -= cameraX_;
        painter.state.transform = {view.xAxis, view.yAxis, {painter.state.clip.Center().x, view.origin.y}};
    }

    // The end colours run on flat to the edges of the view. With y visible from -5 to 5 and stops
    // at 0 and 3, the bands are -5 to 0 flat, 0 to 3 blended and 3 to 5 flat.
    void DrawSky(const std::vector<Scenery::SkyStop>& stops) {
        if (stops.empty()) return;
        Scenery::SkyStop below{std::min(visible_.y, stops.front().y), stops.front().color};
        const auto fillTo = [&](const Scenery::SkyStop& stop) {
            const Rect band = Rect::Between({visible_.x - 1, below.y}, {visible_.Max().x + 1, stop.y});
            painter_.FillGradient(band, below.color * tint_, stop.color * tint_);
            below = stop;
        };
        for (const Scenery::SkyStop& stop : stops) fillTo(stop);
        fillTo({std::max(visible_.Max().y, below.y), below.color});
    }

    void DrawLayers(const std::vector<Scenery::Layer>& layers, bool inFront) {
        for (const Scenery::Layer& layer : layers)
            if (layer.inFront == inFront) DrawLayer(layer);
    }

    // The generator comes by value with the same seed each frame, so a mote gets the same numbers
    // every time and moves only through the clock. Changing the order of the picks rearranges the
    // motes.
    void DrawMotes(const Scenery::Motes& motes, Random random) {
        painter_.state.additive = motes.additive;
        const float height = motes.heights[1] - motes.heights[0];
        for (int i = 0; i < motes.count; ++i) {
            const float nearness = random.Float(0.6f, 1.3f), phase = random.Float(0, 2 * Pi);
            const double travel = time_ * nearness,
                         sway = 0.12 * glm::length(motes.velocity) * std::sin(travel + phase);
            const double x = random.Float(0, MoteFieldWidth) + motes.velocity.x * travel - cameraX_ * motes.parallax;
            const float y = Wrapped(random.Float(0, height) + motes.velocity.y * travel, height);
            const Vec2 centre{Wrapped(x + sway, MoteFieldWidth) - MoteFieldWidth / 2, motes.heights[0] + y};
            // Fades a mote out within half a unit of the top and bottom, which hides its jump when
            // the height wraps round.
            const float edgeFade = std::min(1.f, 2 * std::min(y, height - y));
            const float twinkle = 1 - motes.twinkle * float(0.5 + 0.5 * std::sin(2.4 * travel + 3 * phase));
            // Dividing by the sprite's width keeps its proportions and makes the motes' size a
            // width.
            const Vec2 size =
                motes.sprite->size / motes.sprite->size.x * motes.size * nearness * painter_.state.artScale;
            painter_.DrawSprite(*motes.sprite, Rect::Around(centre, size),
                                motes.color * tint_ * Color{.a = edgeFade * twinkle});
        }
    }

private:
    void DrawLayer(const Scenery::Layer& layer) {
        painter_.state.additive = layer.additive;
        const Vec2 size = layer.sprite->size * layer.scale * painter_.state.artScale;
        // A parallax of 1 keeps the layer fixed in the world, and 0 keeps it fixed on the screen.
        const double shift = layer.position.x + layer.drift * time_ - cameraX_ * layer.parallax;
        const auto drawAt = [&](float left) {
            painter_.DrawSprite(*layer.sprite, {left, layer.position.y, size.x, size.y}, layer.color * tint_);
        };
        if (!layer.repeats) return drawAt(float(shift) - size.x / 2);
        // Finds the tile that covers the left edge. With the edge at -8, a shift of 1 and tiles 5
        // wide, the first starts at -9, and the third lands on the shift itself.
        const float first = visible_.x - Wrapped(visible_.x - shift, size.x);
        for (float left = first; left < visible_.Max().x; left += size.x) drawAt(left);
    }

    Painter& painter_;
    Color tint_;
    Rect visible_;
    float cameraX_;
    double time_ = Engine::Current().time.game;
};

}  // namespace

Backdrop::Backdrop(std::string_view name)
    : scenery_(std::make_unique<Scenery>(Scenery::Parse(ReadArtJson(FileOf(name)), Sprite::Find))) {
    layer = Layer;
}

// Defined here because the header only declares Scenery, and deleting it needs the whole type.
Backdrop::~Backdrop() = default;

bool Backdrop::Exists(std::string_view name) {
    return ArtJsonExists(FileOf(name));
}

void Backdrop::Draw(Painter& painter) {
    SceneryPainter scenery(painter, Owner(), color);
    scenery.DrawSky(scenery_->sky);
    scenery.DrawLayers(scenery_->layers, false);
    // The index as seed gives each set of motes a pattern of its own.
    for (std::size_t i = 0; i < scenery_->motes.size(); ++i) scenery.DrawMotes(scenery_->motes[i], Random(i));
}

void Backdrop::DrawInFront(Painter& painter) {
    SceneryPainter(painter, Owner(), color).DrawLayers(scenery_->layers, true);
}
