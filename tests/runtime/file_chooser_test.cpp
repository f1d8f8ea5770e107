/*
 * Checks which URIs become a local path: an empty host or localhost is accepted and valid escapes
 * are decoded, while another host, another scheme or an escaped zero byte yields an empty path.
 */
#include "platform/file_chooser.hpp"

#include <gtest/gtest.h>

namespace palmora::platform {
namespace {

TEST(FileChooser, TakesOnlyThisMachinesFilesFromTheAddressesItIsGiven) {
    const struct {
        std::string_view uri, path;
    } cases[] = {
        {"file:///home/vera/levels.zip", "/home/vera/levels.zip"},
        {"file:///home/vera/My%20Levels/pack%231.zip", "/home/vera/My Levels/pack#1.zip"},
        {"file://localhost/tmp/a.zip", "/tmp/a.zip"},
        {"file://server/share/a.zip", ""},
        {"https://example.org/a.zip", ""},
        {"file:///tmp/a%00.zip", ""},
        {"file:///tmp/100%", "/tmp/100%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pathOfFileUri(c.uri), c.path) << c.uri;
}

} // namespace
} // namespace palmora::platform
