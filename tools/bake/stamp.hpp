#pragma once

#include "bake/cache.hpp"

namespace palmora::bake {

/// Tells from the sizes and dates of files alone that a bake would change nothing.
class Stamp {
public:
    /// Looks at the sources now, so that an edit made while the bake runs is caught by the next.
    Stamp(const std::filesystem::path& project, std::filesystem::path build);

    bool current() const;

    /// Call after a bake has been written.
    void renew() const;

private:
    std::string fingerprint() const;

    std::filesystem::path buildFolder;
    Key sources;
};

} // namespace palmora::bake
