#pragma once

#include "bake/context.hpp"
#include "bake/sprite.hpp"

namespace palmora::bake {

/// Puts out the three asset-order lists. A name that content/order/ does not list yet gets the number that
/// `updateOrder` would now give it.
void bakeOrder(Context& context, const std::vector<BakedSprite>& sprites);

/// Appends every such name to content/order/, which makes its number permanent.
void updateOrder(Context& context, const std::vector<BakedSprite>& sprites);

} // namespace palmora::bake
