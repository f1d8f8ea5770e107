/*
 * Puts each listed kind into a fresh arena, shoots and hits it, and saves and reloads the floor
 * before and after the damage. abuse gives the order of blows, and saveAndLoad compares the text
 * of every instance's fields through stateOf. Nothing is asked about how a kind should react, only
 * that it can be stepped through all this and that a checkpoint brings its state back unchanged.
 */
#include "frame/checkpoint.hpp"
#include "game/world/world_test.hpp"

namespace palmora {
namespace {

// clang-format off
/// Every kind of src/world/ that can stand in a room by itself.
constexpr std::string_view kinds[] = {
    // Doors, glass and partitions.
    "objEditorDoorV", "objEditorDoorV2", "objEditorDoorH", "objEditorDoorH2", "objEditorAtticDoorH",
    "objEditorAtticDoorV", "objCellDoorH", "objDoorWardrobe", "objSteelDoorH", "objSteelDoorH2", "objVaultDoor",
    "objSlidingDoors", "objSubwayDoors", "objSubwayGate", "objGlassV", "objMakeUpMirror", "objWoodWindowV",
    "objWoodWindowH", "objSubwayWindowH", "objHenchmanAquarium", "objHenchmanGlassTable", "objRenovationWallH",
    "objRenovationWallV",
    // Breakables, and what they leave.
    "objArcadeGuns", "objArcadeGuns2", "objArcadePellow", "objArcadeQRTV", "objArcadeSkyrend", "objArcadeGristle",
    "objArcadeIronmaw", "sprArcadeFenwick", "objPowerPlantTerminal", "objComputerMonitorBlack",
    "objComputerMonitorGrey", "objTVBig", "objWallTV", "objComputerMonitorBlackParts", "objComputerMonitorGreyParts",
    "objComputerMonitorBlackBigParts", "objComputerMonitorGreyBigParts", "objTVBigParts", "objAquarium",
    "objAquariumWater", "objWaterCooler", "objMethLab", "objMethExplosion", "objExplosionGround",
    // Props that react.
    "objClothesHanger1", "objClothesHanger2", "objStripClubClothesRack", "objClothesLine", "objGeneralDrape",
    "objGeneralDrapes", "objPlasticDrape", "objPlasticDrapes", "objBoxingBag", "objBasketBall", "objCellPhone",
    "objHookah", "objAshcrown1", "objPoolChair", "objForms", "objNote", "objMetalDetector", "objCamera",
    "objPoliceTape", "objPoliceCar",
    // Decorations.
    "objStripClubRunway", "objStripClubPodium", "objStripClubEntryPodium", "objStripClubPodiumLights", "objGoldBar",
    "objGoldStack", "objHelicopter", "objRussianFlag", "objStuffSign", "objPowerPlantTesla", "objLodgeCrap",
    "objBunkerFiles", "objHotelPaintingBroken", "objAcidPuddle", "objHubCaps", "objLeaveOrDie", "objMovieWallDown",
    "objFloorSafe", "objPowerPlantDangerSignBroken", "objBrokenAquariumWater", "objBrokenBarBottles", "objCarWashHose",
    "objFloorHole1", "objPlasticFloor", "objSkateRamp", "objChemicals", "objCSIBag", "objGolfBag", "objPoliceStand",
    "objMoonGlasses", "objPolicePhone1", "objPoliceRecorder", "objFancyDesk", "objFancyDeskBase", "objLodgeFlag",
    "objPowerPlantFuseBox", "objSubwayNameDisplay", "objCarWreck", "objBarbecue", "objCarLocker", "objDresser",
    "objEntryAngel", "objDeskParty", "objVillaDesk", "objGuitarRig", "objVIPStatue", "objPlasticCoverChair",
    "objTortureTable", "objHipsterJukebox", "objMallSuperFunCabinet", "objOfficeTrophies", "objPizzaCounter",
    "objSonShrine", "objTattooRegister",
    // Weather and water.
    "objRain", "objSewerDrip", "objRainDrop", "objRainHit", "objStorm", "objWaves", "objOcean", "objOceanDay",
    "objSewerBackground", "objSewerWaterLarge", "objSewerWaterMedium", "objSewerWaterSmall", "objSewerPipeEnd",
    "objWaterSteps", "objWaterSplash", "objWaterPool", "objWaterPuddle", "objHighwayBackground",
    "objHighwayNightBackground", "objMoon", "objSpeedLine", "objPigBackground",
    // Light and darkness.
    "objJungleEveningOverlay", "objDarkness", "objDiscoDarkness", "objChangingRoomLight", "objBoothLight", "objClubLampLight", "objCeilingLight",
    "objStripClubPodiumPrivate", "objNightmareLight", "objShade", "objDiscoLights", "objBarLight", "objFansHQLight",
    "objPiglight1", "objFirePlace", "objMarijuanaCrop", "objCheapSign", "objLodgeLogoCandles", "objStreetLight",
    "objBoatFrost", "objFreezerSmoke", "objFrostSparkle",
    // Plants and animals.
    "objPalmTreeDay", "objPalmTreeEvening", "objPalmTreeNight", "objPalmTreeLSD", "objPalmTreeTop", "objBigTreeDay",
    "objBigTreeEvening", "objBigTreeLSD", "objAlienPlant1", "objAlienPlant3", "objAlienPlant2Roots",
    "objAlienPlant3Roots", "objCrab", "objCat", "objGeneralParrot", "objParrot", "objSeagull", "objBird", "objBirdpoint",
    "objFlock", "objFlock2",
    // The jungle drive's scenery.
    "objForest", "objZazedPalmTree", "objZazedBigTree", "objZazedGreenery", "objJungleDayBG", "objJungleEveningBG",
    "objJungleNightBG",
    // The trip. Its screen stays from room to room, so it comes last.
    "objLSDBlend", "objLSDBlendNew", "objLSDFlame", "objLSDPop", "objLSDBloodWhirl", "objLSDSmoke", "objLSDBird",
    "objMafiaFlameOut", "objLSDBushBig", "objLSDBushCorner", "objLSDBushBigVines", "objLSDBushCornerVines",
    "objMafiaCorpse1LSD", "objMafiaCorpse4LSD", "objEnemyLSD", "objTigerFadeH", "objTigerFadeV", "objLSD",
};
// clang-format on

struct EveryKind : WorldTest {
    /// What a checkpoint keeps of each instance of the kind.
    static std::vector<std::string> stateOf(KindId kind) {
        // One string per instance, in the order all gives them. Comparing two such lists therefore
        // also catches an instance lost, added or moved in that order. Text makes a failed
        // comparison readable.
        std::vector<std::string> state;
        for (Instance& instance : all(kind))
            state.push_back(Fields(instance).read().dump());
        return state;
    }

