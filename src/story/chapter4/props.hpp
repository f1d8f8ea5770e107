#pragma once

#include "frame/walls.hpp"

namespace palmora {

/// A figure or prop that keeps its frame until a scene gives it another.
template <class Self, const Sprite& picture, int layer, class Parent = Instance>
struct Still : Kind<Self, Parent> {
    static constexpr Traits traits{.sprite = picture, .depth = layer, .solid = Parent::traits.solid};

    void create() override { this->image_speed = 0; }
};

} // namespace palmora
