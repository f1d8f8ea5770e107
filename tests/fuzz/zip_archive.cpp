#include "runtime/zip_archive.hpp"

#include "fuzz/fuzz.hpp"
#include "game/editor/zip_maker.hpp"

namespace palmora::fuzz {

/// The first byte says whether the rest is an archive of its own or damage to a sound one, at the place that the next
/// two bytes give. Whatever the reader accepts has names that stay in their folder and contents within the limit.
void feed(std::string_view bytes) {
    static const std::string sound =
        ZipMaker::make({{"pier/level.kst", "PIER\n0\nSAL\n"}, {"pier/level0.play", "1\n0\n"}, {"pier/", ""}});
    if (bytes.size() < 3)
        return;
    std::string archive(bytes.substr(3));
    if (bytes[0] & 1) {
        archive = sound;
        const std::size_t at =
            (static_cast<unsigned char>(bytes[1]) << 8 | static_cast<unsigned char>(bytes[2])) % sound.size();
        archive.replace(at, std::min(bytes.size() - 3, sound.size() - at), bytes.substr(3));
    }
    const ZipLimits limits{.entries = 64, .unpackedBytes = 1 << 16};
    std::string refusal;
    const std::optional<std::vector<ZipEntry>> entries = unpackZip(archive, limits, refusal);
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

} // namespace palmora::fuzz
