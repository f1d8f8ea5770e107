#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace palmora::fuzz {

/// Each target defines this: it hands the bytes to one reader and checks what comes back.
void feed(std::string_view bytes);

inline void require(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace palmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    palmora::fuzz::feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
