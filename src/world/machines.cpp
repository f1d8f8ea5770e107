#include "assets/props.hpp"
#include "assets/sounds.hpp"
#include "combat/bullets.hpp"
#include "combat/gore_layer.hpp"
#include "combat/launch.hpp"
#include "combat/melee.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "world/breakage.hpp"
#include "world/glass.hpp"

// Everything with a screen to smash. At angle 0 cabinets face down, and televisions and monitors face right.

namespace palmora {

namespace {

/// What all machines of one design have in common.
struct Design {
    int hits;          ///< Bullets that break it.
    int crackleSteps;  ///< Counted from the first damage.
    double sparkReach; ///< From its centre.
    int screenShards;
    double screenDepth; ///< From its centre to its screen.
    double depth;
    bool bulky; ///< It casts a shadow, and even its wreck stops bullets.
};

// clang-format off
//                        hits crackle reach shards screen depth bulky
constexpr Design cabinet {1,   30,     5,    13,    0,     2,    true};
constexpr Design bigTV   {3,   30,     8,    24,    12,    1,    true};
constexpr Design wallTV  {1,   20,     5,    12,    5,     -1,   false};
constexpr Design monitor {3,   20,     5,    12,    5,     1,    false};
// clang-format on

struct Model {
    KindId kind;
    Design design;
    Sprite intact;
    Sprite broken;
    Sprite cracked = {};
    KindId smallParts = {};
    KindId bigParts = {};
};

// clang-format off
constexpr Model models[] = {
    {kindOf<objArcadeGuns>,           cabinet, sprTarnArcadeGuns,           sprArcadeGunsBreak},
    {kindOf<objArcadeGuns2>,          cabinet, sprTArnArcadeGuns2,          sprArcadeGuns2Broken},
    {kindOf<objArcadePellow>,         cabinet, sprTArnArcadePellow,         sprArcadePellowBroken},
    {kindOf<objArcadeQRTV>,           cabinet, sprTarnArcadeQRTV,           sprArcadeQRTVBreak},
    {kindOf<objArcadeSkyrend>,        cabinet, sprTarnArcadeSkyrend,        sprArcadeSkyrendBreak},
    {kindOf<objArcadeGristle>,        cabinet, sprTArnArcadeGristle,        sprArcadeGristleBroken},
    {kindOf<objArcadeIronmaw>,        cabinet, sprTArnArcadeIronmaw,        sprArcadeIronmawBroken},
    {kindOf<sprArcadeFenwick>,        cabinet, sprTArnArcadeFenwick,        sprArcadeFenwickBroken},
    {kindOf<objPowerPlantTerminal>,   cabinet, sprTArnPowerPlantTerminal,   sprPowerPlantTerminalBroken},
    {kindOf<objWallTV>,               wallTV,  sprTArnWallTV,               sprWallTVBreak},
    {kindOf<objTVBig>,                bigTV,   sprTarnTVBig,                sprTVBigBroken,
     sprTVBigBreak,                kindOf<objTVBigParts>},
    {kindOf<objComputerMonitorBlack>, monitor, sprTArnComputerMonitorBlack, sprComputerMonitorBlackBroken,
     sprComputerMonitorBlackBreak, kindOf<objComputerMonitorBlackParts>, kindOf<objComputerMonitorBlackBigParts>},
    {kindOf<objComputerMonitorGrey>,  monitor, sprTArnComputerMonitorGrey,  sprComputerMonitorGreyBroken,
     sprComputerMonitorGreyBreak,  kindOf<objComputerMonitorGreyParts>,  kindOf<objComputerMonitorGreyBigParts>},
};
// clang-format on

constexpr const Model& modelOf(KindId kind) {
    return *findRow(models, &Model::kind, kind);
}

constexpr double crackShake = 3;

void flareUp(Point centre) {
    const double phase = random(1);
    for (int n = 0; n < 8; ++n) {
        const double heading = (phase + n) * 45;
        const Point at = centre + polar(random(1, 3), heading);
        Instance& flame = launch(kindOf<objFirePuff>, at, heading, random(0.5, 1.5));
        flame.image_angle = heading - 180;
        flame.friction = 0.1;
    }
    for (int n = 0; n < 4; ++n)
        burstFrom(kindOf<objFireBall>, centre, 4, 0.25, 0.5);
    for (int n = 0; n < 16; ++n)
        spray(kindOf<objFireSpark>, centre, 180, 180, 3, 6);
}

} // namespace

/// A machine that a swing breaks at once and bullets wear down. Its sprite is its state.
struct Machine : Extends<Machine, objFurniture> {
    int energie = 0; ///< Bullets that it can still take.
    int life = 0;    ///< Steps of crackle still to come, once it is damaged.
    FIELDS(energie, life)

