// A custom floor's cutscene: its runner, its actors, its items and its dialogue pages, and the reader that builds them.

#include "editor/cutscene.hpp"

#include "assets/frame.hpp"
#include "assets/sounds.hpp"
#include "editor/level_files.hpp"
#include "frame/camera.hpp"
#include "frame/effector.hpp"
#include "frame/geometry.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/controls.hpp"
#include "player/player.hpp"
#include "runtime/files.hpp"
#include "runtime/system.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace palmora {
namespace {

// Reserved for the player: `find_actor` tests it before the cast list, so an actor stored under
// this name is never found by it.
constexpr std::string_view playerName = "Player";
// Applied to each axis on its own: a walk of speed 2 moves up to 6 pixels a step in x and another
// 6 in y, so a diagonal covers more ground than a straight line.
constexpr double walkUnit = 3; ///< Pixels a step for each unit of a walk's speed.
constexpr double turnStep = 5; ///< Degrees a step of a gradual turn.
constexpr double animateSpeed = 0.15;
constexpr double clickReach = 8;   ///< How far toward the player an actor may stand and still be clicked.
// Caps what `runAction` puts back each step. A delay of 10 leaves a net loss of 5 a step, and a
// delay of 14 or more leaves 1, so the amount still falls.
constexpr double slowestFade = 14; ///< A delayed next level still fades: the controller takes 15 a step.
constexpr double portraitScale = 2;

// What a stored sprite number that names nothing shows: an actor, an item or a portrait without a picture.
const Sprite unnamedActor = sprScanlines;
const Sprite unnamedItem{};
const Sprite unnamedPortrait = Sprite2842;

/// The facing that the runner turns: an actor's or a character's `dir`, else the drawn angle.
void setFacing(Instance& actor, double degrees) {
    // The custom actor comes first because its `draw` copies `dir` over `image_angle`; an angle
    // set directly on it would be lost at the next draw.
    if (auto* npc = dynamic_cast<objCustomNPC*>(&actor))
        npc->dir = degrees;
    else if (auto* body = dynamic_cast<Actor*>(&actor))
        body->dir = degrees;
    else
        actor.image_angle = degrees;
}

// Must test the kinds in the same order as `setFacing`, since a turn counts as done only when the
// value read here equals the one written there.
double facingOf(const Instance& actor) {
    if (const auto* npc = dynamic_cast<const objCustomNPC*>(&actor))
        return npc->dir;
    if (const auto* body = dynamic_cast<const Actor*>(&actor))
        return body->dir;
    return actor.image_angle;
}

/// Into 0 to 360, so that a gradual turn can reach it.
double wrapped(double degrees) {
    // `fmod` keeps the sign of its first argument, so negative angles need a full turn added: 450
    // gives 90, -90 gives 270, and 360 gives 0.
    const double turn = std::fmod(degrees, 360);
    return turn < 0 ? turn + 360 : turn;
}

/// One axis of a walking step: s toward the target, never past it, and no move within s of it.
double stepToward(double from, double to, double s) {
    // With s = 3, a walk from 10 to 20 goes 13, 16, 19 and then stays at 19. The rest is left
    // uncovered, and `walk` reads the lack of movement as arrival.
    if (from < to - s)
        return std::min(from + s, to);
    if (from > to + s)
        return std::max(from - s, to);
    return from;
}

bool isConversing() {
    return exists<objEditorConversation>();
}

} // namespace

// ---- The runner ----

Instance* objEditorCutscene::find_actor(std::string_view name) const {
    // Returns null when there is no player or no cast member of that name, so callers must check.
    // An action naming a stranger is skipped or finished, not an error.
    if (name == playerName)
        return first<objPlayer>();
    const auto cast = std::ranges::find(npcs, name, &Cast::name);
    return cast == npcs.end() ? nullptr : cast->actor.get();
}

// The first actor with a name keeps it. A later one of the same name still stands in the room and
// is still visited by `forEachPosed`, but no action can address it.
void objEditorCutscene::addActor(const std::string& name, Instance& actor) {
    if (std::ranges::find(npcs, name, &Cast::name) == npcs.end())
        npcs.push_back({name, actor});
}

void objEditorCutscene::enable_player() {
    for (objPlayer& player : all<objPlayer>())
        player.active = player.aimon = true;
}

