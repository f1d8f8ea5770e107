#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The takings that the henchman is sent for. He can pick them up once the level's fighting is over.
struct objMoneyBag : Kind<objMoneyBag> {
    bool on = true;  ///< False for one that is only there to be seen.
    double dir = 90; ///< The phase of its arrow.
    FIELDS(on, dir)

    void create() override;
    void keyPressed(Key key) override;
    void draw() override;

private:
    bool isUnguarded() const;
};

} // namespace palmora
