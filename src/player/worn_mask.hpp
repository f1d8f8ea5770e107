#pragma once

#include "catalog/catalog.hpp"

// The cobra's mask and the son's hood are drawn over the body and follow its head from frame to frame. The wearer is
// the character, or a finishing move that shows him; `dir` and `left` are the angle and flip of its body.

namespace palmora {

void scrDrawMask(const Instance& wearer, double dir, double left = 1);
void scrDrawHood(const Instance& wearer, double dir, double left = 1);

/// Where the head lies in that frame of a body sprite, in the sprite's own axes.
Point maskOffset(Sprite body, double frame);

} // namespace palmora
