#pragma once

#include "bake/context.hpp"
#include "bake/files.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

namespace palmora::bake {

/// A throw-away project that holds the game's palette and whatever a test writes into it.
class ProjectTest : public testing::Test {
protected:
    ProjectTest() { borrow("content/palette.toml"); }
    ~ProjectTest() override { fs::remove_all(root); }

    void write(const fs::path& path, std::string_view text) const { writeFile(root / path, text); }

    /// Copies a file of the real project.
    void borrow(const fs::path& path) const { write(path, readFile(PALMORA_SOURCE_DIR / path)); }

    Context open() const { return {root, root / "cache"}; }

    /// All reports, one a line.
    static std::string faults(const Context& context) {
        std::string text;
        for (const std::string& report : context.diagnostics.reports())
            text += report + "\n";
        return text;
    }

    const fs::path root = fs::temp_directory_path() / ("palmora-bake-" + std::to_string(getpid()));
};

} // namespace palmora::bake
