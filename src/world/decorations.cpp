/*
 * Describes simple props as rows of a table, so that a new one needs a row and no code. DECORATION
 * turns each row into a registered kind whose create calls Decoration::setUp, which picks the
 * frame, angle and mirroring once, and whose draw calls Decoration::draw, which paints the row's
 * layers from back to front on every draw. Only the instance holds state that varies; the row
 * itself is constant and shared. The desk pedestals at the end are written by hand, because they
 * spawn a second prop.
 */
#include "assets/props.hpp"
#include "combat/launch.hpp"
#include "frame/walls.hpp"

// Props that do nothing but differ a little from one another, play a loop, or show several layers.

namespace palmora {

namespace {

/// One picture of a prop. What it leaves out is the prop's own.
struct Layer {
    // Entries that a row doesn't fill in keep false here, which marks the end of its list.
    bool used = false;
    // Empty means the prop's current frame, so the layer follows its animation or its random pick.
    // A number pins the layer to that frame.
    std::optional<int> frame = {};
    std::optional<double> alpha = {};
    Sprite sprite = {};
    std::optional<Colour> colour = {};
    // Added in room coordinates and not turned with the prop, so shadows fall the same way
    // whatever its angle.
    Point offset = {};
};

// Written where a frame is expected, to follow the prop's frame while still giving the arguments
// after it.
constexpr std::optional<int> own = {};

constexpr Layer picture(std::optional<int> frame = own, std::optional<double> alpha = {}) {
    return {true, frame, alpha};
}
// A pane from another sprite, laid over the prop at its position, scale and angle.
constexpr Layer glass(Sprite sprite, std::optional<int> frame, double alpha) {
    return {true, frame, alpha, sprite};
}
// The prop's own shape tinted one colour at half strength. It must come before the picture that
// casts it, or it would darken that picture instead.
constexpr Layer shadow(std::optional<int> frame = own, Colour colour = colours::black, Point offset = {1, 1}) {
    return {true, frame, 0.5, {}, colour, offset};
}

// Stands for the sprite's whole frame count, which setUp looks up when the prop is created.
constexpr int anyFrame = -1;
// Up to 180 degrees either way covers the full circle.
constexpr double anyAngle = 180;

struct Decoration {
    Sprite sprite;
    double depth;
    // Frames a step: at 0.2 a picture lasts five steps, and at 0 the prop keeps the frame it
    // starts on.
    double rate = 0;
    int frames = 0;  ///< It starts on one of the first so many.
    double turn = 0; ///< It is turned by up to this much, either way.
    bool mirrored = false;
    double alpha = 1;
    // A row that names no layers gets a single picture of the prop as it stands. Four is the most
    // that a row can have.
    Layer layers[4] = {picture()};

    void setUp(Instance& prop) const {
        prop.image_speed = rate;
        prop.image_alpha = alpha;
        // With 0 the frame is left as it was. With 5 the pick is one of frames 0 to 4, and an
        // animated prop plays on from there.
        if (frames != 0)
            prop.image_index = randomIndex(frames == anyFrame ? frameCount(sprite) : frames);
        // The turn is relative to the angle that the prop already has, so a placed angle is kept
        // as the middle of the range.
        if (turn != 0)
            prop.image_angle = around(prop.image_angle, turn);
        // Each axis gets its own sign, which gives four variants. This replaces any scale that the
        // prop had.
        if (mirrored) {
            prop.image_xscale = randomSign();
            prop.image_yscale = randomSign();
        }
    }

