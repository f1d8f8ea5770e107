#pragma once

#include "runtime/asset.hpp"
#include "runtime/maths.hpp"

namespace palmora {

/// An off-screen picture that keeps what is drawn into it. It starts clear and is never lost; copies share one picture,
/// which is freed with the last of them. A default-constructed one is empty and tests false.
class Surface {
public:
    Surface() = default;
    Surface(double width, double height);
    Surface(const Surface& other);
    Surface& operator=(Surface other);
    ~Surface();

    explicit operator bool() const { return store_ != nullptr; }
    int width() const;
    int height() const;
    /// Unique for the whole run; 0 when empty.
    std::uint32_t id() const;
    friend bool operator==(const Surface&, const Surface&) = default;

    /// A new surface that holds what this one shows now.
    Surface capture() const;

    static bool isAlive(std::uint32_t id);
    /// The pixels of all live surfaces together.
    static std::size_t livePixels();

private:
    struct Store;
    Store* store_ = nullptr;
};

/// The room's picture, three times the size of the level view. Outside drawing it holds the last frame.
const Surface& frameSurface();
inline constexpr int frameScale = 3;
/// Whether the room's picture is put on the window. Off, a preDraw handler shows something else there.
void showFrameSurface(bool shown);
/// Whether each frame leaves out the drawing that nothing would show, which it does unless a comparison of pictures
/// turns it off.
void spareFill(bool on);
/// Whether each frame's picture keeps its batches, vertices and indices, as a renderer needs them. Off, as when nothing
/// is rendered, the drawing still runs and still lists the sprites and texts that it showed.
void keepGeometry(bool on);

/// A copy of a surface under a sprite's name, with its origin at the top left, for as long as this object lives.
class CapturedSprite {
public:
    explicit CapturedSprite(const Surface& surface);
    CapturedSprite(const CapturedSprite&) = delete;
    ~CapturedSprite();

    Sprite sprite() const { return sprite_; }

private:
    Sprite sprite_;
};

} // namespace palmora
