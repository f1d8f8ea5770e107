/*
 * Defines the four menus shown before a level and the functions that draw them. Each one holds the
 * scene still in its own way while `on` is set, and its confirm() passes the choice on: to the
 * van, to the global mask or style, or to the loadout. The three with a vehicle also order it to
 * let its passenger out. ChoiceMenu does the drawing, and the menus advance only when their
 * scrDraw function is called, since their own draw() is empty.
 */
#include "menus/choice_menus.hpp"

#include "assets/choices.hpp"
#include "assets/figures.hpp"
#include "frame/globals.hpp"
#include "menus/choice_menu.hpp"
#include "menus/loadouts.hpp"
#include "story/vehicles/van.hpp"

namespace palmora {
namespace {

constexpr Colour hotPink{240, 32, 156};
constexpr Colour aqua{44, 220, 200};

void orderOut(KindId family) {
    // The cast is unchecked, so the family passed in must consist of LevelVehicle kinds.
    for (Instance& vehicle : all(family))
        static_cast<LevelVehicle&>(vehicle).on = LevelVehicle::Order::LetOut;
}

void holdPlayer() {
    for (objPlayer& player : all<objPlayer>())
        player.active = false;
}

void showAll(KindId family) {
    // Unchecked as well: only kinds derived from ChoiceMenu may be passed.
    for (Instance& menu : all(family))
        static_cast<ChoiceMenu&>(menu).show();
}

} // namespace

/// Which mascot gets out of the van.
struct objMaskMenu : Kind<objMaskMenu, ChoiceMenu> {
    static constexpr Traits traits{.sprite = sprMasksBig};
    static constexpr Entry entries[] = {
        {"COREY", "ROLL UNDER BULLETS"},
        {"TONY", "KILLING PUNCHES, NO WEAPONS"},
        {"ALEX & ASH", "CHAINSAW AND GUNS"},
        {"MARK", "TWO MACHINE GUNS"},
    };
    // Runs parallel to `entries`: confirm() uses the same index for both, so they have to be
    // reordered together.
    static constexpr KindId characters[] = {kindOf<objPlayerZebra>, kindOf<objPlayerTiger>,
                                            kindOf<objPlayerSwanChainsaw>, kindOf<objPlayerBear>};

    Design design() const override { return {entries, hotPink, aqua}; }
    bool wrapsRight() const override { return true; }

    void create() override {
        // Starts without the dark rim, which show() brings up over 10 frames and takes away again
        // after the choice.
        alpha = 0;
        roomStart();
    }

    /// The room's exits have just centred the view on the van, where the bars would hide it.
    void roomStart() override {
        if (!inRoom(rmFansLevel2Floor1)) // There the camera has followed the van in.
            frameVehicle(kindOf<objFansVan>);
    }

    void keyHeld(Key key) override {
        // Comes every frame while Z is held, so confirm() repeats. The choice stays the same, as
        // `current` cannot change once `on` is false.
        if (key == Key::Z)
            confirm();
    }

    void confirm() override {
        on = false;
        orderOut(kindOf<objFansVan>);
        for (objFansVan& van : all<objFansVan>())
            van.player = characters[current];
    }

    void show() override {
        Base::show();
        alpha = approach(alpha, on ? 1 : 0, 0.1);
    }
};

/// Which hood the cobra pulls on.
struct objCobraMaskMenu : Kind<objCobraMaskMenu, ChoiceMenu> {
    static constexpr Traits traits{.sprite = sprCobraMasksBig};
    static constexpr Entry entries[] = {
        {"JAKE", "LETHAL THROWS"},
        {"OSWIN", "NAIL GUNS"},
        {"CASTOR", "INNER WARRIOR, NO WEAPONS"},
    };

    Design design() const override { return {entries, hotPink, aqua}; }
    // Keeps the menu alive until step() has finished the hood animation, because step() is what
    // plays it and gives the player back. The existence test comes first, so the sprite is asked
    // for only when there is a player.
    bool mayClose() const override { return exists<objPlayer>() && playerSprite() == sprCobraWalkUnarmed; }

    void create() override {
        // The car is framed and the player held only where the cobra is present; the mask is reset
        // to the first one either way.
        if (exists<objPlayerCobra>()) {
            frameVehicle(kindOf<objCobraCar>);
            holdPlayer();
        }
        global.maskindex = 0;
        global.maskon = true;
    }

    void step() override {
        constexpr double maskIsOn = 3;
        global.maskon = !on;
        // Repeated every step, so that nothing else can leave the player active for longer than a
        // step while the menu is open.
        if (on)
            return holdPlayer();
        objPlayer* cobra = first<objPlayer>();
        if (!cobra || cobra->sprite_index != sprCobraPutOnMask)
            return;
        // At 0.25 a step, the animation takes 12 steps from frame 0 to frame 3. Only then does the
        // cobra get his walking sprite and his freedom, and the sprite is also what mayClose()
        // waits for.
        if (below(cobra->image_index, maskIsOn)) {
            cobra->image_index += 0.25;
        } else {
            cobra->sprite_index = sprCobraWalkUnarmed;
            cobra->active = true;
        }
    }

