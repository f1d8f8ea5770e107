/*
 * Gives each off-screen picture an id and a size in a record that its handles share and count, and
 * lists the pixel counts of live ones by id. The last handle to go removes the listing and frees
 * the record, so an id is listed exactly as long as someone holds it. The count is a plain
 * integer, so handles of one picture must not be copied or dropped on several threads at once.
 */
#include "runtime/surface.hpp"

#include "runtime/draw.hpp"
#include "runtime/internal.hpp"

#include <utility>

namespace palmora {

struct Surface::Store {
    std::uint32_t id;
    int width;
    int height;
    int owners = 1;
};

namespace {

/// What every graphics card of this century can hold.
constexpr double largestSide = 8192;

/// Pixels by id. Never freed: surfaces held by other files' statics may outlive this file's.
std::unordered_map<std::uint32_t, std::size_t>& liveSurfaces() {
    static auto& live = *new std::unordered_map<std::uint32_t, std::size_t>;
    return live;
}

int sideOf(double length) {
    return roundToInt(clamp(length, 1, largestSide));
}

} // namespace

Surface::Surface(double width, double height) {
    static std::uint32_t lastId = 0;
    // Counting up first makes the first id 1, which leaves 0 to empty handles.
    store_ = new Store{++lastId, sideOf(width), sideOf(height)};
    liveSurfaces()[store_->id] = static_cast<std::size_t>(store_->width) * store_->height;
}

Surface::Surface(const Surface& other) : store_(other.store_) {
    if (store_)
        ++store_->owners;
}

// The parameter already owns its share, so after the swap its destructor releases the old picture,
// and self-assignment needs no check.
Surface& Surface::operator=(Surface other) {
    std::swap(store_, other.store_);
    return *this;
}

Surface::~Surface() {
    if (store_ && --store_->owners == 0) {
        liveSurfaces().erase(store_->id);
        delete store_;
    }
}

int Surface::width() const {
    return store_ ? store_->width : 0;
}

int Surface::height() const {
    return store_ ? store_->height : 0;
}

std::uint32_t Surface::id() const {
    return store_ ? store_->id : 0;
}

Surface Surface::capture() const {
    if (!store_)
        return {};
    Surface copy(width(), height());
    // Both objects need names, as temporaries would be gone before the drawing below.
    const DrawingInto target(copy);
    const Blending exactly(Blend::Replace);
    drawSurface(*this, {});
    return copy;
}

bool Surface::isAlive(std::uint32_t id) {
    return liveSurfaces().contains(id);
}

std::size_t Surface::livePixels() {
    std::size_t total = 0;
    for (const auto& [id, pixels] : liveSurfaces())
        total += pixels;
    return total;
}

CapturedSprite::CapturedSprite(const Surface& surface) : sprite_(internal::addCapturedSprite(surface.capture())) {}

CapturedSprite::~CapturedSprite() {
    internal::removeCapturedSprite(sprite_);
}

} // namespace palmora
