/*
 * Plays a draw list through SDL's renderer, batch by batch, into the window or into textures that
 * stand for surfaces. Each batch finds its source, aims at its target, and then clears it or draws
 * triangles with its blend mode. Textures are made on first use and kept in two maps: surfaces
 * until they are no longer alive, atlas pages until they have gone unused for a while. play ends
 * aimed at the window, which is where present, pixel and savePng expect to be.
 */
#include "platform/renderer.hpp"

#include "platform/sdl.hpp"
#include "runtime/system.hpp"
#include "runtime/table.hpp"

#include <SDL_image.h>

#include <map>

namespace palmora::platform {

namespace {

using Picture = Owner<SDL_Surface, SDL_FreeSurface>;
using GpuTexture = Owner<SDL_Texture, SDL_DestroyTexture>;

// playBatch hands DrawVertex arrays to SDL by a cast, so the size and the place of the texture
// coordinates must agree.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex) && offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

/// An atlas page that has not been drawn for this many plays is given back, so memory follows the current scene.
constexpr std::uint64_t pageLifetime = 15 * stepsPerSecond;

constexpr SDL_Point smallestWindow{480, 270};

/// The window and the room's picture stay opaque whatever is subtracted from them.
SDL_BlendMode blendMode(Blend blend, bool opaqueTarget) {
    switch (blend) {
    case Blend::Normal: return SDL_BLENDMODE_BLEND;
    case Blend::Replace: return SDL_BLENDMODE_NONE;
    case Blend::Add:
        // The source colour times its alpha is added to what is there: 200 at alpha 128 adds about
        // 100. The target's alpha grows as well.
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                          SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    case Blend::Subtract: break;
    }
    // Each channel keeps the share that the source leaves: a source of 51, a fifth of 255, takes
    // 200 down to 160. On a target that is not opaque, the source's alpha lowers the target's in
    // the same way.
    return SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
        opaqueTarget ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Called while the video member is being built, so the hints are in place before SDL starts its
// video. The offscreen driver overrides one named in the environment.
Uint32 configureVideo(Renderer::Display display) {
    if (display == Renderer::Display::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Frames are not tied to the display's refresh, so only the desktop's compositor keeps them from tearing.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_INIT_VIDEO;
}

// Needs four bytes a pixel in RGBA order. Alpha is kept, so (40, 90, 10, 128) becomes (255, 255,
// 255, 128), while fully clear pixels turn black. Rows are found by pitch, since they may be
// longer than their pixels.
void whiten(SDL_Surface& picture) {
    for (int row = 0; row < picture.h; ++row) {
        auto* pixels = reinterpret_cast<SDL_Color*>(static_cast<char*>(picture.pixels) + row * picture.pitch);
        for (SDL_Color& pixel : std::span(pixels, picture.w))
            pixel.r = pixel.g = pixel.b = pixel.a > 0 ? 255 : 0;
    }
}

} // namespace

class Renderer::Device {
public:
    Device(Display display, std::string dataFolder)
        : video(configureVideo(display)), dataFolder_(std::move(dataFolder)) {
        // Left to choose, SDL settles for a driver that shows nothing rather than fail.
        if (!video || (display == Display::Window && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
                       isOneOf(std::string_view(SDL_GetCurrentVideoDriver()), "offscreen", "dummy")))
            throw std::runtime_error("there is no display to open a window on");
        const Point size = windowSize();
        window.reset(orFail(SDL_CreateWindow("Kestrune Palmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             roundToInt(size.x), roundToInt(size.y), SDL_WINDOW_RESIZABLE),
                            "cannot open a window"));
        renderer.reset(
            orFail(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
                   "cannot start an OpenGL renderer"));
        SDL_SetWindowMinimumSize(window.get(), smallestWindow.x, smallestWindow.y);
    }

    void play(const DrawList& list, Scope scope) {
        // Plays are the clock by which pages age, and a play that draws only surfaces counts too.
        ++plays_;
        std::erase_if(surfaces_, [](const auto& entry) { return !Surface::isAlive(entry.first); });
        std::erase_if(pages_, [&](const auto& entry) { return plays_ - entry.second.lastPlay > pageLifetime; });
        for (const DrawBatch& batch : list.batches) {
            // No target means the window. The room's picture has a texture of its own but is
            // treated like the window: skipped by SurfacesOnly and kept opaque.
            const bool onScreen = !batch.target || batch.target == frameSurface();
            if (scope == Scope::Everything || !onScreen)
                playBatch(list, batch, onScreen);
        }
        aimAt(nullptr);
    }

    // Reads from whatever is the current target, so it relies on play having gone back to the
    // window.
    Picture read(const SDL_Rect& area) {
        Picture picture(orFail(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24),
                               "cannot read the window"));
        if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0)
            failWithSdlError("cannot read the window");
        return picture;
    }

    // The order of the members matters, as they are destroyed in reverse: textures before the
    // renderer, the renderer before the window, and SDL's video last.
    SdlSystem video;
    Owner<SDL_Window, SDL_DestroyWindow> window;
    Owner<SDL_Renderer, SDL_DestroyRenderer> renderer;

private:
    struct Page {
        GpuTexture texture;
        std::uint64_t lastPlay = 0;
    };

    void playBatch(const DrawList& list, const DrawBatch& batch, bool opaqueTarget) {
        // The source is found before the target is aimed at, since textureOf aims at a texture it
        // has just made in order to clear it. The other way round, the batch could land on its own
        // source.
        SDL_Texture* source =
            batch.page == DrawBatch::noPage ? textureOf(batch.source) : pageTexture(batch.page, batch.fog);
        aimAt(textureOf(batch.target));
        const DrawVertex* vertices = &list.vertices[batch.firstVertex];
        // A clearing batch carries its colour in its first vertex and draws no triangles.
        if (batch.clear) {
            fill({vertices->r, vertices->g, vertices->b, opaqueTarget ? Uint8{255} : vertices->a});
            return;
        }
        const SDL_BlendMode mode = blendMode(batch.blend, opaqueTarget);
        // SDL takes the blend mode from the texture if there is one, and otherwise from the
        // renderer's own draw mode.
        if (source) {
            SDL_SetTextureBlendMode(source, mode);
            setSmooth(source, batch.smooth);
        } else {
            SDL_SetRenderDrawBlendMode(renderer.get(), mode);
        }
        // The vertex pointer already starts at firstVertex, so the indices count from the batch's
        // first vertex and not from the list's.
        SDL_RenderGeometry(renderer.get(), source, reinterpret_cast<const SDL_Vertex*>(vertices), batch.vertexCount,
                           &list.indices[batch.firstIndex], batch.indexCount);
    }

    void setSmooth(SDL_Texture* texture, bool smooth) {
        const SDL_ScaleMode wanted = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        // Starts as the wanted mode, so if SDL cannot tell the current one nothing is changed.
        SDL_ScaleMode current = wanted;
        SDL_GetTextureScaleMode(texture, &current);
        if (current == wanted)
            return;
        // SDL changes the filter at once, under whatever it still has queued, and rebinds the texture behind the back
        // of its own cache. Binding and unbinding flushes the queue and resets that cache.
        SDL_RenderFlush(renderer.get());
        SDL_SetTextureScaleMode(texture, wanted);
        SDL_GL_BindTexture(texture, nullptr, nullptr);
        SDL_GL_UnbindTexture(texture);
    }

    void aimAt(SDL_Texture* target) {
        if (SDL_GetRenderTarget(renderer.get()) != target)
            SDL_SetRenderTarget(renderer.get(), target);
    }

    void fill(SDL_Color colour) {
        SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a);
        SDL_RenderClear(renderer.get());
    }

