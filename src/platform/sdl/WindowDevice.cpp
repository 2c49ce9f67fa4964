#include "platform/sdl/WindowDevice.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/draw/SoftwareDevice.h"

namespace {

SDL_BlendMode ColorBlend(SDL_BlendFactor source, SDL_BlendFactor target,
                         SDL_BlendOperation operation = SDL_BLENDOPERATION_ADD) {
    return SDL_ComposeCustomBlendMode(source, target, operation, source, target, operation);
}

const SDL_BlendMode Premultiplied = ColorBlend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
const SDL_BlendMode Lighten = ColorBlend(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE);
const SDL_BlendMode Subtract = ColorBlend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT);

// SDL's GL renderers draw into a texture through a framebuffer that they keep for each size of texture, and leave the
// texture last drawn into attached to it. Destroyed, such a texture stays in memory until another of its size is drawn
// into: a frame drawn aside and let go was held on, one made again was held twice for a moment, and so were the pages
// made larger. So a texture that was drawn into is taken off its framebuffer before it goes.
using Detach = PFNGLFRAMEBUFFERTEXTURE2DPROC;

struct DestroyTexture {
    SDL_Renderer* renderer = nullptr;
    bool drawnInto = false;
    Detach detach = nullptr;  // found when first drawn into

    void operator()(SDL_Texture* texture) const {
        if (detach) TakeOffFramebuffer(texture);
        SDL_DestroyTexture(texture);
    }

    void TakeOffFramebuffer(SDL_Texture* texture) const {
        SDL_Texture* target = SDL_GetRenderTarget(renderer);
        SDL_Rect viewport{};
        SDL_RenderGetViewport(renderer, &viewport);
        SDL_SetRenderTarget(renderer, texture);
        detach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        SDL_SetRenderTarget(renderer, target == texture ? nullptr : target);
        if (!target) SDL_RenderSetViewport(renderer, &viewport);
    }
};

std::string_view RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.name ? info.name : "";
}

// None unless the renderer draws into textures through GL framebuffers.
Detach FramebufferDetacher(SDL_Renderer* renderer) {
    const std::string_view name = RendererName(renderer);
    if (name != "opengl" && name != "opengles2") return nullptr;
    return reinterpret_cast<Detach>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
}

// A texture of the renderer, made again when its size changes.
class Texture {
public:
    // Makes a new one unless the present one has that size.
    void Resize(SDL_Renderer* renderer, int newWidth, int newHeight, SDL_TextureAccess access,
                Uint32 format = SDL_PIXELFORMAT_RGBA32) {
        if (texture_ && width == newWidth && height == newHeight) return;
        width = newWidth;
        height = newHeight;
        texture_.reset();  // first, so that the old one and the new are never held together
        texture_ = Owned(SDL_CreateTexture(renderer, format, access, width, height), DestroyTexture{renderer});
        if (!texture_) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
        SDL_SetTextureScaleMode(*this, SDL_ScaleModeLinear);
    }

    void Update(int x, int y, const Bitmap& pixels) const {
        const SDL_Rect box{x, y, pixels.width, pixels.height};
        SDL_UpdateTexture(*this, &box, pixels.pixels.data(), pixels.width * 4);
    }

    // What is drawn from now on goes into this texture, which must have been made as a target.
    void DrawInto() {
        DestroyTexture& destroy = texture_.get_deleter();
        if (!destroy.drawnInto) destroy.detach = FramebufferDetacher(destroy.renderer);
        destroy.drawnInto = true;
        SDL_SetRenderTarget(destroy.renderer, *this);
    }

    operator SDL_Texture*() const { return texture_.get(); }

    int width = 0, height = 0;

private:
    using Owned = std::unique_ptr<SDL_Texture, DestroyTexture>;

    Owned texture_;
};

// What is drawn from now on goes into the target, or into the window when there is none.
void DrawInto(SDL_Renderer* renderer, Texture* target) {
    if (target)
        target->DrawInto();
    else
        SDL_SetRenderTarget(renderer, nullptr);
}

void ClearTo(SDL_Renderer* renderer, Texture* target) {
    DrawInto(renderer, target);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

// Where a frame of that size goes in the window, between black bars.
SDL_Rect Centred(SDL_Renderer* renderer, int frameWidth, int frameHeight) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return {(width - frameWidth) / 2, (height - frameHeight) / 2, frameWidth, frameHeight};
}

