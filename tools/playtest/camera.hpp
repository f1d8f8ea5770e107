#pragma once

#include "platform/heap.hpp"
#include "platform/renderer.hpp"

namespace palmora::playtest {

/// Renders as little as will give a true picture on demand: the game's surfaces in every frame, since they accumulate,
/// but the room's picture only when somebody looks at it.
class Camera {
public:
    explicit Camera(std::string dataFolder);

    void record(const DrawList& frame);
    /// The renderer, with the last recorded frame on its window.
    platform::Renderer& develop();

private:
    platform::Heap heap_; ///< As in the game, so that a run takes the memory that play takes.
    platform::Renderer renderer_;
    DrawList undeveloped_;
    bool undevelopedReadsRoom_ = false;
};

} // namespace palmora::playtest
