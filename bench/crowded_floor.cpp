#include "crowded_floor.hpp"

#include "assets/furnishings.hpp"
#include "combat/launch.hpp"
#include "enemies/pursuit.hpp"
#include "enemies/walking.hpp"
#include "enemies/weapons.hpp"
#include "frame/camera.hpp"
#include "player/death.hpp"
#include "runtime/surface.hpp"

#include <fmt/format.h>

namespace palmora {

/// The one kind that is not the game's. It is numbered after those of the catalog.
struct objRingmaster;
template <>
inline constexpr KindId kindOf<objRingmaster>{0
#define KIND(name) +1
#include "catalog/kinds.def"
#undef KIND
};

namespace {

constexpr int wallsPerDistrict = 1500;
constexpr int enemiesPerDistrict = 40;
constexpr int furnitureCount = 150;
constexpr int litterCount = 200;
constexpr int propsPerDistrict = 500; ///< The fight's own shells, smoke and blood make up the rest.

constexpr double pieceLength = 32;
constexpr double roomSide = 6 * pieceLength;
constexpr int roomsAcross = 14;
constexpr double districtSide = roomsAcross * roomSide;
constexpr int districtsAcross = 5;

constexpr KindId gunmen[] = {
    kindOf<objEGangPatrol>,     kindOf<objEGangRandom>,     kindOf<objEMafiaPatrol>,  kindOf<objEMafiaRandom>,
    kindOf<objColombianPatrol>, kindOf<objColombianRandom>, kindOf<objEPolicePatrol>, kindOf<objEPoliceRandom>,
    kindOf<objSoldierPatrol>,   kindOf<objSoldierRandom>,   kindOf<objGuardPatrol>,   kindOf<objGuardRandom>,
    kindOf<objSoldierFatGun>,
};

Point cornerOfRoom(int room) {
    return Point{1.0 * (room % roomsAcross), 1.0 * (room / roomsAcross)} * roomSide;
}

} // namespace

/// Keeps one district's fight going. There is only one player, so before his gunmen take their step, each ringmaster
/// brings him into his own district, where he also takes their bullets.
struct objRingmaster : Kind<objRingmaster> {
    std::vector<Ref<objEnemy>> troupe;
    double lap = 0;
    FIELDS(troupe, lap)

    void step() override {
        // This circle leads through the four doorways round the middle of the district, at a pixel a step.
        lap += 0.6;
        objPlayer& player = *livingPlayer();
        player.moveTo(position() + polar(roomSide / 2, lap));
        player.energie = enemiesPerDistrict;
        scrCenterOn(player.position());
        if (Instance* bullet = player.meeting(kindOf<objEBullet>, player.position()))
            scrPlayerHitShot(player, *bullet);

        for (const Ref<objEnemy>& member : troupe)
            spurOn(*member.get(), player.position());
    }

    static void spurOn(objEnemy& gunman, Point player) {
        if (gunman.ammo == 0)
            scrGetAmmo(gunman);
        if (gunman.alert == Alert::AtRest && !gunman.onPath())
            scrChase(gunman, player);
    }
};

REGISTER_KINDS(objRingmaster);

namespace bench {

namespace {

const GameDescription& gameWithRingmaster() {
    static std::vector<std::string_view> names(catalog::kindNames().begin(), catalog::kindNames().end());
    static GameDescription game = gameDescription();
    names.resize(kindOf<objRingmaster>.index + 1, "objRingmaster");
    game.kindNames = names;
    return game;
}

/// Square rooms with a doorway in the middle of each side. They are put up after the room has started, so that the
/// pieces are not merged into runs.
void buildWalls(Point corner) {
    constexpr double piecesOfASide[] = {0, 1, 4, 5};
    constexpr int piecesPerRoom = 2 * std::size(piecesOfASide);
    for (int piece = 0; piece < wallsPerDistrict; ++piece) {
        const Point room = corner + cornerOfRoom(piece / piecesPerRoom);
        const double along = piecesOfASide[piece / 2 % std::size(piecesOfASide)] * pieceLength;
        if (piece % 2 == 0)
            spawn(kindOf<objEditorWallH>, room + Point{along, 0});
        else
            spawn(kindOf<objEditorWallV>, room + Point{0, along});
    }
}

void furnish(Point corner) {
    for (int room = 0; room < furnitureCount; ++room) {
        const Point middle = corner + cornerOfRoom(room) + Point{roomSide, roomSide} * 0.5;
        spawn(kindOf<objFurniture>, middle).sprite_index = choose({sprCrate, sprCardTable, sprArmchairRed});
    }
    for (int i = 0; i < litterCount; ++i) {
        const Point spot = corner + Point{random(districtSide), random(districtSide)};
        spawn(kindOf<objDecoration>, spot).sprite_index = choose({sprLitterCan, sprLitterPaper, sprLitterGlass});
    }
}

void populate(Point middle) {
    objRingmaster& ringmaster = spawn<objRingmaster>(middle);
    for (int i = 0; i < enemiesPerDistrict; ++i) {
        Point spot = middle;
        while (roomGrid().isBlocked(spot))
            spot = around(middle, 1.5 * roomSide);
        ringmaster.troupe.emplace_back(spawn(gunmen[i % std::size(gunmen)], spot).as<objEnemy>());
    }
}

Point cornerOfDistrict(int district) {
    return Point{1.0 * (district % districtsAcross), 1.0 * (district / districtsAcross)} * districtSide;
}

} // namespace

CrowdedFloor::CrowdedFloor(int districts, bool rendered)
    : Stage({.camera = rendered}, gameWithRingmaster()), districts_(districts) {
    // The game builds every frame's vertices, so the figures count them, whether or not they are rendered here.
    keepGeometry(true);
    const Point size = cornerOfDistrict(districts - 1) + Point{districtSide, districtSide};
    arena(size.x, size.y);
    spawn(kindOf<objCop>, {});
    for (int district = 0; district < districts; ++district) {
        buildWalls(cornerOfDistrict(district));
        furnish(cornerOfDistrict(district));
    }
    for (int district = 0; district < districts; ++district)
        populate(cornerOfDistrict(district) + Point{districtSide, districtSide} * 0.5);
    step(5 * stepsPerSecond);
}

Load CrowdedFloor::sampleLoad() {
    constexpr int frames = 4 * stepsPerSecond;
    const double share = 1.0 / (frames * districts_);
    Load load;
    for (int frame = 0; frame < frames; ++frame) {
        step();
        for (const objEnemy& enemy : all<objEnemy>()) {
            load.enemies += share;
            load.attacking += share * hasPlayerInSight(enemy);
            load.chasing += share * (enemy.onPath() && !hasPlayerInSight(enemy));
        }
        load.bullets += share * count<objEBullet>();
        load.walls += share * count<objWall>();
        for (const Instance& thing : allInstances())
            load.props += share * !(thing.is<objWall>() || thing.is<objEnemy>() || thing.is<objEBullet>());
    }
    return load;
}

std::string Load::shortfall() const {
    const bool crowded =
        atLeast(enemies, enemiesPerDistrict) && atLeast(walls, wallsPerDistrict) && atLeast(props, propsPerDistrict);
    const bool busy = attacking + chasing >= 0.9 * enemies && min(attacking, chasing) >= 4 && bullets >= 4;
    if (crowded && busy)
        return {};
    return fmt::format("the load has dwindled: {:.0f} enemies, {:.0f} attacking, {:.0f} chasing, {:.0f} bullets, "
                       "{:.0f} walls, {:.0f} props",
                       enemies, attacking, chasing, bullets, walls, props);
}

} // namespace bench
} // namespace palmora
