#pragma once

#include "runtime/ids.hpp"

namespace palmora::platform {

/// Makes the allocator hand freed memory back to the system. Left alone, it keeps the most that the pictures and
/// checkpoints of any scene ever needed.
class Heap {
public:
    Heap();

    /// Does its work, which takes a millisecond or two, only when the room is not that of the last call.
    void trimOncePer(Room room);

private:
    Room trimmedIn_;
};

} // namespace palmora::platform