void objEditorCutscene::disable_player() {
    for (objPlayer& player : all<objPlayer>())
        player.active = player.aimon = false;
}

// A custom actor carries its own pose, while the player's is held by the runner. Null means the
// instance has no pose, and then it can neither walk nor hold its facing.
CutscenePose* objEditorCutscene::poseOf(Instance& actor) {
    if (auto* npc = dynamic_cast<objCustomNPC*>(&actor))
        return &npc->pose;
    if (actor.is<objPlayer>())
        return &playerPose;
    return nullptr;
}

// Goes over the instances in the room and not over the cast list, so actors left out for a
// duplicate name are reset and stopped like the others.
void objEditorCutscene::forEachPosed(const std::function<void(Instance&, CutscenePose&)>& visit) {
    for (objCustomNPC& npc : all<objCustomNPC>())
        visit(npc, npc.pose);
    for (objPlayer& player : all<objPlayer>())
        visit(player, playerPose);
}

// Only remembers the click; `waitForTrigger` looks at it during the next `step`.
void objEditorCutscene::keyPressed(Key key) {
    if (key == Key::MouseLeft)
        pressed = true;
}

// Does one thing a step: waiting, starting a frame or running it. The check for the end of the
// frames must come before the two calls that index `frames` with `current_frame`.
void objEditorCutscene::step() {
    if (!cutscene.is_playing)
        waitForTrigger();
    else if (cutscene.current_frame >= std::ssize(cutscene.frames))
        endSequence(false); // Its frames ran out before its end: the player gets control back all the same.
    else if (!cutscene.frame_started)
        startFrame();
    else
        stepFrame();
    // Cleared whatever the step did, so a click made during a sequence or out of reach cannot
    // start a later one.
    pressed = false;
}

// Gives back the control that `disable_player` took when the room is left in the middle of a
// sequence, as `endSequence` has not run then.
void objEditorCutscene::roomEnd() {
    if (cutscene.is_playing)
        enable_player();
}

void objEditorCutscene::waitForTrigger() {
    objPlayer* player = first<objPlayer>();
    // Once `current_sequence` has passed the last trigger, nothing starts any more and the runner
    // stays idle.
    if (!player || cutscene.current_sequence < 0 || cutscene.current_sequence >= std::ssize(cutscene.sequence_triggers))
        return;
    const CutsceneTrigger& trigger = cutscene.sequence_triggers[cutscene.current_sequence];
    bool starts = false;
    if (trigger.byActor()) {
        for (objCustomNPC& npc : all<objCustomNPC>()) {
            if (actorStarts(npc, *player)) {
                // The player is turned to face the actor that starts the sequence; the loop stops
                // at the first one that does.
                player->dir = directionTo(player->position(), npc.position());
                starts = true;
                break;
            }
        }
    } else {
        // The bounds are exclusive: a player standing exactly on an edge does not start the
        // sequence, and an area with x1 equal to x2 can never start it.
        starts = trigger.x1 < player->x && player->x < trigger.x2 && trigger.y1 < player->y && player->y < trigger.y2;
    }
    if (!starts)
        return;
    debugLog(fmt::format("cutscene sequence {} starts at frame {}", cutscene.current_sequence, cutscene.current_frame));
    disable_player();
    // `current_frame` is not set here. The frames of all sequences lie in one list, and
    // `endSequence` has already left the index on the first frame of this one.
    cutscene.is_playing = true;
}

bool objEditorCutscene::actorStarts(Instance& actor, Instance& player) const {
    const auto* npc = dynamic_cast<const objCustomNPC*>(&actor);
    if (!npc)
        return false;
    // A radius needs no click: coming closer than `trigger_radius` is enough.
    if (npc->trigger_type == objCustomNPC::radiusTrigger)
        return distance(player.position(), actor.position()) < npc->trigger_radius;
    if (npc->trigger_type != objCustomNPC::clickTrigger || !pressed)
        return false;
    // The second test moves the actor's shape toward the player, so that one who is stopped just
    // short of a solid actor still counts as touching it. Where the mouse points is not looked at.
    const Point closer = actor.position() + polar(clickReach, directionTo(actor.position(), player.position()));
    return actor.meeting(kindOf<objPlayer>, actor.position()) || actor.meeting(kindOf<objPlayer>, closer);
}

