#pragma once

#include "story/chapter25/boss.hpp"

namespace palmora {

/// The bear in its den, over what is left of the mob's men. It rises when the son comes in, walks at him and charges
/// once close. Only a blow struck as it comes kills it; if it reaches him, it eats him.
struct objBearBoss : Kind<objBearBoss, objBoss> {
    static const Traits traits;

    enum class State : int { Intro, Fight };

    State state = State::Intro;
    int wait = 120;  ///< Steps of eating left once the son is in.
    int wait2 = 120; ///< Steps of standing, roaring, once risen.
    FIELDS(state, wait, wait2)

    void create() override;
    void step() override;
    void draw() override;

private:
    void intro();
    void fight();
    /// The son walked in to his mark; answers true once he stands there.
    bool walkSonIn();
    void rise();
    void walk(const Instance& son);
    void charge(const Instance& son);
    void die(const Instance& son);
    void bite();
};

} // namespace palmora
