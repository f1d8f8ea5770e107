#pragma once

#include "combat/executions/finishing_move.hpp"

namespace palmora {

/// A move whose victim has a frame of his own, which each blow sends running toward the next stage of his animation.
struct ChasingMove : Extends<ChasingMove, objKill> {
    double index = 0;
    double targetindex = 0;
    FIELDS(index, targetindex)

protected:
    double victimFrame() const override { return index; }
    void chase(double rate = 0.25) { index = approach(index, targetindex, rate); }
    bool caughtUp() const { return atLeast(index, targetindex); }
};

} // namespace palmora
