#pragma once

#include "catalog/catalog.hpp"
#include "editor/cutscene_files.hpp"
#include "presentation/conversation.hpp"

#include <functional>
#include <string>
#include <vector>

namespace palmora {

/// What the runner keeps on whoever it moves: an actor of the floor, or the player.
struct CutscenePose {
    bool is_walking = false;
    bool rotate_instant = false;     ///< A gradual turn of this frame holds the facing; walks leave it alone.
    bool npc_animate_loop = false;   ///< The animation runs on for the rest of the frame.
    bool npc_animate_freely = false; ///< And after the frame too.
    RECORD_FIELDS(is_walking, rotate_instant, npc_animate_loop, npc_animate_freely)
};

/// Runs a custom floor's cutscene: it waits for each sequence's trigger, takes the player's control away and plays the
/// sequence's frames, one after another, until its end hands control back.
struct objEditorCutscene : Kind<objEditorCutscene> {
    /// Sequences are not nested: a sequence runs from the frame after the previous one's end up to its own.
    struct Cutscene {
        bool is_playing = false;
        int current_sequence = 0;
        std::vector<CutsceneTrigger> sequence_triggers;
        int current_frame = 0;
        bool frame_started = false;
        std::vector<std::vector<CutsceneAction>> frames;
        std::vector<DialogueEntry> dialogues;
        RECORD_FIELDS(is_playing, current_sequence, sequence_triggers, current_frame, frame_started, frames, dialogues)
    };
    struct Cast {
        std::string name;
        Ref<> actor;
        RECORD_FIELDS(name, actor)
    };
    /// A dialogue waiting for the one before it to end.
    struct Pending {
        int pages = 0;
        int first = 0;
        RECORD_FIELDS(pages, first)
    };

    Cutscene cutscene;
    std::vector<Cast> npcs;
    std::vector<Pending> dialogue_queue; ///< Oldest first.
    CutscenePose playerPose;
    bool pressed = false; ///< A press or touch arrived this step, for the actors' click triggers.
    FIELDS(cutscene, npcs, dialogue_queue, playerPose, pressed)

    void step() override;
    void keyPressed(Key key) override;
    /// A sequence cut short by leaving the floor gives the player back his control.
    void roomEnd() override;

    /// "Player" is the player character; any other name the first actor registered under it, or none.
    Instance* find_actor(std::string_view name) const;
    /// The first actor of a name keeps it; a later one is still on the floor, but nothing addresses it.
    void addActor(const std::string& name, Instance& actor);
    void enable_player();
    void disable_player();

private:
    void waitForTrigger();
    bool actorStarts(Instance& actor, Instance& player) const;
    void startFrame();
    void stepFrame();
    void endSequence(bool finish);
    bool counts(const CutsceneAction& action) const;
    void runAction(CutsceneAction& action);
    void walk(CutsceneAction& action);
    void show(const Pending& dialogue);
    CutscenePose* poseOf(Instance& actor);
    void forEachPosed(const std::function<void(Instance&, CutscenePose&)>& visit);
};

/// A figure of a custom floor that cutscenes walk, turn, animate and dress, and that may start a sequence itself.
struct objCustomNPC : Kind<objCustomNPC> {
    static constexpr int clickTrigger = 0, radiusTrigger = 1;

    double dir = 0;
    double dir2 = 0; ///< The bobbing of the trigger arrow.
    std::string name;
    bool trigger_used = false;
    int trigger_frame = 0;
    int trigger_type = -1;
    double trigger_radius = 24;
    int arrowindex = 0;
    std::vector<Point> paths; ///< As the file holds them; nothing walks them.
    CutscenePose pose;
    FIELDS(dir, dir2, name, trigger_used, trigger_frame, trigger_type, trigger_radius, arrowindex, paths, pose)

    void create() override;
    void draw() override;
};

/// A pick-up of a custom floor, taken by a press while the player stands on it.
struct objEditorItem : Kind<objEditorItem> {
    double dir = 0; ///< The bobbing.
    bool on = true;
    bool show = true;
    bool finish = false; ///< Taking it meets the level's objective.
    FIELDS(dir, on, show, finish)

    void create() override;
    void keyPressed(Key key) override;
    void draw() override;
};

/// One dialogue of a custom floor's cutscene, a page at a time. Its `messages` counts the pages.
struct objEditorConversation : Kind<objEditorConversation, Conversation> {
    Ref<> creator;
    std::vector<Sprite> sprite_arr;
    std::vector<std::string> actor_arr;
    FIELDS(creator, sprite_arr, actor_arr)

    void create() override;
    void step() override;
    void keyPressed(Key key) override;
};

/// The current floor's cutscene, its actors and its items, when the floor has one. Refuses with LevelRefused.
void scrLoadCutscene();
void scrLoadCutsceneNPCs();
void scrLoadCutsceneItems();

} // namespace palmora
