#include "frame/globals.hpp"

namespace palmora {

/// Placed in a jungle screen, it keeps the view a little inside the room's edges, where the undergrowth closes in.
struct objJungleBG : Kind<objJungleBG> {};

REGISTER_KINDS(objJungleBG);

} // namespace palmora