    void confirm() override {
        // A second confirmation would start the hood animation and the arrival timer over again.
        if (!on)
            return;
        if (objPlayer* cobra = livingPlayer()) {
            cobra->sprite_index = sprCobraPutOnMask;
            cobra->alarm[objPlayer::arrivalTimer] = 20;
        }
        orderOut(kindOf<objCobraCar>);
        global.maskindex = current;
        on = false;
    }
};

/// How the son fights.
struct objSonStyleMenu : Kind<objSonStyleMenu, ChoiceMenu> {
    static constexpr Traits traits{.sprite = sprSonStyles};
    static constexpr Entry entries[] = {
        {"BODYGUARD", "CAREFULLY TRAINED"},
        {"DIRTY HANDS", "KILLING PUNCHES"},
        {"BLOODLINE", "FIRE POWER"},
    };

    Design design() const override { return {entries, {212, 44, 64}, {255, 190, 60}, 1.6}; }

    void create() override { frameVehicle(kindOf<objSonCar>); }
    // Frames the car again, in case the start of the room has moved the view since create().
    void roomStart() override { create(); }

    void step() override {
        if (on)
            holdPlayer();
    }

    void confirm() override {
        orderOut(kindOf<objSonCar>);
        global.style = current;
        on = false;
    }

    void drawIcon(int entry, Point at, const Look& look) const override {
        // The shadow goes first, three pixels down and to the right, so that the icon covers it.
        Base::drawIcon(entry, at + Point{3, 3}, look.shadow());
        Base::drawIcon(entry, at, look);
        if (entry != current)
            return;
        // Positive only while the cosine exceeds 0.8, and 64 at most. As `dir` gains 2 degrees a
        // frame, the chosen icon glints for about 37 frames out of 180.
        const double flash = 255 * max(0, -1 + 1.25 * dcos(dir));
        const Blending add(Blend::Add);
        const Fog flat(rgb(flash, flash, flash));
        Base::drawIcon(entry, at, look);
    }
};

/// Which gun the soldier starts his level again with.
struct objZazedWeaponMenu : Kind<objZazedWeaponMenu, ChoiceMenu> {
    static constexpr Traits traits{.sprite = sprZazedWeapons};
    // Sized by loadoutCount because the index goes straight to issueLoadout(): the order must
    // match the loadouts, and surplus entries fail to compile.
    static constexpr Entry entries[loadoutCount] = {
        {"MACHINE GUN", ""}, {"SHOTGUN", ""}, {"BIG MACHINE GUN", ""}, {"SNIPER RIFLE", ""}, {"FLAMETHROWER", ""},
    };

    Design design() const override { return {entries, hotPink, aqua}; }
    bool wrapsRight() const override { return true; }

    void create() override {
        alpha = 0;
        holdPlayer();
        for (Instance& soldier : all(kindOf<objZazed>))
            soldier.sprite_index = sprZazedWalkUnarmed;
    }

    void keyHeld(Key key) override {
        if (key == Key::Z)
            confirm();
    }

    void confirm() override {
        // Holding Z calls this every frame; the test keeps the loadout from being issued more than
        // once.
        if (!on)
            return;
        // Had the player picked before the last bar appeared, that bar would still be at 0 and
        // show() would close the menu at once. Filled, the bars always withdraw in full.
        line.fill(1);
        on = false;
        issueLoadout(current);
    }

    /// The guns are longer than the row's pitch, so they lean.
    void drawIcon(int entry, Point at, const Look& look) const override {
        Base::drawIcon(entry, at, {look.xscale, look.yscale, look.angle + 25});
    }

    void show() override {
        Base::show();
        alpha = approach(alpha, on ? 1 : 0, 0.1);
        // Comes after Base::show(), which may just have destroyed the menu: the players stay held
        // through the closing animation and are released in the frame it ends.
        for (objPlayer& player : all<objPlayer>())
            player.active = !alive();
    }
};

void scrDrawWeaponMask() {
    showAll(kindOf<objZazedWeaponMenu>);
}

void scrDrawMaskMenu() {
    showAll(kindOf<objMaskMenu>);
}

void scrDrawCobraMaskMenu() {
    showAll(kindOf<objCobraMaskMenu>);
}

void scrDrawSonStyleMenu() {
    showAll(kindOf<objSonStyleMenu>);
}

REGISTER_KINDS(objMaskMenu, objCobraMaskMenu, objSonStyleMenu, objZazedWeaponMenu);

} // namespace palmora
