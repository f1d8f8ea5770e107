#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palmora {

/// How much an archive from outside may hold before it is refused unread.
struct ZipLimits {
    std::size_t entries = 10000;
    std::uint64_t unpackedBytes = 64u << 20;
};

struct ZipEntry {
    std::string name; ///< As the archive names it, with "/" between folders.
    std::string contents;
};

/// The plain files of an archive held in memory; folders are passed over. The whole archive is refused, with the
/// reason, if it is damaged, if any entry is a link or a device or has a name that would lead outside the folder it
/// is unpacked into (absolute, or through ".."), if it holds more entries or more bytes than the limits allow, or if an
/// entry's contents are not as long as the archive claims.
std::optional<std::vector<ZipEntry>> unpackZip(std::string_view archive, const ZipLimits& limits, std::string& refusal);

/// Whether a name from an archive stays inside the folder it is unpacked into.
bool isSafeEntryName(std::string_view name);

} // namespace palmora
