#pragma once

namespace palmora {

/// Whether the studio's cart is still driving the detective in. The unseen body that waits in his place is no death.
bool isGolfCartBringingHimIn();

} // namespace palmora
