/*
 * Unpacks a zip archive held in memory into a list of names and contents, or refuses it as a whole
 * with a reason. unpackZip opens the archive through libzip, checks the directory data of every
 * entry in a first pass, and decompresses in a second. The helpers above it read the recorded file
 * mode, shorten names for the refusal, and search the raw bytes for a repeated name when the
 * library will not open the archive.
 */
#include "runtime/zip_archive.hpp"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

namespace palmora {

namespace {

// Closes the archive without writing anything back, and releases the source it was opened from.
struct CloseArchive {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct CloseEntry {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

/// The kind of file that a Unix archiver recorded, if it recorded one.
std::optional<mode_t> unixMode(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 || system != ZIP_OPSYS_UNIX)
        return std::nullopt;
    // The upper 16 bits hold the Unix mode: 0x81A40000 gives 0x81A4, octal 100644, a regular file.
    return static_cast<mode_t>(attributes >> 16);
}

/// An entry's name as a refusal gives it: the start of a long one.
std::string shown(std::string_view name) {
    constexpr std::size_t longest = 60;
    if (name.size() <= longest)
        return std::string(name);
    std::size_t cut = longest;
    // Steps back over UTF-8 continuation bytes so that no character is split. If a two-byte
    // character fills bytes 59 and 60, the cut moves from 60 to 59 and leaves it out whole.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return fmt::format("{}...", name.substr(0, cut));
}

// Starts at the highest byte: 34 12 with width 2 gives 0x12, then 0x1234. The caller must make
// sure that `at + width` lies within the bytes, as nothing is checked here.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The first name that the archive's directory gives twice, if the directory can be walked; the library refuses such
/// an archive without saying which.
std::optional<std::string> nameGivenTwice(std::string_view bytes) {
    constexpr std::size_t endRecord = 22, entryRecord = 46;
    if (bytes.size() < endRecord)
        return std::nullopt;
    // The end record lies within the last 64 KB, behind the archive's comment.
    const std::size_t lowest = bytes.size() > endRecord + 0xFFFF ? bytes.size() - endRecord - 0xFFFF : 0;
    // Runs backwards from the last place where an end record fits, down to `lowest` itself. The
    // comparison comes before the decrement, so 100 bytes are tried from 78 to 0 and the unsigned
    // index stops correctly at zero.
    for (std::size_t end = bytes.size() - endRecord + 1; end-- > lowest;) {
        if (littleEndian(bytes, end, 4) != 0x06054b50)
            continue;
        const std::uint32_t count = littleEndian(bytes, end + 10, 2);
        std::size_t at = littleEndian(bytes, end + 16, 4);
        std::vector<std::string_view> names;
        for (std::uint32_t i = 0; i < count; ++i) {
            // The fixed part must lie within the bytes before any of its fields are read.
            if (at + entryRecord > bytes.size() || littleEndian(bytes, at, 4) != 0x02014b50)
                return std::nullopt;
            const std::size_t length = littleEndian(bytes, at + 28, 2);
            // The name is followed by two more fields of variable length, and the next record
            // starts behind all three. A name of 5 bytes with the others empty puts it 46 + 5 = 51
            // bytes on.
            const std::size_t skipped = length + littleEndian(bytes, at + 30, 2) + littleEndian(bytes, at + 32, 2);
            if (at + entryRecord + length > bytes.size())
                return std::nullopt;
            names.push_back(bytes.substr(at + entryRecord, length));
            at += entryRecord + skipped;
        }
        // The sorted copy makes duplicates quick to find, while `names` keeps the directory's
        // order. For b, a, a, b the answer is therefore b.
        std::vector<std::string_view> sorted = names;
        std::ranges::sort(sorted);
        for (const std::string_view name : names)
            if (std::ranges::equal_range(sorted, name).size() > 1)
                return std::string(name);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

bool isSafeEntryName(std::string_view name) {
    // A null character is refused because C functions would take the name to end there.
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find('\0') != std::string_view::npos)
        return false;
    if (name.size() > 1 && name[1] == ':') // a drive letter
        return false;
    std::size_t start = 0;
    // `<=` lets a name that ends in a separator finish with an empty part, which is accepted.
    while (start <= name.size()) {
        const std::size_t end = name.find_first_of("/\\", start);
        const std::string_view part = name.substr(start, end == std::string_view::npos ? end : end - start);
        // Only a whole part counts: "a/../b" is refused, "a..b" is not. Both slashes separate
        // parts, so "a\..\b" is refused too.
        if (part == "..")
            return false;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return true;
}

std::optional<std::vector<ZipEntry>> unpackZip(std::string_view bytes, const ZipLimits& limits, std::string& refusal) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller. libzip reads from it without copying, so the bytes
    // must stay valid until the archive is closed.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        refusal = zip_error_strerror(&error);
        zip_error_fini(&error);
        return std::nullopt;
    }
    const std::unique_ptr<zip_t, CloseArchive> archive(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        // Only a successful open hands the source over to the archive; after a failure it must be
        // freed here.
        zip_source_free(source);
        // The name is given only when the library itself complained of a duplicate; a failure of
        // another kind keeps the library's own text.
        if (const std::optional<std::string> twice = nameGivenTwice(bytes);
            twice && zip_error_code_zip(&error) == ZIP_ER_EXISTS)
            refusal = fmt::format("it holds two entries named \"{}\"", shown(*twice));
        else
            refusal = fmt::format("it is not an archive that can be read ({})", zip_error_strerror(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.entries) {
        refusal = fmt::format("it holds {} entries, more than a level needs", count);
        return std::nullopt;
    }
    // Every entry is looked at before any is unpacked, so that a bad one refuses the archive at no cost.
    std::uint64_t claimed = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t stat;
        // libzip marks which fields it filled in, and the name and size are used below, so both
        // must be present.
        if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            refusal = fmt::format("entry {} cannot be read", i);
            return std::nullopt;
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            refusal =
                fmt::format("the entry \"{}\" is encrypted, and encrypted archives are not read", shown(stat.name));
            return std::nullopt;
        }
        if (!isSafeEntryName(stat.name)) {
            refusal = fmt::format("the entry \"{}\" would lead outside its folder", shown(stat.name));
            return std::nullopt;
        }
        // An entry without a Unix mode, or whose mode records no file type, passes. Octal 100644
        // passes as a regular file, 120777 is refused as a symbolic link.
        if (const std::optional<mode_t> mode = unixMode(archive.get(), i);
            mode && (*mode & S_IFMT) != 0 && !S_ISREG(*mode) && !S_ISDIR(*mode)) {
            refusal = fmt::format("the entry \"{}\" is a link or a device, not a file", shown(stat.name));
            return std::nullopt;
        }
        claimed += stat.size;
        if (claimed > limits.unpackedBytes) {
            refusal = fmt::format("it would unpack to more than {} bytes", limits.unpackedBytes);
            return std::nullopt;
        }
    }

    std::vector<ZipEntry> entries;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive.get(), i, 0, &stat);
        const std::string_view name = stat.name;
        // Folders are skipped only here, so they have already counted towards the entry limit and
        // been checked like the rest.
        if (name.ends_with('/'))
            continue;
        const std::unique_ptr<zip_file_t, CloseEntry> file(zip_fopen_index(archive.get(), i, 0));
        if (!file) {
            refusal = fmt::format("the entry \"{}\" cannot be opened", shown(name));
            return std::nullopt;
        }
        // One byte more than claimed is asked for, to find an entry that holds more than it says.
        std::string contents(stat.size + 1, '\0');
        std::uint64_t got = 0;
        // One read may return less than was asked for, so reading goes on until the buffer is full
        // or the entry ends.
        while (got < contents.size()) {
            const zip_int64_t read = zip_fread(file.get(), contents.data() + got, contents.size() - got);
            if (read < 0) {
                refusal = fmt::format("the entry \"{}\" is damaged", shown(name));
                return std::nullopt;
            }
            if (read == 0)
                break;
            got += static_cast<std::uint64_t>(read);
        }
        // For a claim of 5 bytes the buffer holds 6: stopping at 3 means too short, filling all 6
        // means too long, and only 5 passes.
        if (got != stat.size) {
            refusal = fmt::format("the entry \"{}\" does not hold the {} bytes it claims", shown(name), stat.size);
            return std::nullopt;
        }
        // Drops the extra byte that was there for the length check.
        contents.resize(got);
        // The name is copied because `stat.name` points into the archive, which is closed on
        // return.
        entries.push_back({std::string(name), std::move(contents)});
    }
    return entries;
}

} // namespace palmora
