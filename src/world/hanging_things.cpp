/*
 * Animates racks, a carousel, laundry and curtains in answer to someone moving through them. Most
 * kinds test for the player in step() and ease toward a pose or speed that draw() or the sprite
 * animation shows; the clothes line instead reacts to collision events and winds down in step().
 * The curtain rods only spawn their strands once, and from then on each strand sways by itself.
 */
#include "assets/props.hpp"
#include "combat/launch.hpp"
#include "player/player.hpp"

// Clothes and curtains that stir when someone brushes past.

namespace palmora {

namespace {

constexpr double hangingDepth = -1;
constexpr int shirtPatterns = 8;

// Tests the player against the rack's sprite scaled by the widening, so he is noticed before he
// touches the drawn rack. No player counts as no touch.
bool brushes(const objPlayer* player, const Instance& rack, Point widening) {
    return player &&
           Shape(spriteInfo(rack.sprite_index), &rack.image_index, rack.position(), widening, rack.image_angle)
               .overlaps(player->shape());
}

} // namespace

/// A rail that runs down from its position, whose shirts part around the player.
struct StraightRack : Extends<StraightRack> {
    struct Shirt {
        double shirtpos = 0; ///< Along the rail.
        double shirtdir = 0, targetshirtdir = 0;
        int shirtindex = 0;
        RECORD_FIELDS(shirtpos, shirtdir, targetshirtdir, shirtindex)
    };
    static constexpr double firstHook = 4;

    std::array<Shirt, 20> shirts;
    FIELDS(shirts)

    void create() override {
        int hook = 0;
        // Hooks lie 4.5 apart with some scatter, so the 20 shirts cover about 86 pixels of rail.
        // The fields not named here start at zero.
        for (Shirt& shirt : shirts)
            shirt = {.shirtpos = around(4.5 * hook++, 2), .shirtindex = randomIndex(shirtPatterns)};
    }

    void draw() override {
        for (const Shirt& shirt : shirts)
            drawSpriteWithShadow(sprShirtsHanger, shirt.shirtindex,
                                 position() + polar(firstHook + shirt.shirtpos, image_angle - 90),
                                 {.angle = image_angle + shirt.shirtdir});
        drawSpriteWithShadow(sprite_index, image_index, position(), look());
    }

protected:
    // Sets a target angle for each shirt and moves it there by 2 degrees a step. Only racks at 0
    // or 90 degrees get new bends; at other angles the targets stay as they are.
    void partAround(const objPlayer* player) {
        const bool touched = brushes(player, *this, {10, 1});
        for (Shirt& shirt : shirts) {
            if (!touched)
                shirt.targetshirtdir = 0;
            else if (image_angle == 0 || image_angle == 90)
                shirt.targetshirtdir =
                    bendAt(firstHook + shirt.shirtpos + (image_angle == 0 ? y - player->y : x - player->x));
            // Two separate tests, not an else: a target of 7 is overshot from 6 to 8 and taken
            // back to 6 in the same step, so the shirt rests at 6. With an else it would jitter
            // between 6 and 8.
            if (shirt.shirtdir < shirt.targetshirtdir)
                shirt.shirtdir += 2;
            if (shirt.shirtdir > shirt.targetshirtdir)
                shirt.shirtdir -= 2;
        }
    }

private:
    // The nearer the shirt, the stronger the bend, and always away from the player: 3 past him
    // gives -7, 3 before him gives 7, and from 10 on the shirt hangs straight.
    static double bendAt(double pastPlayer) {
        constexpr double reach = 10;
        if (abs(pastPlayer) >= reach)
            return 0;
        return pastPlayer + (pastPlayer > 0 ? -reach : reach);
    }
};

/// A shop's rail of shirts.
struct objClothesHanger1 : Kind<objClothesHanger1, StraightRack> {
    static constexpr Traits traits{.sprite = sprClothesHanger1, .depth = hangingDepth};
    void step() override { partAround(livingPlayer()); }
};

/// The costume rail of a club's dressing room.
struct objStripClubClothesRack : Kind<objStripClubClothesRack, StraightRack> {
    static constexpr Traits traits{.sprite = sprStripClubClothesRack, .depth = hangingDepth};
    void step() override { partAround(first<objPlayer>()); }
};

/// A carousel of shirts, which spins when the player runs along it.
struct objClothesHanger2 : Kind<objClothesHanger2> {
    static constexpr Traits traits{.sprite = sprClothesHanger2, .depth = hangingDepth};
    static constexpr int hooks = 40;

    std::array<double, hooks> shirtdir{};
    std::array<int, hooks> shirtindex{};
    double diradd = 0; ///< The spin, in degrees a step.
    FIELDS(shirtdir, shirtindex, diradd)

    void create() override {
        for (int n = 0; n < hooks; ++n) {
            // 40 hooks at 9 degrees make one full circle.
            shirtdir[n] = around(9.0 * n, 4);
            shirtindex[n] = randomIndex(shirtPatterns);
        }
    }

    void step() override {
        image_angle += diradd;
        // A spin of 1.5 takes 75 steps to die out once the player has left.
        diradd = approach(diradd, 0, 0.02);
        const objPlayer* player = livingPlayer();
        if (exists<objPlayerDead>() || !brushes(player, *this, {1.2, 1.2}))
            return;
        // The near rim follows the player: going right below the centre gives a positive,
        // counter-clockwise spin. The speed is set, not added, so contact cannot build it up, and
        // in a diagonal run the vertical test below has the last word.
        if (player->myxspeed != 0 && player->y != y)
            diradd = 0.5 * player->myxspeed * sign(player->y - y);
        if (player->myyspeed != 0 && player->x != x)
            diradd = 0.5 * player->myyspeed * sign(x - player->x);
    }