void objEditorCutscene::endSequence(bool finish) {
    cutscene.is_playing = false;
    enable_player();
    if (finish)
        global.done = true;
    // Sequence and frame move on together, past the frame that held the end. Clearing
    // `frame_started` makes the next sequence set up its first frame before running it.
    ++cutscene.current_sequence;
    ++cutscene.current_frame;
    cutscene.frame_started = false;
}

void objEditorCutscene::startFrame() {
    // Must come before the loop, which sets these flags again for the actors that walk or turn in
    // this frame. The animation flags are left as they are.
    forEachPosed([](Instance&, CutscenePose& pose) { pose.is_walking = pose.rotate_instant = false; });
    for (CutsceneAction& action : cutscene.frames[cutscene.current_frame]) {
        Instance* actor = find_actor(action.actor);
        CutscenePose* pose = actor ? poseOf(*actor) : nullptr;
        switch (action.type) {
        case CutsceneStep::Dialogue:
            // A dialogue with no pages, or with pages beyond the list, would wait for a conversation that never comes.
            if (action.pages > 0 && action.firstPage >= 0 &&
                action.firstPage + action.pages <= std::ssize(cutscene.dialogues))
                dialogue_queue.push_back({action.pages, action.firstPage});
            else
                action.done = true;
            break;
        case CutsceneStep::Walk:
            action.waypoint = 1; // Point 0 is where the walk starts from.
            // A negative speed would step away from the point and never arrive. Such a walk is
            // marked finished by both signs that `counts` asks for, so that it cannot hold up the
            // frame.
            if (!pose || action.points.empty() || action.speed < 0) {
                action.waypoint = static_cast<int>(action.points.size());
                action.done = true;
            } else {
                pose->is_walking = true;
            }
            break;
        case CutsceneStep::Rotate:
            if (pose && action.instant)
                pose->rotate_instant = true;
            break;
        case CutsceneStep::ChangeSprite:
            if (actor)
                actor->sprite_index = storedSprite(action.sprite, global.asset_order1, unnamedActor);
            break;
        case CutsceneStep::Animate:
            if (actor)
                actor->image_speed = action.stop ? 0 : animateSpeed;
            if (pose) {
                // Both flags outlast the frame: they hold for this actor until another Animate
                // action changes them.
                pose->npc_animate_freely = action.animateFreely;
                pose->npc_animate_loop = action.loop;
            }
            break;
        case CutsceneStep::PlaySound: sound_play(sndPickUpWeapon); break;
        case CutsceneStep::PlayMusic:
            // The running song is stopped before the name is looked up, so an unknown name leaves
            // the level without music.
            bgm_stop(global.currentsong);
            if (const Song song = findSong(action.music)) {
                scrPlaySong(song);
                scrSongVolume(1);
            } else {
                debugLog(fmt::format("a cutscene names no song \"{}\"", action.music));
            }
            break;
        case CutsceneStep::StopMusic: bgm_stop(global.currentsong); break;
        case CutsceneStep::NextLevel:
            if (objEffector* controller = effector()) {
                controller->fade = controller->next = true;
                controller->nextroom = rmScore;
            }
            break;
        default: break;
        }
    }
    cutscene.frame_started = true;
}

// `done` alone is not enough for two kinds. A dialogue sets it when the queue is empty, though its
// last page may still be open, and a walk sets it at every step, so its waypoint decides.
bool objEditorCutscene::counts(const CutsceneAction& action) const {
    if (!action.done)
        return false;
    if (action.type == CutsceneStep::Dialogue)
        return dialogue_queue.empty() && !isConversing();
    if (action.type == CutsceneStep::Walk)
        return action.waypoint >= std::ssize(action.points);
    return true;
}