void Present(SDL_Renderer* renderer, const Texture& frame) {
    ClearTo(renderer, nullptr);
    const SDL_Rect place = Centred(renderer, frame.width, frame.height);
    SDL_RenderCopy(renderer, frame, nullptr, &place);
    SDL_RenderPresent(renderer);
}

// Copies what is drawn in the window into a texture, as GL copies between framebuffers.
class WindowReader {
public:
    // None unless the renderer draws through desktop GL that can.
    static std::optional<WindowReader> For(SDL_Renderer* renderer) {
        if (RendererName(renderer) != "opengl" || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object"))
            return std::nullopt;
        WindowReader reader;
        reader.bind_ = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
        reader.blit_ = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
        reader.getInteger_ = reinterpret_cast<GetInteger>(SDL_GL_GetProcAddress("glGetIntegerv"));
        if (!reader.bind_ || !reader.blit_ || !reader.getInteger_) return std::nullopt;
        return reader;
    }

    // Scaled, with linear filtering, into the whole of the target, which is what is drawn into now. `from` is in the
    // window's pixels from its top left.
    void CopyInto(SDL_Renderer* renderer, const Texture& target, const SDL_Rect& from) const {
        SDL_RenderFlush(renderer);
        int height = 0;
        SDL_GL_GetDrawableSize(SDL_RenderGetWindow(renderer), nullptr, &height);
        GLint drawnInto = 0;
        getInteger_(GL_DRAW_FRAMEBUFFER_BINDING, &drawnInto);
        bind_(GL_READ_FRAMEBUFFER, 0);
        // The window's rows run up from its bottom; a target's, as SDL draws into it, down from its top.
        const int bottom = height - from.y - from.h;
        blit_(from.x, bottom, from.x + from.w, bottom + from.h, 0, target.height, target.width, 0, GL_COLOR_BUFFER_BIT,
              GL_LINEAR);
        bind_(GL_READ_FRAMEBUFFER, GLuint(drawnInto));
    }

private:
    using GetInteger = void(APIENTRYP)(GLenum name, GLint* value);

    PFNGLBINDFRAMEBUFFERPROC bind_ = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blit_ = nullptr;
    GetInteger getInteger_ = nullptr;
};

class CardDevice : public RenderDevice {
public:
    explicit CardDevice(SDL_Renderer* renderer) : renderer_(renderer), windowReader_(WindowReader::For(renderer)) {}

    static bool WorksOn(SDL_Renderer* renderer) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        return SDL_RenderTargetSupported(renderer) && info.max_texture_width >= LargestPageSide &&
               std::ranges::all_of(std::array{Premultiplied, Lighten, Subtract},
                                   [&](SDL_BlendMode mode) { return SDL_SetRenderDrawBlendMode(renderer, mode) == 0; });
    }

    // A frame is drawn in the window itself, and bloom reads it from there, which spares the memory of a whole frame.
    // Where the window can't be read, a frame that blooms is drawn aside and then copied to the window.
    void BeginFrame(int width, int height, bool blooms) override {
        blooms_ = blooms;
        if (blooms) framesWithoutBloom_ = 0;
        if (blooms && !windowReader_) {
            frame_.Resize(renderer_, width, height, SDL_TEXTUREACCESS_TARGET);
            return ClearTo(renderer_, &frame_);
        }
        if (++framesWithoutBloom_ > KeepBloomFrames) {
            frame_ = {};
            bloomSteps_.clear();
        }
        ClearTo(renderer_, nullptr);
        viewport_ = Centred(renderer_, width, height);
        SDL_RenderSetViewport(renderer_, &viewport_);
    }

    void DrawTriangles(int page, std::span<const DeviceVertex> vertices) override {
        constexpr int Stride = sizeof(DeviceVertex);
        const DeviceVertex& first = vertices.front();
        SDL_RenderGeometryRaw(renderer_, pages_.at(page), &first.position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(first.color), Stride, &first.uv.x, Stride,
                              int(vertices.size()), nullptr, 0, 0);
    }

    int Bloom(float threshold, float intensity) override {
        if (!blooms_) return 0;
        Texture& first = bloomSteps_[0];
        const SDL_Rect frame = windowReader_ ? viewport_ : SDL_Rect{0, 0, frame_.width, frame_.height};
        first.Resize(renderer_, (frame.w + 1) / 2, (frame.h + 1) / 2, SDL_TEXTUREACCESS_TARGET);
        if (windowReader_) {
            first.DrawInto();
            windowReader_->CopyInto(renderer_, first, viewport_);
        } else {
            Copy(frame_, &first, SDL_BLENDMODE_NONE, 1);
        }
        Darken(threshold);
        const Texture* glow = &first;
        int steps = 1;
        for (; glow->width > BloomWidth; ++steps) {
            Texture& half = bloomSteps_[steps];
            half.Resize(renderer_, (glow->width + 1) / 2, (glow->height + 1) / 2, SDL_TEXTUREACCESS_TARGET);
            Copy(*glow, &half, SDL_BLENDMODE_NONE, 1);
            glow = &half;
        }
        Copy(*glow, windowReader_ ? nullptr : &frame_, Lighten, intensity);
        return steps + 2;
    }

