#include "story/general.hpp"

namespace palmora {

REGISTER_KINDS(objGeneral);

} // namespace palmora
