#pragma once

#include "editor/level_text.hpp"
#include "runtime/fields.hpp"
#include "runtime/maths.hpp"

#include <string>
#include <vector>

namespace palmora {

// A floor's cutscene: "levelF.csf" holds the sequences' trigger rectangles, the frames of actions and the dialogue
// entries, "levelF.npc" the actors and "levelF.itm" the items. Sprites stay stored numbers here; the runner looks
// them up when it shows them.

enum class CutsceneStep {
    Walk,
    Dialogue,
    ChangeSprite,
    Animate,
    Attack,
    Wait,
    Die,
    PlaySound,
    PlayMusic,
    StopMusic,
    SequenceEnd,
    NextLevel,
    ActivateItem,
    Rotate,
};

/// One action of a frame. Each type uses its own few members; the rest keep their defaults.
struct CutsceneAction {
    CutsceneStep type = CutsceneStep::Wait;
    bool done = false;
    std::string actor;         ///< Who acts: "Player" or an actor's name.
    std::string focus;         ///< Whom the camera follows during the frame; empty or unknown for no one.
    double speed = 0;          ///< A walk's, in 3 pixels a step.
    std::vector<Point> points; ///< A walk's; it starts at the first.
    int waypoint = 0;
    int pages = 0, firstPage = 0, lastPage = 0; ///< A dialogue's entries.
    int sprite = -1;                            ///< A change of sprite's stored number.
    bool loop = false, animateFreely = false, stop = false;
    double interval = 0;
    bool manual = false, keepFiring = false; ///< An attack's.
    std::string target;
    double firingDelay = 0;
    double direction = 0; ///< An attack's, a death's or a turn's, in degrees.
    bool instant = false; ///< A turn that goes gradually, despite the name the editor gave it.
    double wait = 0;      ///< Steps.
    double dieType0 = 0, dieType1 = 0;
    double sound = 0;
    std::string music; ///< A song's name, without ".mp3".
    bool fade = false;
    double fadeTime = 0;
    bool finish = false; ///< A sequence end that meets the objective.
    bool delay = false;  ///< A next level that fades first.
    double delayTime = 0;
    std::string item;
    bool active = false, visible = false;
    RECORD_FIELDS(type, done, actor, focus, speed, points, waypoint, pages, firstPage, lastPage, sprite, loop,
                  animateFreely, stop, interval, manual, keepFiring, target, firingDelay, direction, instant, wait,
                  dieType0, dieType1, sound, music, fade, fadeTime, finish, delay, delayTime, item, active, visible)
};

struct CutsceneTrigger {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    /// The whole-screen rectangle that an actor's trigger starts instead of the player's position.
    bool byActor() const { return x1 == 0 && y1 == 0 && x2 == 1440 && y2 == 768; }
    RECORD_FIELDS(x1, y1, x2, y2)
};

struct DialogueEntry {
    std::string line1, line2;
    int portrait = -1; ///< A stored sprite number.
    std::string actor;
    RECORD_FIELDS(line1, line2, portrait, actor)
};

struct CutsceneFile {
    std::vector<CutsceneTrigger> triggers;
    std::vector<std::vector<CutsceneAction>> frames;
    std::vector<DialogueEntry> dialogues;
};

struct ActorRecord {
    std::string name;
    int sprite = -1;
    double dir = 0;
    Point position;
    bool triggerUsed = false;
    int triggerFrame = 0;
    int triggerType = -1;
    double triggerRadius = 24;
    bool solid = false;
    std::vector<Point> paths;
};

struct ItemRecord {
    int sprite = -1;
    double angle = 0;
    Point position;
    bool on = true, show = true, finish = false;
};

/// Refuses a cutscene that would run past its file, holds more than a cutscene could use, or holds an action it does
/// not know. What the files name (actors, pages, sprites) is checked by the runner as it plays.
CutsceneFile readCutscene(const std::string& file, std::string_view text);
std::vector<ActorRecord> readActors(const std::string& file, std::string_view text);
std::vector<ItemRecord> readItems(const std::string& file, std::string_view text);

} // namespace palmora