    void draw() override {
        for (int n = 0; n < hooks; ++n) {
            const double outward = image_angle + shirtdir[n];
            drawSpriteWithShadow(sprShirtsHanger, shirtindex[n], position() + polar(24, outward),
                                 {.angle = outward - 10 * diradd});
        }
        drawSpriteWithShadow(sprite_index, image_index, position(), look());
    }
};

/// Laundry that flaps while anyone walks under it.
struct objClothesLine : Kind<objClothesLine> {
    static constexpr Traits traits{.sprite = sprClothesLine, .depth = hangingDepth};
    static constexpr double flapping = 0.35;

    void create() override { image_speed = 0; }

    void step() override {
        // The flapping slows from 0.35 to 0.2 in about 15 steps and then stops. After that the
        // frame runs back by 0.1 a step until the line hangs close to its first frame.
        if (image_speed > 0)
            image_speed = above(image_speed, 0.2) ? image_speed - 0.01 : 0;
        else if (above(image_index, 0.1))
            image_index -= 0.1;
    }

    void brushedByEnemy(Instance& enemy) {
        if (enemy.speed != 0)
            image_speed = flapping;
    }
    void brushedByPlayer(objPlayer& player) {
        if (scrPlayerIsAlive(player.kind()) && (player.myxspeed != 0 || player.myyspeed != 0))
            image_speed = flapping;
    }
    static void collisions(Collisions<objClothesLine>& on) {
        on.touching<objEnemy>(&objClothesLine::brushedByEnemy);
        on.touching<objPlayer>(&objClothesLine::brushedByPlayer);
    }
};

/// One strand of a curtain. It swings the way the player goes, and hangs parted while he stands in it.
struct Strand : Extends<Strand> {
    static constexpr int partedFrame = 5;

    double anispeed = 0;
    FIELDS(anispeed)

    void create() override { image_speed = 0; }
    // Clearing anispeed is what lets the next touch start a new swing.
    void animationEnd() override { anispeed = image_speed = 0; }

protected:
    // Runs one swing per touch. A new swing starts at 1 and slows to 0.4, where it stays until the
    // animation ends; it is not restarted while it runs.
    void sway(double slowing) {
        if (anispeed > 0)
            anispeed = approach(anispeed, 0.4, slowing);
        // Restored in every step, so a strand held parted below moves on as soon as the player is
        // gone.
        image_speed = anispeed;
        const objPlayer* player = livingPlayer();
        if (!player || !shape().overlaps(drawnShapeOf(*player)))
            return;
        // The swing advances by less than a frame a step, so it cannot jump over the held frame.
        if (roundToInt(image_index) == partedFrame)
            image_speed = 0;
        if (anispeed > 0)
            return;
        // A strand at angle 0 hangs from a horizontal rod, which is crossed vertically. If the
        // player has no speed in that direction, the strand keeps its last side.
        if (const double pace = image_angle == 0 ? player->myyspeed : player->myxspeed; pace != 0)
            image_yscale = sign(pace);
        anispeed = 1;
        image_index = 0;
    }

private:
    // Uses the player's sprite turned to the way he faces, at its natural size.
    static Shape drawnShapeOf(const objPlayer& player) {
        return {spriteInfo(player.sprite_index), &player.image_index, player.position(), {1, 1}, player.dir};
    }
};

/// A string of beads.
struct objGeneralDrape : Kind<objGeneralDrape, Strand> {
    static constexpr Traits traits{.sprite = sprGeneralDrape, .depth = hangingDepth};
    void step() override { sway(0.2); }
};

/// A strip of clear plastic.
struct objPlasticDrape : Kind<objPlasticDrape, Strand> {
    static constexpr Traits traits{.sprite = sprPlasticDrape, .depth = hangingDepth};

    void create() override {
        Base::create();
        image_alpha = 0.45;
    }
    void step() override { sway(0.1); }
};

/// A rod across a doorway, which runs right (at angle 0) or down (at 270) from its position and hangs its strands.
struct Curtain : Extends<Curtain> {
    static constexpr double rodInset = 4;

    void draw() override { drawSprite(sprite_index, 0, position() + Point{runsDown() ? 2 * rodInset : 0, 0}, look()); }

protected:
    void hang(KindId strand, int count) const {
        // Rods at any other angle hang no strands. The angle must be set before create() runs,
        // since this is the only time it is read for hanging.
        if (image_angle != 0 && !runsDown())
            return;
        for (int n = 0; n < count; ++n) {
            // Strands are 4 pixels apart, so 8 of them reach 28 along the rod and 14 reach 52.
            const Point hook = runsDown() ? Point{rodInset, 4.0 * n} : Point{4.0 * n, rodInset};
            spawn(strand, position() + hook).image_angle = runsDown() ? 90 : 0;
        }
    }

private:
    bool runsDown() const { return image_angle == 270; }
};

/// A bead curtain.
struct objGeneralDrapes : Kind<objGeneralDrapes, Curtain> {
    static constexpr Traits traits{.sprite = sprGeneralDrapes, .depth = hangingDepth - 1};
    void create() override { hang(kindOf<objGeneralDrape>, 8); }
};

/// The strip curtain of a cold store.
struct objPlasticDrapes : Kind<objPlasticDrapes, Curtain> {
    static constexpr Traits traits{.sprite = sprPlasticDrapes, .depth = hangingDepth - 1};
    void create() override { hang(kindOf<objPlasticDrape>, 14); }
};

REGISTER_KINDS(objClothesHanger1, objStripClubClothesRack, objClothesHanger2, objClothesLine, objGeneralDrape,
               objPlasticDrape, objGeneralDrapes, objPlasticDrapes);

} // namespace palmora