    const Model& model() const { return modelOf(kind()); }

    void create() override {
        image_speed = 0.5;
        energie = model().design.hits;
        life = model().design.crackleSteps;
    }

    void step() override {
        if (!isBroken() && swingReaches(*this))
            smash(Blow::Swing);
        if (!isIntact())
            sputter();
    }

    void draw() override {
        if (model().design.bulky)
            drawShadow();
        drawSelf();
    }

    void shot(Instance& bullet) {
        if (isBroken() && !model().design.bulky)
            return;
        const int bullets = absorbBullets(*this, bullet.kind());
        if (isBroken())
            return;
        energie -= bullets;
        if (energie <= 0)
            smash(Blow::Bullet);
        else if (isIntact())
            crack();
    }
    static void collisions(Collisions<Machine>& on) {
        on.touching<objBullet>(&Machine::shot);
        on.touching<objEBullet>(&Machine::shot);
    }

protected:
    enum class Blow { Swing, Bullet };

    virtual void smash(Blow blow) = 0;

    bool isIntact() const { return sprite_index.get() == model().intact; }
    bool isBroken() const { return sprite_index.get() == model().broken; }

    void crack() {
        global.shake = crackShake;
        sprite_index = model().cracked;
        sound_play(sndTaser);
        sound_play(sndBottleBreak);
        burstScreen();
    }

    void burstScreen() const {
        const Design& design = model().design;
        for (int n = 0; n < design.screenShards; ++n) {
            const double heading = image_angle - 45 + 90.0 * n / design.screenShards;
            launch(kindOf<objTVShards>, position() + polar(design.screenDepth, heading), heading, random(1, 4));
        }
    }

    /// Leaves one of two wrecks, whose frame says which.
    void explode() {
        if (life > 0)
            sound_play(sndTaser);
        sound_play(sndExplode);
        flareUp(position());
        if (isIntact())
            burstScreen();
        sprite_index = model().broken;
        image_speed = 0;
        image_index = randomIndex(2);
    }

