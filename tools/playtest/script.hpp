#pragma once

#include "playtest/stage.hpp"

#include <iosfwd>

namespace palmora::playtest {

enum class Outcome {
    Passed = 0,
    Failed = 1,  ///< A wait ran out, or the game failed.
    BadInput = 2 ///< An unknown command or name, or a value that does not fit.
};

/// Obeys one command a line (see docs/playtest.md) until the script ends or one goes wrong.
Outcome runScript(Stage& game, std::istream& script, std::ostream& printed, std::ostream& errors);

} // namespace palmora::playtest