    /// Made, clear, when it is first needed.
    SDL_Texture* textureOf(const Surface& surface) {
        if (!surface)
            return nullptr;
        GpuTexture& texture = surfaces_[surface.id()];
        if (!texture) {
            texture.reset(orFail(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                   surface.width(), surface.height()),
                                 "cannot make a drawing surface"));
            // A new target texture holds undefined pixels until it is cleared.
            aimAt(texture.get());
            fill({});
        }
        return texture.get();
    }

    /// Fog tints a white copy of the page, since the renderer can only multiply.
    SDL_Texture* pageTexture(int number, bool silhouette) {
        // A page drawn both plain and in fog has two entries, which age separately.
        Page& page = pages_[{number, silhouette}];
        page.lastPlay = plays_;
        if (!page.texture) {
            const AtlasPage& source = atlasPages()[number];
            const std::string file = source.outside ? source.file : dataFolder_ + "/" + source.file;
            const std::string failure = "the game's data is missing or damaged: " + file;
            Picture picture(IMG_Load(file.c_str()));
            // A picture from outside the game that will not load, or not as the size it claimed, shows nothing.
            if (source.outside && (!picture || picture->w != source.width || picture->h != source.height))
                picture.reset(
                    orFail(SDL_CreateRGBSurfaceWithFormat(0, source.width, source.height, 32, SDL_PIXELFORMAT_RGBA32),
                           failure));
            orFail(picture.get(), failure);
            // RGBA32 names the order of the bytes, the same as in SDL_Color on any machine, and
            // whiten depends on it.
            if (picture->format->format != SDL_PIXELFORMAT_RGBA32)
                picture.reset(orFail(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0), failure));
            if (silhouette)
                whiten(*picture);
            page.texture.reset(orFail(SDL_CreateTextureFromSurface(renderer.get(), picture.get()), failure));
        }
        return page.texture.get();
    }

    std::string dataFolder_;
    std::map<std::uint32_t, GpuTexture> surfaces_;
    std::map<std::pair<int, bool>, Page> pages_;
    std::uint64_t plays_ = 0;
};

Renderer::Renderer(Display display, std::string dataFolder)
    : device_(std::make_unique<Device>(display, std::move(dataFolder))) {}

Renderer::~Renderer() = default;

void Renderer::play(const DrawList& list, Scope scope) {
    device_->play(list, scope);
}

void Renderer::present() {
    SDL_RenderPresent(device_->renderer.get());
}

Point Renderer::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window(), &width, &height);
    return {1.0 * width, 1.0 * height};
}

SDL_Window* Renderer::window() const {
    return device_->window.get();
}

// The position is floored, so (10.7, 3.2) reads the pixel at (10, 3). The picture is RGB24, so its
// first three bytes are red, green and blue.
Colour Renderer::pixel(Point at) {
    const Picture picture = device_->read({floorToInt(at.x), floorToInt(at.y), 1, 1});
    const auto* channels = static_cast<const std::uint8_t*>(picture->pixels);
    return {channels[0], channels[1], channels[2]};
}

void Renderer::savePng(const std::string& file) {
    const Picture picture = device_->read({0, 0, roundToInt(size().x), roundToInt(size().y)});
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0)
        failWithSdlError("cannot write " + file);
}

} // namespace palmora::platform
