#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "assets/scenery.hpp"
#include "combat/launch.hpp"
#include "enemies/enemy.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/presentation/dialogue_test.hpp"
#include "player/player.hpp"
#include "presentation/conversation.hpp"
#include "runtime/snapshot.hpp"
#include "story/scene.hpp"
#include "world/shade.hpp"

// The hold-up at the bank, the vault and the crime scene: the rules that the playthrough cannot see.

namespace palmora {
namespace {

void setField(Instance& instance, std::string_view name, double value) {
    const std::optional<Field> field = findField(instance, name);
    ASSERT_TRUE(field && field->write(Json(value))) << name;
}

double fieldOf(Instance& instance, std::string_view name) {
    return findField(instance, name)->read().number();
}

constexpr int running = 6; ///< A robber who has his gun and is about to run off.

struct BankAlarm : GameTest {
    objPlayer* son = nullptr;
    objEnemy* sentForHim = nullptr;
    objEnemy* leftAlone = nullptr;

    /// Lev held in the hall, with the guards well out of his sight, and the robber with the bag about to run.
    Instance& setUp() {
        game.arena(1400, 800, rmBankEntrance);
        son = spawn(kindOf<objSon>, {100, 100}).as<objPlayer>();
        game.step(2);
        son->style = SonStyle::Hood;
        lockPlayer();
        sentForHim = spawn(kindOf<objGuardStatic>, {1100, 700}).as<objEnemy>();
        sentForHim->go = true;
        leftAlone = spawn(kindOf<objGuardStatic>, {1300, 700}).as<objEnemy>();
        Instance& bagman = spawn(kindOf<objRobberBag>, {400, 300});
        bagman.sprite_index = sprRobberWalkShotgun;
        setField(bagman, "state", running);
        return bagman;
    }
};

/// He goes free once the other robber holds the submachine gun, and also once there is no other robber to wait for;
/// only the guards marked for it come after him.
TEST_F(BankAlarm, IsGivenOnceTheGunmanIsArmedOrGone) {
    struct Case {
        const char* partner;
        std::optional<Sprite> holds;
        bool released;
    };
    const Case cases[] = {
        {"still fetching his gun", sprRobberWalkUnarmed, false},
        {"holding his gun", sprRobberWalkUzi, true},
        {"already gone", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partner);
        Instance& bagman = setUp();
        if (c.holds) {
            Instance& gunman = spawn(kindOf<objRobber>, {500, 300});
            setField(gunman, "state", 3); // A state in which he does nothing by himself.
            gunman.sprite_index = *c.holds;
        }
        game.stepUntil([&] { return fieldOf(bagman, "chase") != 0; }, 3);
        EXPECT_EQ(son->active, c.released);
        EXPECT_EQ(fieldOf(bagman, "chase"), c.released);
        EXPECT_EQ(sentForHim->onPath(), c.released);
        EXPECT_FALSE(leftAlone->onPath());
    }
}

/// The robbers walk in beside Lev, stop when he stands in their way, and wait for his click only from below.
TEST(BankRobbers, WaitForLevAndTakeTheClickOnlyFromBelow) {
    playtest::Stage game;
    game.arena(1400, 800, rmBankEntrance);
    Instance& bagman = spawn(kindOf<objRobberBag>, {20, 310});
    objPlayer& son = *spawn(kindOf<objSon>, {30, 400}).as<objPlayer>();
    game.step(30);
    EXPECT_EQ(bagman.x, 20) << "they wait while he is still in the door";

    son.moveTo({200, 400});
    game.step(2);
    EXPECT_EQ(fieldOf(bagman, "state"), 1);
    const double before = bagman.x;
    son.moveTo(bagman.position() + Point{3, 0});
    game.step(5);
    EXPECT_EQ(bagman.x, before) << "he stops for the man right in front of him";

    son.moveTo({200, 600});
    ASSERT_TRUE(game.stepUntil([&] { return fieldOf(bagman, "state") == 3; }, 1000));
    EXPECT_NEAR(bagman.x, 768, 1.5);
    EXPECT_EQ(bagman.y, 304);
    game.tap(Key::MouseLeft);
    EXPECT_EQ(fieldOf(bagman, "state"), 3) << "a click from afar does nothing";
    son.moveTo(bagman.position() + Point{0, 16});
    game.tap(Key::MouseLeft);
    EXPECT_EQ(fieldOf(bagman, "state"), 4);
    EXPECT_TRUE(exists(kindOf<objWeaponBag>));
    EXPECT_FALSE(son.active);
}

/// During a finishing move there is no player, and no scene of these rooms starts or moves on.
TEST(BankAndFlatWithoutAPlayer, NoSceneOfTheBankOrTheFlatStarts) {
    playtest::Stage game;
    struct Case {
        Room room;
        KindId director;
    };
    for (const Case c : {Case{rmBankEntrance, kindOf<objRobber>}, Case{rmBankVault, kindOf<objFather>},
                         Case{rmCrimeScene3Floor2, kindOf<objCSIOfficers>}}) {
        SCOPED_TRACE(nameOf(c.room));
        game.arena(800, 600, c.room);
        Instance& director = spawn(c.director, {300, 300});
        if (c.director == kindOf<objCSIOfficers>)
            setField(director, "talks", 8);
        game.step(60);
        EXPECT_EQ(fieldOf(director, c.director == kindOf<objCSIOfficers> ? "on" : "state"), 0);
        EXPECT_FALSE(exists<objConversation>());
    }
}

/// A Lev who is already past the line is neither walked nor held: the talk starts and he keeps his hands.
TEST(BankVault, TalksAtOnceToALevWhoIsAlreadyIn) {
    playtest::Stage game;
    game.arena(800, 600, rmBankVault);
    spawn(kindOf<objFather>, {400, 300});
    objShade& shade = spawn<objShade>({});
    objPlayer& lev = *spawn(kindOf<objSon>, {300, 300}).as<objPlayer>();
    game.step(2);
    ASSERT_TRUE(lev.active);
    game.step(1);
    EXPECT_TRUE(exists<objConversation>());
    EXPECT_TRUE(lev.active);
    game.step(20);
    EXPECT_EQ(shade.color, colours::grey) << "the shade eases in 20 steps, however the talk goes";
}

/// The first bullet kills a teller wherever he is in raising his hands; the next passes through.
TEST(BankTellers, DieToTheFirstBulletAndLetTheRestThrough) {
    playtest::Stage game;
    game.arena(640, 480, rmBankEntrance);
    Instance& teller = spawn(kindOf<objBanker>, {300, 200});
    const auto shoot = [&] {
        Instance& bullet = launchFacing(kindOf<objBullet>, {290, 200}, 0, 4);
        game.step(3);
        return bullet.alive();
    };
    EXPECT_TRUE(shoot());
    EXPECT_EQ(teller.sprite_index, sprBankerDead);
    EXPECT_TRUE(shoot());
    EXPECT_EQ(teller.sprite_index, sprBankerDead);
}

/// The nightmare's pools of light stand round the player and the old man where the view shows them, also when the
/// view is far from the room's corner.
TEST(NightmareLight, PoolsFollowTheViewAwayFromTheCorner) {
    playtest::Stage game{{.camera = true}};
    game.arena(1600, 1200, rmBankVault);
    destroyAll<objBG>();
    effector()->amount = objEffector::fullPicture;
    Instance& floor = spawn(kindOf<objDecoration>, {800, 600}, 500);
    floor.sprite_index = sprLaserLight;
    floor.setScale(800);
    objPlayer& lev = *spawn(kindOf<objSon>, {1000, 800}).as<objPlayer>();
    spawn(kindOf<objNightmareLight>, {0, 0});
    game.step(40); // The flash has gone and the view has settled on him.
    ASSERT_GT(view.x, 200);
    ASSERT_GT(view.y, 200);
    const double scale = std::min(windowSize().x / view.width, windowSize().y / view.height);
    const Point bars = (windowSize() - view.size() * scale) * 0.5;
    const auto brightnessAt = [&](Point inRoom) {
        int sum = 0;
        for (int i = 0; i < 5; ++i)
            sum += game.pixel(bars + (inRoom - view.corner()) * scale + Point{3.0 * i, 0}).r;
        return sum / 5;
    };
    const int besideHim = brightnessAt(lev.position() + Point{0, 18});
    const int farOff = brightnessAt(lev.position() + Point{-150, 60});
    EXPECT_GT(besideHim, farOff + 40);
}

} // namespace
} // namespace palmora