void objEditorCutscene::stepFrame() {
    std::vector<CutsceneAction>& frame = cutscene.frames[cutscene.current_frame];
    // Counted before the actions run, so a frame moves on one step after its last action finishes.
    // A wait of 3 counts down for three steps, is marked done in the fourth, and the frame ends in
    // the fifth. An empty frame ends at once.
    const auto done = std::ranges::count_if(frame, [&](const CutsceneAction& action) { return counts(action); });
    Instance* focus = frame.empty() ? nullptr : find_actor(frame.front().focus);
    if (!frame.empty()) {
        forEachPosed([](Instance& actor, CutscenePose& pose) {
            if (!pose.npc_animate_loop && actor.image_speed > 0)
                actor.image_speed = 0;
        });
    }
    // The first action's focus leads the camera for the whole frame. While a conversation is open
    // or queued it gives way to the speaker, whom `runAction` follows.
    if (dialogue_queue.empty() && !isConversing() && focus)
        scrCameraPan(*this, focus->position());

    if (done < std::ssize(frame)) {
        // Indexed: a sequence end moves on to the next frame, and the actions after it still take their step.
        for (CutsceneAction& action : frame)
            runAction(action);
        // Finished actions run again until the whole frame is finished, so each case in
        // `runAction` must bear being repeated.
        return;
    }
    forEachPosed([](Instance& actor, CutscenePose& pose) {
        if (!pose.npc_animate_freely && actor.image_speed > 0)
            actor.image_speed = 0;
    });
    ++cutscene.current_frame;
    cutscene.frame_started = false;
}

void objEditorCutscene::runAction(CutsceneAction& action) {
    switch (action.type) {
    case CutsceneStep::Dialogue:
        // One conversation at a time: the next entry leaves the queue only after the player has
        // closed the last. The entry is copied because the erase would invalidate a reference to
        // it.
        if (!dialogue_queue.empty() && !isConversing()) {
            const Pending oldest = dialogue_queue.front();
            dialogue_queue.erase(dialogue_queue.begin());
            show(oldest);
        }
        if (dialogue_queue.empty())
            action.done = true;
        if (const auto* conversation = first<objEditorConversation>()) {
            if (conversation->current >= 0 && conversation->current < std::ssize(conversation->actor_arr))
                if (const Instance* speaker = find_actor(conversation->actor_arr[conversation->current]))
                    scrCameraPan(*this, speaker->position());
        }
        break;
    case CutsceneStep::Walk:
        walk(action);
        action.done = true;
        break;
    // Not marked done, as there is no need: the runner stops playing and this frame is not stepped
    // again.
    case CutsceneStep::SequenceEnd: endSequence(action.finish); break;
    case CutsceneStep::Wait:
        if (action.wait <= 0)
            action.done = true;
        else
            --action.wait;
        break;
    case CutsceneStep::NextLevel:
        // Never done: the frame lasts until the controller changes the room.
        if (objEffector* controller = effector())
            controller->amount = action.delay ? controller->amount + std::min(action.delayTime, slowestFade) : 0;
        break;
    case CutsceneStep::Rotate: {
        Instance* actor = find_actor(action.actor);
        CutscenePose* pose = actor ? poseOf(*actor) : nullptr;
        if (!actor) {
            action.done = true;
            break;
        }
        // With `instant` set, the actor turns by `turnStep` a step toward the wrapped angle, and
        // waits while it is walking. Without it, the facing takes the stored angle at once and the
        // action is done in the same step.
        const double target = action.instant ? wrapped(action.direction) : action.direction;
        if (!action.instant)
            setFacing(*actor, target);
        else if (!pose || !pose->is_walking)
            setFacing(*actor, scrRotate(facingOf(*actor), target, turnStep));
        if (facingOf(*actor) == target)
            action.done = true;
        break;
    }
    default: action.done = true; break;
    }
}

void objEditorCutscene::walk(CutsceneAction& action) {
    Instance* actor = find_actor(action.actor);
    CutscenePose* pose = actor ? poseOf(*actor) : nullptr;
    if (!actor || !pose) {
        action.waypoint = static_cast<int>(action.points.size());
        return;
    }
    // Set afresh each step, so that it drops once the points run out; a turn in the same frame
    // that waits for the walk can then begin.
    pose->is_walking = false;
    if (action.waypoint < 0 || action.waypoint >= std::ssize(action.points))
        return;
    pose->is_walking = true;
    const double s = walkUnit * action.speed;
    const Point from = actor->position();
    const Point target = action.points[action.waypoint];
    const Point to{stepToward(from.x, target.x, s), stepToward(from.y, target.y, s)};
    // No movement on either axis means that the point is reached to within s. The step is spent on
    // choosing the next point. At speed 0 the actor never moves, and one point is passed each
    // step.
    if (to == from) {
        ++action.waypoint;
        return;
    }
    actor->x = to.x;
    actor->y = to.y;
    const double heading = directionTo(from, to);
    // `rotate_instant` keeps the facing out of the walk's hands, so the actor can move one way and
    // look another. The legs below follow the heading all the same.
    if (!pose->rotate_instant)
        setFacing(*actor, heading);
    if (auto* body = dynamic_cast<Actor*>(actor)) {
        body->legindex += 0.1 * s;
        body->legdir = heading;
    }
    // The picture advances with the distance walked and not by `image_speed`: at speed 1, s is 3
    // and the index gains 0.3 a step.
    actor->image_index += 0.1 * s;
}

