#pragma once

#include "runtime/draw_list.hpp"

#include <memory>

struct SDL_Window;

namespace palmora::platform {

/// A window, and the playing of draw lists onto it and onto the textures that stand for surfaces.
class Renderer {
public:
    enum class Display {
        Window,
        Offscreen, ///< The same drawing with no display at all, for screenshots and tests.
    };
    enum class Scope {
        Everything,
        SurfacesOnly, ///< Keeps the game's own surfaces up to date, and skips the room's picture and the window.
    };

    /// Throws if there is no display or no accelerated renderer.
    Renderer(Display display, std::string dataFolder);
    ~Renderer();

    void play(const DrawList& list, Scope scope = Scope::Everything);
    void present();
    Point size() const;
    SDL_Window* window() const;

    /// What has been played and not yet presented.
    Colour pixel(Point at);
    void savePng(const std::string& file);

private:
    class Device;
    std::unique_ptr<Device> device_;
};

} // namespace palmora::platform