    void EndFrame() override {
        if (blooms_ && !windowReader_) return Present(renderer_, frame_);
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderPresent(renderer_);
    }

    bool HasPage(int page) const override { return pages_.contains(page); }

    // Pages can be drawn into, so that a larger one takes over what a smaller one held. A page made again at its size
    // keeps its texture: the driver may not have let go of the old one yet when the new one is made.
    void MakePage(int page, int width, int height) override {
        const auto held = pages_.find(page);
        if (held != pages_.end() && (held->second.width != width || held->second.height != height)) UnloadPage(page);
        Texture& texture = pages_[page];
        texture.Resize(renderer_, width, height, SDL_TEXTUREACCESS_TARGET);
        SDL_SetTextureBlendMode(texture, Premultiplied);
    }

    void ResizePage(int page, int width, int height) override {
        Texture& smaller = pages_.at(page);
        Texture larger;
        larger.Resize(renderer_, width, height, SDL_TEXTUREACCESS_TARGET);
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        larger.DrawInto();
        SDL_SetTextureBlendMode(smaller, SDL_BLENDMODE_NONE);
        const SDL_Rect kept{0, 0, smaller.width, smaller.height};
        SDL_RenderCopy(renderer_, smaller, &kept, &kept);
        SDL_SetRenderTarget(renderer_, target);
        if (!target) SDL_RenderSetViewport(renderer_, &viewport_);
        SDL_SetTextureBlendMode(larger, Premultiplied);
        smaller = std::move(larger);
        FinishDrawing();
    }

    void UpdatePage(int page, int x, int y, const Bitmap& pixels) override { pages_.at(page).Update(x, y, pixels); }
    void UnloadPage(int page) override {
        if (pages_.erase(page)) FinishDrawing();
    }

private:
    static Uint8 Level(float share) { return Nearest<Uint8>(share * 255); }

    // The driver keeps a texture's memory until what is drawn from it is done, which would briefly hold a page twice
    // when it is made again or larger. Reading a pixel has the drawing done.
    void FinishDrawing() {
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }

    // Into the window when there is no target.
    void Copy(SDL_Texture* source, Texture* target, SDL_BlendMode mode, float strength) {
        DrawInto(renderer_, target);
        SDL_SetTextureBlendMode(source, mode);
        SDL_SetTextureColorMod(source, Level(strength), Level(strength), Level(strength));
        SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    }

    void Darken(float amount) {
        SDL_SetRenderDrawBlendMode(renderer_, Subtract);
        SDL_SetRenderDrawColor(renderer_, Level(amount), Level(amount), Level(amount), 0);
        SDL_RenderFillRect(renderer_, nullptr);
    }

    // The frame drawn aside and the steps are let go after this many frames without bloom.
    static constexpr int KeepBloomFrames = 120;

    SDL_Renderer* renderer_;
    std::optional<WindowReader> windowReader_;
    Texture frame_;  // where a frame that blooms is drawn when the window can't be read
    std::map<int, Texture> pages_, bloomSteps_;
    SDL_Rect viewport_{};
    bool blooms_ = false;
    int framesWithoutBloom_ = 0;
};

class MemoryDevice : public SoftwareDevice {
public:
    explicit MemoryDevice(SDL_Renderer* renderer) : renderer_(renderer) {}

    void EndFrame() override {
        shown_.Resize(renderer_, Frame().width, Frame().height, SDL_TEXTUREACCESS_STREAMING, SDL_PIXELFORMAT_XBGR8888);
        shown_.Update(0, 0, Frame());
        Present(renderer_, shown_);
    }

private:
    SDL_Renderer* renderer_;
    Texture shown_;
};

}  // namespace

std::unique_ptr<RenderDevice> MakeWindowDevice(SDL_Renderer& renderer) {
    if (CardDevice::WorksOn(&renderer)) return std::make_unique<CardDevice>(&renderer);
    return std::make_unique<MemoryDevice>(&renderer);
}