    void sputter() {
        if (life > 0) {
            --life;
            crackle(position(), position(), position(), model().design.sparkReach);
            return;
        }
        image_speed = 0;
        const bool exploded = isBroken() && model().cracked;
        if (!exploded)
            image_index = 0;
    }
};

void breakQuietly(Instance& machine) {
    Machine& wreck = dynamic_cast<Machine&>(machine);
    wreck.sprite_index = wreck.model().broken;
    wreck.life = 0;
}

/// An upright machine that spits out its glass front.
struct Cabinet : Extends<Cabinet, Machine> {
    void smash(Blow) override {
        playGlassSound();
        sound_play(sndTaser);
        sprite_index = model().broken;
        image_index = 0;
        image_speed = 0;
        blowOutFront(*this, {.facing = 270, .width = model().design.screenShards});
    }
};

/// A tube whose casing flies apart.
struct Monitor : Extends<Monitor, Machine> {
    void smash(Blow) override {
        if (isIntact())
            sound_play(sndBottleBreak);
        explode();
        for (int n = 0; n < 32; ++n)
            burstFrom(model().smallParts, position(), 6, 2, 5);
        int frame = 0;
        for (const Point corner : {Point{2, -2}, {-2, 2}, {-2, -2}, {2, 2}})
            launch(model().bigParts, position() + corner, directionTo({}, corner), random(1, 3)).image_index = frame++;
    }
};

/// Gives a kind the look and the depth of its row in the table.
template <class Self, class Parent>
struct MachineKind : Kind<Self, Parent> {
    static constexpr Traits traits{
        .sprite = modelOf(kindOf<Self>).intact, .depth = modelOf(kindOf<Self>).design.depth, .solid = true};
};

/// The arcade's games.
struct objArcadeGuns : MachineKind<objArcadeGuns, Cabinet> {};
struct objArcadeGuns2 : MachineKind<objArcadeGuns2, Cabinet> {};
struct objArcadePellow : MachineKind<objArcadePellow, Cabinet> {};
struct objArcadeQRTV : MachineKind<objArcadeQRTV, Cabinet> {};
struct objArcadeSkyrend : MachineKind<objArcadeSkyrend, Cabinet> {};
struct objArcadeGristle : MachineKind<objArcadeGristle, Cabinet> {};
struct objArcadeIronmaw : MachineKind<objArcadeIronmaw, Cabinet> {};
struct sprArcadeFenwick : MachineKind<sprArcadeFenwick, Cabinet> {};
/// A control desk of the power plant.
struct objPowerPlantTerminal : MachineKind<objPowerPlantTerminal, Cabinet> {};
/// The screens on office desks.
struct objComputerMonitorBlack : MachineKind<objComputerMonitorBlack, Monitor> {};
struct objComputerMonitorGrey : MachineKind<objComputerMonitorGrey, Monitor> {};

/// A living room's television, which blows out in the middle or at one corner.
struct objTVBig : MachineKind<objTVBig, Machine> {
    void smash(Blow) override {
        sound_play(sndBottleBreak);
        global.shake = 6;
        explode();
        const bool atCorner = image_index == 1;
        for (int n = 0; n < 16; ++n) {
            const Point at = atCorner ? around(position() + polar(5, image_angle + 45), 3) : around(position(), 6);
            launch(model().smallParts, at, directionTo(position(), at), random(2, 5));
        }
    }
};

/// A small set on a bracket.
struct objWallTV : MachineKind<objWallTV, Machine> {
    void step() override {
        if (isBroken())
            sputter();
        else if (swingReaches(*this))
            smash(Blow::Swing);
    }

    void smash(Blow blow) override {
        if (blow == Blow::Swing)
            image_index = randomIndex(2);
        else
            global.shake = crackShake;
        sound_play(sndBottleBreak);
        sound_play(sndTaser);
        sprite_index = model().broken;
        burstScreen();
    }
};

/// A piece of a monitor's casing.
struct Casing : Extends<Casing, Fragment> {
    void create() override {
        Base::create();
        friction = 0.2;
    }
};

/// Crumbs of a monitor, which become part of the floor.
struct objComputerMonitorBlackParts : Kind<objComputerMonitorBlackParts, Casing> {
    static constexpr Traits traits{.sprite = sprComputerMonitorBlackParts};
};
struct objComputerMonitorGreyParts : Kind<objComputerMonitorGreyParts, Casing> {
    static constexpr Traits traits{.sprite = sprComputerMonitorGreyParts};
};

/// The four corners of a monitor, which stay where they land.
struct objComputerMonitorBlackBigParts : Kind<objComputerMonitorBlackBigParts, Casing> {
    static constexpr Traits traits{.sprite = sprComputerMonitorBlackBigParts, .depth = 1};
};
struct objComputerMonitorGreyBigParts : Kind<objComputerMonitorGreyBigParts, Casing> {
    static constexpr Traits traits{.sprite = sprComputerMonitorGreyBigParts, .depth = 1};
};

/// A scrap of the big television.
struct objTVBigParts : Kind<objTVBigParts, Fragment> {
    static constexpr Traits traits{.sprite = sprTVBigParts};

    void create() override {
        Base::create();
        friction = 0.125;
    }
};

REGISTER_KINDS(objArcadeGuns, objArcadeGuns2, objArcadePellow, objArcadeQRTV, objArcadeSkyrend, objArcadeGristle,
               objArcadeIronmaw, sprArcadeFenwick, objPowerPlantTerminal, objComputerMonitorBlack,
               objComputerMonitorGrey, objTVBig, objWallTV, objComputerMonitorBlackParts, objComputerMonitorGreyParts,
               objComputerMonitorBlackBigParts, objComputerMonitorGreyBigParts, objTVBigParts);

} // namespace palmora