void objEditorCutscene::show(const Pending& dialogue) {
    auto& conversation = spawn<objEditorConversation>(position());
    objEffector* controller = effector();
    if (controller)
        controller->setScale(portraitScale);
    conversation.creator = *this;
    conversation.messages = dialogue.pages;
    // The four lists grow together, so one page number indexes all of them.
    for (int page = 0; page < dialogue.pages; ++page) {
        const DialogueEntry& entry = cutscene.dialogues[dialogue.first + page];
        conversation.line1.push_back(entry.line1);
        conversation.line2.push_back(entry.line2);
        conversation.actor_arr.push_back(entry.actor);
        conversation.sprite_arr.push_back(storedSprite(entry.portrait, global.asset_order1, unnamedPortrait));
        debugLog(fmt::format("cutscene page {}", dialogue.first + page));
    }
    // `front` needs at least one page, which holds because `startFrame` queues no dialogue without
    // pages.
    if (controller)
        controller->sprite = controller->lastsprite = conversation.sprite_arr.front();
}

// ---- The actors ----

void objCustomNPC::create() {
    depth = 0;
    image_speed = 0;
}

void objCustomNPC::draw() {
    image_angle = dir;
    drawSprite(sprite_index, image_index, position() + Point{1, 1}, look().shadow());
    drawSprite(sprite_index, image_index, position(), {image_xscale, image_yscale, dir, image_blend, image_alpha});
    const objEditorCutscene* runner = first<objEditorCutscene>();
    // The arrow marks an actor who can be clicked now: it shows only between sequences, and only
    // while the runner stands at the actor's own trigger frame.
    if (!trigger_used || trigger_type != clickTrigger || !runner || runner->cutscene.is_playing ||
        runner->cutscene.current_frame != trigger_frame)
        return;
    arrowindex = dir < 90 ? 0 : dir < 180 ? 1 : dir < 270 ? 2 : 3;
    dir = std::fmod(dir, 360);
    // `dir2` is the phase of the arrow's swing, up to 2 pixels to either side. At 4 degrees a
    // draw, a full swing takes 90 draws.
    const Point bob{2 * dcos(dir2) * dcos(dir), 2 * dsin(dir2) * dsin(dir)};
    drawSprite(sprArrow, arrowindex, position() + polar(16, dir) + bob, {.angle = -180});
    dir2 += 4;
}

// ---- The items ----

void objEditorItem::create() {
    depth = 0;
    image_speed = 0;
}

void objEditorItem::keyPressed(Key key) {
    // Either mouse button takes the item, but only while it is `on` and the player touches it.
    // Taking it destroys it, and with `finish` set also marks the level as done.
    if (!isOneOf(key, Key::MouseLeft, Key::MouseRight) || !on || !meeting(kindOf<objPlayer>, position()))
        return;
    if (finish)
        global.done = true;
    destroy();
}

void objEditorItem::draw() {
    if (!show)
        return;
    drawSprite(sprite_index, image_index, position(), look().shadow());
    // The item floats 0 to 2 pixels above its shadow. `dir` advances only below, for an item that
    // is `on`, so any other hangs still.
    drawSprite(sprite_index, image_index, position() - Point{0, 1 + dsin(dir / 2)}, look());
    if (!on)
        return;
    drawSprite(sprArrow, 3, position() + Point{0, -18 + 2 * dcos(dir)});
    dir += 6;
}

// ---- The dialogue pages ----

