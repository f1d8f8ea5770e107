#pragma once

#include "catalog/catalog.hpp"
#include "story/figures.hpp"

namespace palmora {

/// The fans' last night in the shed. The bear brings the heads in from his car and hands them round; they vote
/// themselves out of business; the telephone rings; the first swan finds it by the computer, the second swan answers,
/// and the new owner of the tower invites them round for their wages. She takes the van there.
struct objFansHQScene5 : Kind<objFansHQScene5> {
    enum class State {
        WaitingForTheBox,
        WaitingAtTheSpot,
        ZebraComes,
        TigerComes,
        SwanComes,
        Vote,
        Ringing,
        MaskOff,
        FirstWords,
        LookingForThePhone,
        FoundIt,
        AshGetsUp,
        TigerSpeaks,
        AshSpeaks,
        ZebraSpeaks,
        Answering,
        OnThePhone,
        ChangeOfRoles,
        Over,
    };
    static constexpr int voteFrom = 9;
    static constexpr int voteEnd = 17;
    static constexpr int newSong = 11; ///< Asked with the level-clear track.
    static constexpr int ringing = 120;
    static constexpr int beforeAsh = 60;

    State state = State::WaitingForTheBox;
    int message = voteFrom; ///< The next message of the vote.
    double vol = 1;         ///< The gain of the music while they vote.
    int wait = 0;
    double dir = 0; ///< The phase of the arrow over the spot.
    FIELDS(state, message, vol, wait, dir)

    void step() override;
    void draw() override;
    void roomStart() override;
    void roomEnd() override;

    /// Where the computer table moves the scene on.
    void phoneFound();

private:
    void waitAtTheSpot();
    void turnToTheBox();
    void handOut(int turn, State next);
    void handOutToTheTiger();
    void vote();
    void ring();
    void takeOffTheMask();
    void hear(State next);
    void waitForAsh();
    void ashGetsUp();
    void follow(KindId speaker, int next, State then);
    void answer(double upTo, int next, State then);
    void changeRoles();
    void handOverToAsh();
};

/// One of the fans in the shed, whom the scene walks, turns and animates by hand.
struct HQ5Figure : Extends<HQ5Figure, objNPC> {
    double dir = 0;      ///< The heading of his walk.
    bool follow = false; ///< Set once the van is to leave: he keeps his eyes on whoever is going.
    FIELDS(dir, follow)

    void create() override { image_speed = 0; }
    void step() override;
    void draw() override { drawFigure(*this); }
};

struct objZebraHQ5 : Kind<objZebraHQ5, HQ5Figure> {
    static const Traits traits;
};
struct objTigerHQ5 : Kind<objTigerHQ5, HQ5Figure> {
    static const Traits traits;
};
struct objSwan1HQ5 : Kind<objSwan1HQ5, HQ5Figure> {
    static const Traits traits;
};
struct objSwan2HQ5 : Kind<objSwan2HQ5, HQ5Figure> {
    static const Traits traits;
};
struct objBearHQ5 : Kind<objBearHQ5, HQ5Figure> {};

/// The desk with the old computer on it, where the telephone turns up. Its clutter is chosen when the room is built.
struct objFansComputerTable : Kind<objFansComputerTable> {
    static const Traits traits;
    static constexpr int looks = 5;

    void create() override;
    void step() override;
    void draw() override;
};

} // namespace palmora
