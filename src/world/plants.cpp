#include "combat/launch.hpp"
#include "world/scenery.hpp"

namespace palmora {

using namespace colours;

namespace {

constexpr double swayRate = 0.78;

Colour pale(Colour colour) {
    return mix(colour, white, 0.5);
}

/// From 0.25 to 0.75 and back.
double shimmer(double phase) {
    return 0.5 + 0.25 * dcos(phase);
}

Look swaying(const Look& atRest, double sway) {
    return swollen(atRest, 0.025 * dcos(0.71 * sway), 2 * dcos(sway));
}

Colour sunlitCrown(double phase) {
    return mix(mint, pale(yellow), shimmer(phase) - 0.25);
}
Colour eveningPalmCrown(double phase) {
    return mix(mix(orange, olive, shimmer(phase)), pale(mint), shimmer(phase));
}
Colour nightPalmCrown(double phase) {
    return mix(mix(teal, purple, 0.2), pale(blue), shimmer(phase));
}
Colour eveningTreeCrown(double phase) {
    return mix(mix(teal, mint, 0.2), pale(olive), shimmer(phase));
}
Colour tripFoliage(double phase) {
    return mix(mix(teal, mint, 0.2), pale(blue), shimmer(phase));
}

struct Species {
    KindId kind;
    Sprite crown;
    Colour (*crownColour)(double phase);
    Sprite leaf = {};
    Colour leafFrom = {}, leafTo = {}; ///< Each leaf's own colour lies between these,
    double leafSpread = 0;             ///< at most this far along.
    Colour leafLight = {};             ///< Its pale tone passes over the leaves as they sway.
};

constexpr Species species[] = {
    {kindOf<objPalmTreeDay>, sprPalmHeart, sunlitCrown, sprPalmTreeLeaf, mint, teal, 0.8, yellow},
    {kindOf<objPalmTreeEvening>, sprPalmHeart, eveningPalmCrown, sprPalmTreeLeaf, orange, olive, 0.5, mint},
    {kindOf<objPalmTreeNight>, sprPalmHeart, nightPalmCrown, sprPalmTreeLeaf, teal, purple, 0.5, blue},
    {kindOf<objPalmTreeLSD>, sprPalmHeartLSD, nightPalmCrown, sprPalmTreeLeafLSD, teal, purple, 0.5, blue},
    {kindOf<objBigTreeDay>, sprBigTree, sunlitCrown},
    {kindOf<objBigTreeEvening>, sprBigTree, eveningTreeCrown},
    {kindOf<objBigTreeLSD>, sprBigTreeLSD, tripFoliage},
};

/// A crown in the wind. Each drawing moves it on, and far from the view it rests.
struct Tree : Extends<Tree> {
    static constexpr Traits traits{.depth = canopyDepth};

    double sway = 0;
    bool on = true; ///< Near the view.
    FIELDS(sway, on)

    void create() override {
        sprite_index = row().crown;
        image_speed = 0;
        image_angle = random(360);
        sway = random(360);
    }

    void step() override { on = viewArea(80).contains(position()); }

    void draw() override {
        if (!on)
            return;
        drawSprite(sprite_index, image_index, position(), swaying(tinted(*this, row().crownColour(4 * sway)), sway));
        sway += swayRate;
    }

protected:
    const Species& row() const { return *findRow(species, &Species::kind, kind()); }
};

/// A crown over a ring of fronds, each of which sways on its own.
struct Palm : Extends<Palm, Tree> {
    struct Branch {
        double branchdir = 0;
        double branchsway = 0;
        double branchangle = 0; ///< How far it sways.
        int branchindex = 0;
        int branchscale = 1;
        Colour blend;
        RECORD_FIELDS(branchdir, branchsway, branchangle, branchindex, branchscale, blend)
    };

    std::vector<Branch> branches;
    FIELDS(branches)

    void create() override {
        Base::create();
        image_index = randomIndex(2);
        branches.resize(randomCount(8, 8));
        double heading = random(360);
        for (Branch& branch : branches) {
            const Colour colour = mix(row().leafFrom, row().leafTo, random(row().leafSpread));
            branch = {heading, random(360), amplitude(), randomIndex(6), randomSign(), colour};
            heading += 360.0 / branches.size();
        }
    }

    void draw() override {
        if (!on)
            return;
        for (Branch& branch : branches) {
            const Colour colour = mix(branch.blend, pale(row().leafLight), 0.5 * pulse(4 * branch.branchsway));
            Look leaf = bend(branch);
            leaf.colour = colour;
            drawSprite(row().leaf, branch.branchindex, position() + polar(10, branch.branchdir), leaf);
        }
        Base::draw();
    }

protected:
    virtual double amplitude() const { return random(4, 6); }

