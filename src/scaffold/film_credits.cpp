/*
 * The body is empty, so the instance passed in stays untouched.
 */
#include "presentation/film_credits.hpp"

namespace palmora {

void scrDrawCredits(Instance&) {}

} // namespace palmora