void objEditorConversation::create() {
    // No key turns the page until this has run down, so a press made as the conversation opens
    // does not skip the first page.
    reload = pagePause;
    current = 0;
    index = 0;
    indexspeed = 0.15;
    for (objPlayer& player : all<objPlayer>())
        player.legindex = 0;
}

void objEditorConversation::step() {
    if (reload > 0)
        --reload;
    // A page of just "..." holds its index at 0 for as long as it is shown.
    if (hasPage(current) && line1[current] == "..." && line2[current].empty())
        index = 0;
    else
        index += indexspeed;
}

void objEditorConversation::keyPressed(Key key) {
    if (!isFireControl(key) || reload > 0)
        return;
    ++current;
    // With 2 pages, the first press goes to page 1 and the second closes the conversation. Its
    // disappearance is what lets the runner open the next dialogue or finish the frame.
    if (current >= messages) {
        destroy();
        return;
    }
    if (objEffector* controller = effector()) {
        // The controller gets both the new portrait and the one being left. A page without an
        // entry in the list gives an empty sprite.
        const auto portrait = [&](int page) { return page < std::ssize(sprite_arr) ? sprite_arr[page] : Sprite{}; };
        controller->sprite = portrait(current);
        controller->lastsprite = portrait(current - 1);
    }
    reload = pagePause;
}

REGISTER_KINDS(objEditorCutscene, objCustomNPC, objEditorItem, objEditorConversation);

// ---- The reader ----

void scrLoadCutscene() {
    const std::string name = floorFileName(global.loadfile, global.current_floor, ".csf");
    debugLog(fmt::format("floor {} cutscene: {}", global.current_floor, name));
    const std::optional<std::string> text = readSaveFile(name);
    // A floor without this file has no cutscene, and its actor and item files are not read either.
    if (!text)
        return;
    CutsceneFile file = readCutscene(name, *text);
    // The runner must exist before the actors are loaded, since `scrLoadCutsceneNPCs` looks it up
    // to enter them in its cast and gives up without one.
    auto& runner = spawn<objEditorCutscene>({0, 0});
    runner.cutscene.sequence_triggers = std::move(file.triggers);
    runner.cutscene.frames = std::move(file.frames);
    runner.cutscene.dialogues = std::move(file.dialogues);
    // Only the counts: what the file says is the player's to see, and a log line of it could be as large as the file.
    debugLog(
        fmt::format("{} frames, {} dialogue entries", runner.cutscene.frames.size(), runner.cutscene.dialogues.size()));
    scrLoadCutsceneNPCs();
    scrLoadCutsceneItems();
}

void scrLoadCutsceneNPCs() {
    objEditorCutscene* runner = first<objEditorCutscene>();
    const std::string name = floorFileName(global.loadfile, global.current_floor, ".npc");
    const std::optional<std::string> text = readSaveFile(name);
    if (!runner || !text)
        return;
    for (const ActorRecord& record : readActors(name, *text)) {
        auto& npc = spawn<objCustomNPC>(record.position);
        npc.name = record.name;
        npc.trigger_used = record.triggerUsed;
        npc.trigger_frame = record.triggerFrame;
        npc.trigger_type = record.triggerType;
        npc.trigger_radius = record.triggerRadius;
        npc.solid = record.solid;
        npc.sprite_index = storedSprite(record.sprite, global.asset_order1, unnamedActor);
        npc.dir = record.dir;
        npc.paths = record.paths;
        // Makes the actor known by name to the actions; without this, no walk, turn or line of
        // dialogue could find it.
        runner->addActor(npc.name, npc);
    }
}

void scrLoadCutsceneItems() {
    const std::string name = floorFileName(global.loadfile, global.current_floor, ".itm");
    const std::optional<std::string> text = readSaveFile(name);
    if (!text)
        return;
    // Unlike the actors, items are not entered with the runner: they answer clicks on their own,
    // whether or not a sequence is playing.
    for (const ItemRecord& record : readItems(name, *text)) {
        auto& item = spawn<objEditorItem>(record.position);
        item.sprite_index = storedSprite(record.sprite, global.asset_order1, unnamedItem);
        item.image_angle = record.angle;
        item.on = record.on;
        item.show = record.show;
        item.finish = record.finish;
    }
}

} // namespace palmora