namespace palmora {
namespace {

struct BloodMoneyScenes : DialogueTest {
    /// Pages through the talks as they come, for at most that many steps without one, and answers who spoke first
    /// in each.
    std::vector<Sprite> hearOut(int patience) {
        std::vector<Sprite> faces;
        std::optional<InstanceId> last;
        while (game.stepUntil([] { return exists<objConversation>(); }, patience)) {
            const objConversation& talk = *first<objConversation>();
            if (talk.id() != last)
                faces.push_back(talk.sprite);
            last = talk.id();
            turnPage();
        }
        return faces;
    }
};

/// Lev is walked to the line, held there through both talks, and the scene fades to the score screen that leads on
/// to the crime scene.
TEST_F(BloodMoneyScenes, TheVaultWalksLevInAndEndsOnTheScoreScreen) {
    game.chapter(22, false);
    game.enter(rmBankVault);
    objPlayer& lev = *spawn(kindOf<objSon>, {40, 224}).as<objPlayer>();
    ASSERT_TRUE(game.stepUntil([&] { return exists<objConversation>(); }, 400));
    EXPECT_EQ(lev.x, 224);
    EXPECT_FALSE(lev.active);
    const std::vector<Sprite> faces = hearOut(600);
    EXPECT_EQ(faces,
              (std::vector<Sprite>{sprFaceSonRobber, sprFaceFather, sprFaceSonRobber, sprFaceFather, sprFaceSonRobber,
                                   sprFaceFather, sprFaceDudavov, sprFaceSonRobber, sprFaceDudavov}));
    EXPECT_TRUE(inRoom(rmScore) || game.until(rmScore, 200));
    EXPECT_EQ(global.level, rmCrimeScene3Floor1);
}

/// Only the examiner talks, eight messages, and his talk is what lets Sarrow leave.
TEST_F(BloodMoneyScenes, TheExaminerAloneTalksAndMeetsTheObjective) {
    game.chapter(22, false);
    game.enter(rmCrimeScene3Floor2);
    ASSERT_FALSE(global.done);
    Instance* examiner = nullptr;
    for (Instance& officer : all(kindOf<objCSIOfficers>))
        if (officer.image_index == 0)
            examiner = &officer;
    ASSERT_NE(examiner, nullptr);
    for (Instance& officer : all(kindOf<objCSIOfficers>)) {
        if (&officer != examiner) {
            EXPECT_EQ(fieldOf(officer, "talks"), 0);
        }
    }
    objPlayer& sarrow = *spawn(kindOf<objCop>, examiner->position() + Point{0, 20}).as<objPlayer>();
    EXPECT_EQ(hearOut(300).size(), 8U);
    game.step(2);
    EXPECT_TRUE(global.done);
    EXPECT_TRUE(sarrow.active);
}

} // namespace
} // namespace palmora

