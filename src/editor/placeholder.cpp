#include "catalog/catalog.hpp"

namespace palmora {

/// What a custom level gets for a kind it names but may not have: it stands where it was put, looks as it was
/// drawn, and does nothing, so the records after it still line up.
struct objPlaceholder : Kind<objPlaceholder> {};

REGISTER_KINDS(objPlaceholder);

} // namespace palmora