    /// Answers how the frond lies now, and moves it on.
    virtual Look bend(Branch& branch) const {
        const Look look = frond(branch, 0.05, dcos(branch.branchsway));
        branch.branchsway += shimmer(sway);
        return look;
    }

    static Look frond(const Branch& branch, double stretch, double swing) {
        return {1 + stretch * dcos(0.87 * branch.branchsway), 1.0 * branch.branchscale,
                branch.branchdir + branch.branchangle * swing};
    }
};

/// A plant of the trip, whose buds pulse. It puts out its own roots.
struct AlienPlant : Extends<AlienPlant> {
    double dir = 0;
    FIELDS(dir)

    virtual KindId roots() const = 0;

    void create() override {
        image_speed = 0;
        Instance& spread = spawn(roots(), position());
        spread.image_xscale = image_xscale;
        spread.image_yscale = image_yscale;
        spread.image_angle = image_angle;
    }

    void draw() override {
        drawSprite(sprite_index, 0, position(), tinted(*this, tripFoliage(0.7 * dir)));
        drawSprite(sprite_index, 1, position(), tinted(*this, mix(white, orange, pulse(dir))));
        dir += 3;
    }
};

} // namespace

/// A palm in the sea breeze: all its fronds swing together.
struct objPalmTreeDay : Kind<objPalmTreeDay, Palm> {
    double amplitude() const override { return random(8, 16); }

    Look bend(Branch& branch) const override {
        const Look look = frond(branch, 0.025, branch.branchsway);
        branch.branchsway = pulse(sway);
        return look;
    }
};

// Palms and broad trees, in the colours of their hour.
struct objPalmTreeEvening : Kind<objPalmTreeEvening, Palm> {};
struct objPalmTreeNight : Kind<objPalmTreeNight, Palm> {};
struct objPalmTreeLSD : Kind<objPalmTreeLSD, Palm> {};
struct objBigTreeDay : Kind<objBigTreeDay, Tree> {};
struct objBigTreeEvening : Kind<objBigTreeEvening, Tree> {};
struct objBigTreeLSD : Kind<objBigTreeLSD, Tree> {};

/// A star of fleshy arms with a bud at each tip.
struct objAlienPlant1 : Kind<objAlienPlant1, AlienPlant> {
    static constexpr Traits traits{.sprite = sprAlienPlant1, .depth = 2};
    KindId roots() const override { return kindOf<objAlienPlant2Roots>; }
};

/// A clump of pods that stare.
struct objAlienPlant3 : Kind<objAlienPlant3, AlienPlant> {
    static constexpr Traits traits{.sprite = sprAlienPlant3, .depth = 2};
    KindId roots() const override { return kindOf<objAlienPlant3Roots>; }
};

// What the two send out over the floor.
struct objAlienPlant2Roots : Kind<objAlienPlant2Roots> {
    static constexpr Traits traits{.sprite = sprAlienPlant2Roots, .depth = groundDepth};
};
struct objAlienPlant3Roots : Kind<objAlienPlant3Roots> {
    static constexpr Traits traits{.sprite = sprAlienPlant3Roots, .depth = groundDepth};
};

/// A roadside palm that passes with the background, and comes round again as another.
struct objPalmTreeTop : Kind<objPalmTreeTop> {
    static constexpr Traits traits{.sprite = sprPalmTreeTop, .depth = canopyDepth};

    double starty = 0;
    double sway = 0;
    FIELDS(starty, sway)

    void create() override {
        starty = y;
        regrow();
    }

    void step() override {
        x += background().hspeed;
        if (x < -32) {
            x += roomWidth() + 64;
            regrow();
        }
    }

    void draw() override {
        const Look crown = swaying(tinted(*this, white), sway);
        drawSprite(sprite_index, image_index, position() + Point{3, 3}, crown.shadow());
        drawSprite(sprite_index, image_index, position(), crown);
        sway += swayRate;
    }

private:
    void regrow() {
        y = around(starty, 3);
        image_angle = random(360);
        sway = random(360);
        image_xscale = random(0.9, 1);
        image_yscale = random(0.9, 1);
        image_yscale *= randomSign();
    }
};

REGISTER_KINDS(objPalmTreeDay, objPalmTreeEvening, objPalmTreeNight, objPalmTreeLSD, objBigTreeDay, objBigTreeEvening,
               objBigTreeLSD, objAlienPlant1, objAlienPlant3, objAlienPlant2Roots, objAlienPlant3Roots, objPalmTreeTop);

} // namespace palmora
