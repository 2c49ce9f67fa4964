/*
 * Draws each cell as a whole engine frame and pastes the cells into one PNG. The constructor sets
 * the size of the engine's screen, which every cell shares, so the engine must exist before a
 * Sheet does. AddCell may then be called repeatedly, and Save lays out what has gathered.
 */
#include "sheets/Sheet.h"

#include <SDL_ttf.h>

#include "engine/draw/Camera.h"
#include "engine/draw/Graphics.h"

namespace {

constexpr const char* FontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int CaptionHeight = 22, Gap = 2;
constexpr float ArtUnitsPerWorldUnit = 100;

}  // namespace

Sheet::Sheet(Rect view, float zoom, int columns, Color background)
    : view_(view), zoom_(zoom), columns_(columns), background_(background) {
    TTF_Init();
    font_ = TTF_OpenFont(FontFile, 14);
    // A view of 200 by 100 at zoom 2 gives frames of 400 by 200.
    Engine::Current().screen.pixels = glm::round(view.Size() * zoom);
}

Sheet::~Sheet() {
    TTF_CloseFont(font_);
    TTF_Quit();
}

void Sheet::AddCell(const std::string& caption, const std::function<void(Object&)>& build, float cameraX) {
    Object& stage = Engine::Current().SceneRoot().AddChild(caption);
    AimCamera(stage, cameraX);
    build(stage);
    Graphics& graphics = Engine::Current().Get<Graphics>();
    graphics.DrawFrame();
    // The stage stays in the scene, so it is hidden to keep it out of the next cell's frame.
    stage.SetActive(false);

    const Bitmap& frame = graphics.Frame();
    // Cropping to more than the frame's height makes room for the caption below it.
    Bitmap& cell = cells_.emplace_back(frame.Cropped({0, 0, frame.width, frame.height + CaptionHeight}));
    cell.Paste(Caption(caption, frame.width), 0, frame.height);
}

void Sheet::Save(const std::filesystem::path& file) const {
    if (cells_.empty()) throw std::runtime_error("nothing of that name to draw");
    const int count = int(cells_.size()), width = cells_[0].width + Gap, height = cells_[0].height + Gap;
    // Rows round up: 7 cells in 3 columns take 3.
    Bitmap sheet(std::min(count, columns_) * width, (count + columns_ - 1) / columns_ * height);
    for (int i = 0; i < count; ++i) sheet.Paste(cells_[i], i % columns_ * width, i / columns_ * height);
    sheet.SavePng(file);
}

void Sheet::AimCamera(Object& stage, float cameraX) const {
    Object& object = stage.AddChild("camera");
    Camera& camera = object.Add<Camera>();
    camera.background = background_;
    camera.orthographicSize *= Engine::Current().screen.PixelsPerUnit() / zoom_;
    // Comes after the size is scaled, since the height adds it.
    object.SetPosition(Vec2(view_.Center().x, view_.y) / ArtUnitsPerWorldUnit + Vec2(cameraX, camera.orthographicSize));
}

Bitmap Sheet::Caption(const std::string& text, int width) const {
    SDL_Surface* surface = font_ ? TTF_RenderUTF8_Blended(font_, text.c_str(), {255, 255, 255, 255}) : nullptr;
    // Without a font or a rendered line the cell simply has no caption.
    if (!surface) return {};
    const Bitmap line =
        Bitmap::FromStraightAlpha(surface->w, surface->h, static_cast<std::uint8_t*>(surface->pixels), surface->pitch);
    SDL_FreeSurface(surface);
    // Centers the line: 100 wide in a cell of 60 starts at 20 and loses both ends, while 40 wide
    // starts at -10, which leaves a margin.
    return line.Cropped({(line.width - width) / 2, 0, width, CaptionHeight});
}
