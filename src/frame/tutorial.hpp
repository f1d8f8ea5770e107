#pragma once

namespace palmora {

struct objEffector;

/// The caption that says what to do next on the two tutorial floors, in view coordinates.
void scrDrawTutorial(objEffector& controller);
/// The arrows that point at whatever that is, in room coordinates. Two story rooms use them too.
void scrDrawArrows();

} // namespace palmora