namespace palmora {
namespace {

/// The hired men keep their height beside Lev from room to room and come in on his other side; the room that placed
/// them does not move them, and a room he is not carried into keeps them.
TEST(HiredMen, ComeInOnLevsOtherSideAndOnlyWhereHeIsCarried) {
    playtest::Stage game;
    game.arena(800, 600, rmLevelTest, {{kindOf<objRobberVodka>, {280, 290}}, {kindOf<objSon>, {300, 300}}});
    Instance& man = *first(kindOf<objRobberVodka>);
    game.step(5);
    EXPECT_EQ(man.position(), (Point{280, 290})) << "the room that placed him leaves him be";

    const auto carryLevTo = [&](Room room, bool carried) {
        objPlayer& lev = *first<objPlayer>();
        lev.setControlled(false);
        lev.moveTo({300, 300});
        man.moveTo({280, 290});
        lev.persistent = carried;
        game.arena(800, 600, room);
        if (carried)
            lev.moveTo({400, 200});
        game.step(4);
    };
    carryLevTo(rmLevelTest, true);
    carryLevTo(rmLevelTest, true);
    ASSERT_TRUE(exists(kindOf<objRobberVodka>));
    const Point arrived = first(kindOf<objRobberVodka>)->position();
    EXPECT_NEAR(arrived.x, 420, 1) << "20 px left of him becomes 20 px right";
    EXPECT_NEAR(arrived.y, 190, 1);
    first<objPlayer>()->persistent = false;
    carryLevTo(rmBankVault, false);
    EXPECT_FALSE(exists(kindOf<objRobberVodka>));
}

} // namespace
} // namespace palmora