    void draw(const Instance& prop) const {
        for (const Layer& layer : layers) {
            if (!layer.used)
                break;
            // An empty sprite, frame, colour or alpha falls back on the prop's own value. A layer
            // with its own alpha therefore ignores the alpha in the row.
            drawSprite(layer.sprite ? layer.sprite : prop.sprite_index.get(),
                       layer.frame ? *layer.frame : prop.image_index, prop.position() + layer.offset,
                       {prop.image_xscale, prop.image_yscale, prop.image_angle, layer.colour.value_or(prop.image_blend),
                        layer.alpha.value_or(prop.image_alpha)});
        }
    }
};

// Depths.
constexpr double onFloor = 20, low = 3, standing = 2, onTop = 1, overhead = -5;

} // namespace

/// A row of the table: the kind, its parent (objFurniture blocks), its sprite and depth, and whatever else is special.
#define DECORATION(name, parent, art, level, ...)                                                                      \
    struct name : Kind<name, parent> {                                                                                 \
        static constexpr Decoration row{.sprite = art, .depth = level, __VA_ARGS__};                                   \
        static constexpr Traits traits{.sprite = art, .depth = level, .solid = parent::traits.solid};                  \
        void create() override { row.setUp(*this); }                                                                   \
        void draw() override { row.draw(*this); }                                                                      \
    };                                                                                                                 \
    REGISTER_KINDS(name)

// clang-format off
// Litter and marks on the floor.
DECORATION(objLodgeCrap,            objDecoration, sprLodgeCrap,            onFloor, .frames = anyFrame, .turn = anyAngle);
DECORATION(objBunkerFiles,          objDecoration, sprBunkerFiles,          onFloor, .frames = anyFrame, .turn = anyAngle);
DECORATION(objHotelPaintingBroken,  objDecoration, sprHotelPaintingBroken,  onFloor, .frames = anyFrame, .turn = anyAngle);
DECORATION(objAcidPuddle,           objDecoration, sprAcidPuddle,           onFloor, .frames = anyFrame);
DECORATION(objHubCaps,              objDecoration, sprHubCaps,              onFloor, .frames = 5);
// The alpha reaches the picture by way of image_alpha, since a plain picture sets none itself.
DECORATION(objLeaveOrDie,           objDecoration, sprLeaveOrDie,           onFloor, .alpha = 0.8);
DECORATION(objMovieWallDown,        objDecoration, sprMovieWallDown,        onFloor, .frames = 2);
// Several of these side by side start on different frames, so they don't play in step.
DECORATION(objFloorSafe,            objDecoration, sprFloorSafe,            onFloor, .rate = 0.2, .frames = 5);
DECORATION(objPowerPlantDangerSignBroken, objDecoration, sprPowerPlantDangerSignBroken, onFloor, .turn = 10);
// Frame 2 goes down first, half transparent, and frame 1 lies solid over it.
DECORATION(objBrokenAquariumWater,  objDecoration, sprBrokenAquariumWater,  onFloor,
           .layers = {picture(2, 0.5), picture(1)});
DECORATION(objBrokenBarBottles,     objDecoration, sprBrokenBarBottles,     onFloor,
           .layers = {picture(1, 0.5), shadow(0), picture(0)});
DECORATION(objCarWashHose,          objDecoration, sprCarWashHose,          onFloor,
           .layers = {picture(1), shadow(0), picture(0)});
// The shadow has frame 1's shape and lies between the other two: it darkens frame 2 and is covered
// by frame 0.
DECORATION(objFloorHole1,           objDecoration, sprFloorHole1,           onFloor,
           .layers = {picture(2), shadow(1, colours::darkGrey, {2, 2}), picture(0)});
DECORATION(objPlasticFloor,         objDecoration, sprPlasticFloor,         onFloor,
           .layers = {picture(0, 0.35), picture(1)});
DECORATION(objSkateRamp,            objDecoration, sprSkateRamp,            onFloor, .layers = {picture(0), picture(1)});

// Small things.
DECORATION(objChemicals,            objDecoration, sprChemicals,            low,     .frames = anyFrame, .turn = anyAngle);
DECORATION(objCSIBag,               objDecoration, sprCSIBag,               low,     .turn = anyAngle);
DECORATION(objGolfBag,              objDecoration, sprGolfBag,              low,     .turn = anyAngle);
DECORATION(objPoliceStand,          objDecoration, sprPoliceStand,          low,     .frames = 2, .turn = 2);
DECORATION(objMoonGlasses,          objDecoration, sprMoonGlasses,          onTop,   .turn = anyAngle);
DECORATION(objPolicePhone1,         objDecoration, sprPolicePhone1,         onTop,   .rate = 0.2);
DECORATION(objPoliceRecorder,       objDecoration, sprPoliceRecorder,       onTop,   .rate = 0.1, .frames = anyFrame);
// Also spawned by objFancyDeskBase below, which hands it its angle and frame.
DECORATION(objFancyDesk,            objDecoration, sprFancyDesk,            onTop);

// On walls and ceilings.
DECORATION(objLodgeFlag,            objDecoration, sprLodgeFlag,            overhead);
DECORATION(objPowerPlantFuseBox,    objDecoration, sprPowerPlantFuseBox,    overhead, .frames = 3);
DECORATION(objSubwayNameDisplay,    objDecoration, sprSubwayNameDisplay,    overhead, .frames = 2);

// By the highway.
DECORATION(objCarWreck,             objDecoration, sprCarWreck,             standing, .frames = anyFrame, .mirrored = true);

// Furniture.
DECORATION(objBarbecue,             objFurniture,  sprBarbecue,             standing, .rate = 0.1);
DECORATION(objCarLocker,            objFurniture,  sprCarLocker,            standing, .frames = anyFrame);
DECORATION(objDresser,              objFurniture,  sprDresser,              standing, .layers = {shadow(0), picture(0)});
// Both layers are pinned to frame 1, so frame 0 is never drawn here.
DECORATION(objEntryAngel,           objFurniture,  sprEntryAngel,           standing, .layers = {shadow(1), picture(1)});
DECORATION(objDeskParty,            objFurniture,  sprDeskParty,            standing, .turn = 10,
           .layers = {shadow(0), picture(1), picture(0)});
DECORATION(objVillaDesk,            objFurniture,  sprVillaDesk,            standing,
           .layers = {shadow(0), picture(1), picture(0)});
// The shadow of frame 1 comes after picture 0 and so falls across it.
DECORATION(objGuitarRig,            objFurniture,  sprGuitarRig,            standing,
           .layers = {picture(0), shadow(1), picture(1)});
// Both shadows come before both pictures, so neither part darkens the other.
DECORATION(objVIPStatue,            objFurniture,  sprVIPStatue,            standing,
           .layers = {shadow(0), shadow(1), picture(0), picture(1)});
DECORATION(objPlasticCoverChair,    objFurniture,  sprPlasticCoverChair,    standing,
           .layers = {shadow(0), picture(0), picture(1, 0.45)});
// Frame 1 is a see-through layer between the solid frames 0 and 2. This row uses all four places.
DECORATION(objTortureTable,         objFurniture,  sprTortureTable,         standing,
           .layers = {shadow(0), picture(0), picture(1, 0.45), picture(2)});

// Furniture under glass.
DECORATION(objHipsterJukebox,       objFurniture,  sprHipsterJukebox,       standing,
           .layers = {shadow(0), picture(0), glass(sprHipsterJukeboxGlass, 0, 0.5)});
// Shadow and picture follow the cabinet's random frame together, while the glass stays on its
// frame 0.
DECORATION(objMallSuperFunCabinet,  objFurniture,  sprMallSuperFunCabinet,  standing, .frames = anyFrame,
           .layers = {shadow(), picture(), glass(sprMallSuperFunCabinetGlass, 0, 0.5)});
// The glass takes its frame number from the prop, so its sprite needs a frame to match each one
// the prop can show.
DECORATION(objOfficeTrophies,       objFurniture,  sprOfficeTrophies,       standing,
           .layers = {shadow(), picture(), glass(sprOfficeTrophiesGlass, own, 0.5)});
DECORATION(objPizzaCounter,         objFurniture,  sprPizzaCounter,         standing, .frames = 5,
           .layers = {shadow(), picture(), glass(sprPizzaCounterGlass, 0, 0.5)});
DECORATION(objSonShrine,            objFurniture,  sprSonShrine,            standing,
           .layers = {shadow(), picture(), glass(sprSonShrineGlass, 0, 0.25)});
DECORATION(objTattooRegister,       objFurniture,  sprTattooRegister,       standing,
           .layers = {shadow(), picture(), glass(sprTattooRegisterGlass, own, 0.5)});
// clang-format on

/// The pedestals of a desk, which bring their top with them.
struct objFancyDeskBase : Kind<objFancyDeskBase, objFurniture> {
    // These traits hide those of objFurniture, so `solid` has to be stated again for the desk to
    // block.
    static constexpr Traits traits{.sprite = sprFancyDeskBase, .depth = standing, .solid = true};

    void create() override {
        image_speed = 0;
        // The top's depth is onTop, 1 against the pedestals' 2, and the lower depth is drawn
        // later, over them.
        Instance& top = spawn(kindOf<objFancyDesk>, position());
        // Copied once, at creation. No link to the top is kept, so turning or moving the pedestals
        // afterwards leaves it where it was.
        top.image_angle = image_angle;
        top.image_index = image_index;
    }
    void draw() override { drawSpriteWithShadow(sprite_index, image_index, position(), look()); }
};

REGISTER_KINDS(objFancyDeskBase);

} // namespace palmora
