/*
 * Ties SDL's C resources to C++ lifetimes and turns its failures into exceptions, so that what an
 * Owner or an SdlSystem holds is given back on every way out of a scope.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace palmora::platform {

template <auto destroy>
struct DestroyWith {
    template <class T>
    void operator()(T* object) const {
        destroy(object);
    }
};

template <class T, auto destroy>
using Owner = std::unique_ptr<T, DestroyWith<destroy>>;

[[noreturn]] inline void failWithSdlError(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

template <class T>
T* orFail(T* object, const std::string& what) {
    if (!object)
        failWithSdlError(what);
    return object;
}

/// Holds parts of SDL open for as long as it lives.
class SdlSystem {
public:
    // A failed start leaves the flags at 0, which reads as false and gives the destructor nothing
    // to close.
    explicit SdlSystem(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
    SdlSystem(const SdlSystem&) = delete;
    ~SdlSystem() { SDL_QuitSubSystem(flags_); }

    explicit operator bool() const { return flags_ != 0; }

private:
    Uint32 flags_;
};

} // namespace palmora::platform
