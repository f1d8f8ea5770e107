/*
 * Accepts a point and ignores it, so nothing is created.
 */
#include "world/blood_whirl.hpp"

namespace palmora {

void scrCreateBloodWhirl(Point) {}

} // namespace palmora
