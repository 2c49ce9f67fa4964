/*
 * Turns the live object tree into one frame. DrawFrame gathers a fresh DrawList, opens the
 * device's frame, paints the world and then the overlays through one Painter, and flushes before
 * it closes the frame. The device is swappable, while the atlas lives on the engine and must be
 * told when the device changes.
 */
#include "engine/draw/Graphics.h"

#include <algorithm>

#include "engine/draw/Atlas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Painter.h"
#include "engine/draw/SoftwareDevice.h"

namespace {

// At the default camera's 100 canvas units per world unit, one unit of art comes out as one canvas
// unit.
constexpr float WorldUnitsPerArtUnit = 0.01f;

// What is live, in drawing order.
struct DrawList {
    struct Entry {
        Drawable* drawable;
        float z;
    };

    explicit DrawList(Engine& engine) {
        Collect(engine.SceneRoot(), 0);
        Collect(engine.PersistentRoot(), 0);
        // Negating z puts the larger z first within a layer: z 5 is painted before z 2, which then
        // lies over it. Being stable, the sort leaves ties in the order collected, scene before
        // persistent objects.
        std::ranges::stable_sort(world, {}, [](const Entry& e) { return std::pair(e.drawable->layer, -e.z); });
        std::ranges::stable_sort(overlays, {}, &Overlay::sortingOrder);
    }

    void Collect(const Object& object, float parentZ) {
        if (!object.IsLive()) return;
        // The walk stops here: drawables on or below an overlay stay out of the world list, for
        // the overlay paints them itself.
        if (Overlay* overlay = object.Find<Overlay>()) return overlays.push_back(overlay);
        for (const auto& component : object.Components())
            if (auto* drawable = dynamic_cast<Drawable*>(component.get()))
                world.push_back({drawable, parentZ + object.z});
        for (const Object* child : object.Children()) Collect(*child, parentZ + object.z);
    }

    std::vector<Entry> world;
    std::vector<Overlay*> overlays;
};

void DrawWorld(Painter& painter, const Camera& camera, const DrawList& list) {
    const Painter::Scope worldScope(painter);
    // The scope around this ends with the function, so the overlays aren't held to the camera's
    // viewport.
    painter.ClipTo(camera.ScreenRect());
    painter.Fill(camera.ScreenRect(), camera.background);
    painter.state.artScale = WorldUnitsPerArtUnit;
    const Affine view = camera.WorldToCanvas();
    // The whole list is walked once per pass, so whatever DrawInFront paints lies over every
    // drawable's Draw, whatever its layer.
    for (const auto pass : {&Drawable::Draw, &Drawable::DrawInFront}) {
        for (const DrawList::Entry& entry : list.world) {
            const Painter::Scope scope(painter);
            painter.state.transform = view * entry.drawable->Owner().ToGlobal();
            Engine::Current().Guarded([&] { (entry.drawable->*pass)(painter); });
        }
    }
    camera.DrawEffects(painter);
}

}  // namespace

Graphics::Graphics() : device_(std::make_unique<SoftwareDevice>()) {}

void Graphics::SetDevice(std::unique_ptr<RenderDevice> device) {
    device_ = std::move(device);
    if (hasDrawn_) Engine::Current().Get<Atlas>().ForgetDevice();
}

int Graphics::DrawFrame() {
    Engine& engine = Engine::Current();
    Atlas& atlas = engine.Get<Atlas>();
    hasDrawn_ = true;
    atlas.BeginFrame(engine.time.real);
    atlas.UnloadStalePages(*device_);
    const DrawList list(engine);
    // Searches from the top, so the highest covering overlay wins.
    const auto cover = std::ranges::find_if(list.overlays.rbegin(), list.overlays.rend(), &Overlay::CoversScreen);
    const bool covered = cover != list.overlays.rend();
    const Camera* camera = Camera::Main();
    const bool drawsWorld = camera && camera->drawsWorld && !covered;
    device_->BeginFrame(Nearest<int>(engine.screen.pixels.x), Nearest<int>(engine.screen.pixels.y),
                        drawsWorld && camera->bloom.enabled);

    Painter painter(*device_, atlas, engine.screen.CanvasSize(), engine.screen.pixels);
    if (drawsWorld) DrawWorld(painter, *camera, list);
    // The base of a reverse iterator is one past its element, so stepping back gives the covering
    // overlay itself. If B of A, B, C covers the screen, B and C are drawn.
    for (auto overlay = covered ? std::prev(cover.base()) : list.overlays.begin(); overlay != list.overlays.end();
         ++overlay) {
        const Painter::Scope scope(painter);
        engine.Guarded([&] { (*overlay)->DrawTree(painter); });
    }
    // The last batch is still waiting in the painter. It has to reach the device before the frame
    // ends, and be counted before DrawCalls is read.
    painter.Flush();
    device_->EndFrame();
    return painter.DrawCalls();
}

const Bitmap& Graphics::Frame() const {
    // The cast to a reference throws std::bad_cast for any other device.
    return dynamic_cast<const SoftwareDevice&>(*device_).Frame();
}

std::size_t Graphics::TextureBytes() const {
    return Engine::Current().Get<Atlas>().LoadedBytes(*device_);
}

void Graphics::TrimCaches() {
    if (hasDrawn_) Engine::Current().Get<Atlas>().UnloadStalePages(*device_);
}

int SaveScreenshot(const std::filesystem::path& file) {
    Graphics& graphics = Engine::Current().Get<Graphics>();
    const int drawCalls = graphics.DrawFrame();
    graphics.Frame().SavePng(file);
    return drawCalls;
}
