/*
 * Reads, writes and lists files for the bake. Failures to open a file for reading or to write its
 * bytes become ContentErrors that name it.
 */
#include "bake/files.hpp"

#include "bake/diagnostics.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

namespace palmora::bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ContentError({file}, "cannot read the file");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    static std::atomic<unsigned> serial = 0;
    // Made absolute first, because a bare file name has no parent folder to create.
    fs::create_directories(fs::absolute(file).parent_path());
    // Process number and serial keep parallel writers of one file apart. The temporary file stands
    // beside its target, since a rename cannot cross file systems.
    const fs::path temporary = fmt::format("{}.{}-{}.tmp", file.string(), getpid(), serial++);
    std::ofstream out(temporary, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk may show only after this.
    out.close();
    if (!out) {
        fs::remove(temporary);
        throw ContentError({file}, "cannot write the file");
    }
    fs::rename(temporary, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes results repeatable.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> readLines(const fs::path& file) {
    std::istringstream in(readFile(file));
    std::vector<std::string> lines;
    // A final line break adds no empty line: "a\n\nb\n" gives a, an empty line and b.
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace palmora::bake
