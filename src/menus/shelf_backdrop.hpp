#pragma once

namespace palmora {

/// What lies behind the chapter shelf. `phase` grows by a quarter in each frame.
void drawSundownTown(double phase);
/// The dark lines that the shelf's headings stand on, at a strength of 0 to 1.
void drawScanlines(double strength);

} // namespace palmora
