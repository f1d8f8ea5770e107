#include "platform/heap.hpp"

#include <cstdlib>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace palmora::platform {

#ifdef __GLIBC__

Heap::Heap() {
    // Blocks of this size, which are mostly pictures, get pages of their own that go back as soon as they are freed.
    constexpr int largeBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    // What one frame frees and the next takes again is not worth a call to the system.
    constexpr int slack = 4 << 20;
    mallopt(M_TRIM_THRESHOLD, slack);
}

void Heap::trimOncePer(Room room) {
    if (std::exchange(trimmedIn_, room) != room)
        malloc_trim(0);
}

#else

Heap::Heap() = default;
void Heap::trimOncePer(Room) {}

#endif

} // namespace palmora::platform
