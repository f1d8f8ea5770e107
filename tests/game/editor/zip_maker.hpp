#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace palmora {

/// Writes zip archives byte by byte, stored without compression, so that a test can make every kind of bad one: odd
/// names, links and devices, false sizes, more entries than a short count can hold.
class ZipMaker {
public:
    struct Entry {
        std::string name;
        std::string contents = {};
        std::uint32_t mode = 0100644;              ///< A Unix file mode: 0120777 is a link, 020644 a device.
        std::optional<std::uint32_t> claimed = {}; ///< A size to claim in place of the true one.
        std::uint16_t flags = 0;                   ///< 1 says that the entry is encrypted.
    };

    static std::string make(const std::vector<Entry>& entries) {
        std::string out, directory;
        for (const Entry& entry : entries) {
            const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
            const std::uint32_t crc = crc32(entry.contents);
            const std::uint32_t size = entry.claimed.value_or(static_cast<std::uint32_t>(entry.contents.size()));
            const auto common = [&](std::string& to) {
                u16(to, 20), u16(to, entry.flags), u16(to, 0), u16(to, 0),
                    u16(to, 0x21); // version, flags, stored, time, date
                u32(to, crc), u32(to, size), u32(to, size);
                u16(to, static_cast<std::uint16_t>(entry.name.size())), u16(to, 0);
            };
            u32(out, 0x04034b50);
            common(out);
            out += entry.name;
            out += entry.contents;

            u32(directory, 0x02014b50);
            u16(directory, 3 << 8 | 20); // made on Unix
            common(directory);
            u16(directory, 0), u16(directory, 0), u16(directory, 0); // comment, disk, internal attributes
            u32(directory, entry.mode << 16);
            u32(directory, offset);
            directory += entry.name;
        }
        const std::uint64_t count = entries.size();
        const std::uint32_t directoryAt = static_cast<std::uint32_t>(out.size());
        out += directory;
        if (count > 0xffff) {
            const std::uint64_t recordAt = out.size();
            u32(out, 0x06064b50), u64(out, 44), u16(out, 45), u16(out, 45), u32(out, 0), u32(out, 0);
            u64(out, count), u64(out, count), u64(out, directory.size()), u64(out, directoryAt);
            u32(out, 0x07064b50), u32(out, 0), u64(out, recordAt), u32(out, 1);
        }
        const std::uint16_t shortCount = count > 0xffff ? 0xffff : static_cast<std::uint16_t>(count);
        u32(out, 0x06054b50), u16(out, 0), u16(out, 0), u16(out, shortCount), u16(out, shortCount);
        u32(out, static_cast<std::uint32_t>(directory.size())), u32(out, directoryAt), u16(out, 0);
        return out;
    }

private:
    static void u16(std::string& to, std::uint16_t v) {
        to += static_cast<char>(v & 0xff);
        to += static_cast<char>(v >> 8);
    }
    static void u32(std::string& to, std::uint32_t v) {
        u16(to, static_cast<std::uint16_t>(v & 0xffff));
        u16(to, static_cast<std::uint16_t>(v >> 16));
    }
    static void u64(std::string& to, std::uint64_t v) {
        u32(to, static_cast<std::uint32_t>(v & 0xffffffff));
        u32(to, static_cast<std::uint32_t>(v >> 32));
    }
    static std::uint32_t crc32(const std::string& data) {
        static const std::array<std::uint32_t, 256> table = [] {
            std::array<std::uint32_t, 256> t{};
            for (std::uint32_t i = 0; i < 256; ++i) {
                std::uint32_t c = i;
                for (int k = 0; k < 8; ++k)
                    c = c & 1 ? 0xedb88320 ^ (c >> 1) : c >> 1;
                t[i] = c;
            }
            return t;
        }();
        std::uint32_t crc = 0xffffffff;
        for (const char byte : data)
            crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xff] ^ (crc >> 8);
        return crc ^ 0xffffffff;
    }
};

} // namespace palmora
