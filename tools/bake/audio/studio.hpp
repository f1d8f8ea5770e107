#pragma once

#include "bake/diagnostics.hpp"

namespace palmora::bake {

constexpr int sampleRate = 44100;

/// Full scale is 1. Stereo is interleaved.
using Samples = std::vector<float>;

/// A scratch folder in which the sound tools work on one sound or song. Their faults are reported at `source`.
class Studio {
public:
    explicit Studio(Place source);
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    std::string file(std::string_view name) const { return folder / name; }

    /// Runs a program, without a shell, and returns what it printed.
    std::string run(std::vector<std::string> command) const;

    /// Passes samples through SoX effects. With no samples, the effects must make their own. Clipping is a fault.
    Samples process(const Samples& samples, int channels, std::string_view effects) const;

    /// The bytes of a file of that type ("wav", "ogg"), which must not clip when played.
    std::string encode(const Samples& samples, int channels, std::string_view type) const;

    Samples readSamples(std::string_view name) const;

    [[noreturn]] void fail(const std::string& reason) const { throw ContentError(place, reason); }

private:
    void sox(const Samples& samples, int channels, const std::vector<std::string>& output) const;

    Place place;
    std::filesystem::path folder;
};

} // namespace palmora::bake