    // Works on whatever is left of the kind. If the blows have destroyed every instance, both
    // lists are empty, and the check is that loading does not bring any back.
    void saveAndLoad(KindId kind) {
        // Taken before the save and before any further step, so that it describes the same moment
        // as the checkpoint.
        const std::vector<std::string> saved = stateOf(kind);
        scrSaveFloor();
        // Lets the world drift away from the saved moment, so that the load has something to undo.
        game.step(5);
        // A failed load leaves only this helper. abuse then goes on with its next blow.
        ASSERT_TRUE(scrLoadFloor());
        EXPECT_EQ(stateOf(kind), saved);
        // Steps the restored instances too, since one may load with the right fields and still
        // fail once it runs.
        game.step(5);
    }

    void abuse(KindId kind, bool withPlayer) {
        game.arena();
        // Stands 100 px to the left, for kinds that react to a player nearby.
        if (withPlayer)
            place(kindOf<objPlayerZebra>, {}, 0, centre - Point{100, 0});
        const Instance& thing = spawn(kind, centre);
        // Worked out now, while the thing surely exists, because the blows below may destroy it.
        // The swing comes from 8 px left of its bounds: a left edge at 300 gives 292. A kind
        // without a shape has no bounds to go by, so the centre serves.
        const Point side{thing.shape().empty() ? centre.x : thing.bounds().left - 8, centre.y};
        game.step(10);
        saveAndLoad(kind);

        shootAt(centre);
        game.step(3);
        // Only the round with a player includes the swing. The player placed at the start is
        // removed first, so that he is not standing by when it lands.
        if (withPlayer) {
            destroyAll<objPlayer>();
            swingFrom(side);
            game.step(10);
        }
        // Four bullets of the other side at once, for kinds that tell the two sides apart or need
        // several hits in one step.
        shootAt(centre, 4, kindOf<objEBullet>);
        game.step(3);
        // The second save catches the kind in its damaged state, which may keep other fields than
        // the intact one.
        saveAndLoad(kind);
        // Long enough for delayed effects of the damage to run their course.
        game.step(40);
    }
};

TEST_F(EveryKind, SurvivesBeingShotHitSavedAndLoaded) {
    for (const std::string_view name : kinds) {
        // All kinds share one test, so the trace is what names the culprit in a failure.
        SCOPED_TRACE(name);
        // Stops the whole test at a name that finds no written kind, which would otherwise be
        // spawned on the next line.
        ASSERT_TRUE(isWritten(findKind(name)));
        abuse(findKind(name), false);
        abuse(findKind(name), true);
    }
}

} // namespace
} // namespace palmora
