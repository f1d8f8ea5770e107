#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace palmora::bake {

/// Two rooms side by side, from 32,32 to 128,96 and on to 192,96. The edge between them on line 6 is `between`, hung
/// under the top wall, so that the wall takes a doorway's first 8 pixels. `place` begins on line 11.
inline std::string twoRooms(char between, std::string_view place) {
    return fmt::format(R"(size = [320, 160]
origin = [32, 32]
legend = "a tilPlain"
plan = '''
+-+-+-+-+-+
|a a a{}a a|
+     +   +
|a a a|a a|
+-+-+-+-+-+'''
place = '''
{}
''')",
                       between, place);
}

} // namespace palmora::bake
