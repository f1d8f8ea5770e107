#include "playtest/camera.hpp"

#include <algorithm>

namespace palmora::playtest {

using platform::Renderer;

namespace {

bool copiesRoomPicture(const DrawList& frame) {
    return std::ranges::any_of(frame.batches,
                               [](const DrawBatch& batch) { return batch.target && batch.source == frameSurface(); });
}

} // namespace

Camera::Camera(std::string dataFolder) : renderer_(Renderer::Display::Offscreen, std::move(dataFolder)) {}

void Camera::record(const DrawList& frame) {
    // A copy made during the step shows the frame before; one made after drawing shows the frame's own picture.
    const bool readsRoom = copiesRoomPicture(frame);
    renderer_.play(undeveloped_,
                   readsRoom || undevelopedReadsRoom_ ? Renderer::Scope::Everything : Renderer::Scope::SurfacesOnly);
    undeveloped_ = frame;
    undevelopedReadsRoom_ = readsRoom;
}

Renderer& Camera::develop() {
    renderer_.play(undeveloped_);
    undeveloped_.clear();
    return renderer_;
}

} // namespace palmora::playtest
