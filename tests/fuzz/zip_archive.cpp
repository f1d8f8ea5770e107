#include "runtime/zip_archive.hpp"

#include "fuzz/fuzz.hpp"

/// Whatever the bytes, the reader answers: entries it accepts have names that stay in their folder, and their
/// contents together stay within the limit.
void palmora::fuzz::feed(std::string_view bytes) {
    const ZipLimits limits{.entries = 64, .unpackedBytes = 1 << 16};
    std::string refusal;
    const std::optional<std::vector<ZipEntry>> entries = unpackZip(bytes, limits, refusal);
    if (!entries) {
        require(!refusal.empty());
        return;
    }
    std::size_t total = 0;
    for (const ZipEntry& entry : *entries) {
        require(isSafeEntryName(entry.name));
        total += entry.contents.size();
    }
    require(entries->size() <= limits.entries && total <= limits.unpackedBytes);
}
