/*
 * Turns the text of a custom floor's cutscene, actor and item files into plain records. Each
 * reader wraps its text in one LevelText and takes values from it strictly in sequence, so the
 * order of the calls is the file format. A value that no record keeps must still be read, or the
 * ones after it would land in the wrong members. Counts are read with a range before the loops
 * they drive. readCutscene takes triggers, then frames, then dialogues, and leaves it to
 * readAction to choose by type which values follow.
 */
#include "editor/cutscene_files.hpp"

#include "editor/level_bounds.hpp"

#include <cmath>

#include <fmt/format.h>

namespace palmora {

namespace {

/// A line of text, cut to what a cutscene can show of it.
std::string line(LevelText& file) {
    return cutText(file.text(), longestLine);
}

// Anything but zero sets the flag, so 1, 2 and -1 all read as true.
bool flag(LevelText& file) {
    return file.number() != 0;
}

// The count stands in front of its x, y pairs; a count of 0 gives an empty list and takes nothing
// more from the file.
std::vector<Point> readPoints(LevelText& file) {
    const int count = file.whole(0, mostPoints);
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        const double x = file.number();
        const double y = file.number();
        points.push_back({x, y});
    }
    return points;
}

// The first ".mp3" is cut out wherever it stands, so "theme.mp3" becomes "theme". The search minds
// case, and a name without it is kept as it is.
std::string readMusic(LevelText& file) {
    std::string name = line(file);
    if (const std::size_t at = name.find(".mp3"); at != std::string::npos)
        name.erase(at, 4);
    return name;
}

CutsceneAction readAction(LevelText& file) {
    CutsceneAction action;
    // The range ends at Rotate, the last enumerator, which is why the cast gives a known step and
    // the switch has no default. A step added after Rotate needs this bound moved as well as a
    // case of its own.
    const int type = file.whole(0, static_cast<int>(CutsceneStep::Rotate));
    action.type = static_cast<CutsceneStep>(type);
    switch (action.type) {
    case CutsceneStep::Walk:
        action.speed = file.number();
        action.points = readPoints(file);
        action.actor = line(file);
        break;
    case CutsceneStep::Dialogue:
        action.pages = file.whole(0, mostDialogues);
        file.number();
        // The file holds the last page before the first, the reverse of the order in
        // CutsceneAction.
        action.lastPage = file.whole(-1, mostDialogues);
        action.firstPage = file.whole(-1, mostDialogues);
        file.number();
        break;
    case CutsceneStep::ChangeSprite:
        action.sprite = file.whole(-1, 1000000);
        action.actor = line(file);
        break;
    case CutsceneStep::Animate:
        action.actor = line(file);
        action.loop = flag(file);
        action.interval = file.number();
        action.animateFreely = flag(file);
        action.stop = flag(file);
        break;
    case CutsceneStep::Attack:
        action.actor = line(file);
        action.manual = flag(file);
        action.direction = file.number();
        action.target = line(file);
        action.keepFiring = flag(file);
        action.firingDelay = file.number();
        break;
    case CutsceneStep::Wait:
        action.wait = file.number();
        file.number();
        break;
    case CutsceneStep::Die:
        action.actor = line(file);
        action.dieType0 = file.number();
        action.dieType1 = file.number();
        action.direction = file.number();
        break;
    case CutsceneStep::PlaySound:
        file.number();
        action.sound = file.number();
        break;
    case CutsceneStep::PlayMusic:
        file.number();
        action.music = readMusic(file);
        break;
    case CutsceneStep::StopMusic:
        file.number();
        action.fade = flag(file);
        action.fadeTime = file.number();
        file.number();
        break;
    // Only exactly 1 finishes the level here, unlike flag, which would also take 2.
    case CutsceneStep::SequenceEnd: action.finish = file.number() == 1; break;
    case CutsceneStep::NextLevel:
        action.delay = flag(file);
        action.delayTime = file.number();
        break;
    case CutsceneStep::ActivateItem:
        action.item = line(file);
        action.active = flag(file);
        action.visible = flag(file);
        break;
    case CutsceneStep::Rotate:
        action.actor = line(file);
        action.direction = file.number();
        action.instant = flag(file);
        break;
    }
    // The focus closes an action of whatever type, so the cases break instead of returning. Left
    // unread, it would be taken for the type of the next action.
    action.focus = line(file);
    return action;
}

} // namespace

CutsceneFile readCutscene(const std::string& name, std::string_view text) {
    LevelText file(name, text);
    CutsceneFile cutscene;
    const int triggers = file.whole(0, mostTriggers);
    for (int i = 0; i < triggers; ++i) {
        CutsceneTrigger trigger;
        trigger.x1 = file.number();
        trigger.y1 = file.number();
        trigger.x2 = file.number();
        trigger.y2 = file.number();
        cutscene.triggers.push_back(trigger);
    }
    // The file holds the index of the last frame, not a count: 0 means one frame and 4 means five.
    // Hence the bound one below mostFrames and the <= in the loop, and a cutscene that was read
    // has at least one frame.
    const int lastFrame = file.whole(0, mostFrames - 1);
    for (int f = 0; f <= lastFrame; ++f) {
        const int actions = file.whole(0, mostActions);
        // The reference stays valid while the actions are added, because frames itself grows only
        // on the next pass.
        std::vector<CutsceneAction>& frame = cutscene.frames.emplace_back();
        for (int a = 0; a < actions; ++a)
            frame.push_back(readAction(file));
    }
    const int dialogues = file.whole(0, mostDialogues);
    for (int d = 0; d < dialogues; ++d) {
        DialogueEntry entry;
        entry.line1 = line(file);
        entry.line2 = line(file);
        entry.portrait = file.whole(-1, 1000000);
        entry.actor = line(file);
        cutscene.dialogues.push_back(std::move(entry));
    }
    return cutscene;
}

std::vector<ActorRecord> readActors(const std::string& name, std::string_view text) {
    LevelText file(name, text);
    std::vector<ActorRecord> actors;
    const int count = file.whole(0, mostActors);
    for (int i = 0; i < count; ++i) {
        ActorRecord actor;
        actor.name = line(file);
        actor.sprite = file.whole(-1, 1000000);
        actor.dir = file.number();
        const double x = file.number();
        const double y = file.number();
        // Signs are dropped, so a stored (-32, 48) puts the actor at (32, 48).
        actor.position = {std::abs(x), std::abs(y)};
        file.number();
        file.text();
        file.text();
        actor.triggerUsed = flag(file);
        actor.triggerFrame = file.whole(-1, mostFrames);
        actor.triggerType = file.whole(-1000, 1000);
        actor.triggerRadius = file.number();
        actor.solid = flag(file);
        file.number();
        // The paths vary in length and end the record, so the next actor begins right after the
        // last point.
        actor.paths = readPoints(file);
        actors.push_back(std::move(actor));
    }
    return actors;
}

std::vector<ItemRecord> readItems(const std::string& name, std::string_view text) {
    LevelText file(name, text);
    std::vector<ItemRecord> items;
    const int count = file.whole(0, mostItems);
    for (int i = 0; i < count; ++i) {
        ItemRecord item;
        // Items start with a text too, but ItemRecord has no name to keep it in, unlike
        // ActorRecord.
        file.text();
        item.sprite = file.whole(-1, 1000000);
        item.angle = file.number();
        const double x = file.number();
        const double y = file.number();
        item.position = {std::abs(x), std::abs(y)};
        item.on = flag(file);
        item.show = flag(file);
        item.finish = flag(file);
        file.number();
        file.text();
        file.text();
        items.push_back(item);
    }
    return items;
}

} // namespace palmora
