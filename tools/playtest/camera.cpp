#include "playtest/camera.hpp"

#include "runtime/room.hpp"

#ifdef __SANITIZE_ADDRESS__
// Mesa does not free all that it allocates. Its leaks can be told from ours only by its name, which an unloaded library
// no longer has, so under the sanitizers nothing is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\n";
}
#endif

namespace palmora::playtest {

using platform::Renderer;

namespace {

/// Whether the frame does more with the room's picture than draw it and then put it on the window.
bool reusesRoomPicture(const DrawList& frame) {
    bool drawn = false;
    for (const DrawBatch& batch : frame.batches) {
        if (batch.source == frameSurface() && (batch.target || !drawn))
            return true;
        drawn = drawn || batch.target == frameSurface();
    }
    return false;
}

} // namespace

Camera::Camera(std::string dataFolder) : renderer_(Renderer::Display::Offscreen, std::move(dataFolder)) {}

void Camera::record(const DrawList& frame) {
    // A copy made during the step shows the frame before; one made after drawing shows the frame's own picture.
    const bool readsRoom = reusesRoomPicture(frame);
    renderer_.play(undeveloped_,
                   readsRoom || undevelopedReadsRoom_ ? Renderer::Scope::Everything : Renderer::Scope::SurfacesOnly);
    undeveloped_ = frame;
    undevelopedReadsRoom_ = readsRoom;
    heap_.trimOncePer(currentRoom());
}

Renderer& Camera::develop() {
    renderer_.play(undeveloped_);
    undeveloped_.clear();
    return renderer_;
}

} // namespace palmora::playtest
