/*
 * Runs a story conversation as a list of pages. scrGetMessage() spawns the conversation and lets
 * the message tables fill it through tell(); after that, each accepted press goes through
 * advance(), which turns the page or ends the conversation. step() meanwhile counts down the pause
 * after a page turn and moves the portrait's frames, which the overlay reads.
 */
#include "presentation/conversation.hpp"

#include "assets/portraits.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/effector.hpp"
#include "frame/localisation.hpp"
#include "frame/sound.hpp"
#include "player/controls.hpp"
#include "player/player.hpp"
#include "presentation/messages/message.hpp"

#include <fmt/format.h>

namespace palmora {
namespace {

constexpr std::string_view silence = "...";
constexpr double portraitScale = 2;

// Two cues hang on the very words shown.
constexpr std::string_view applauseCue = "Here's Zoradu Viruz!";
constexpr std::string_view gameOverSongCue = "ZORADU?";

std::string lineText(int id) {
    if (id == dots)
        return std::string(silence);
    return id == 0 ? std::string() : std::string(localised(id));
}

/// The scene raises the volume when it is ready.
void startGameOverSongSilently() {
    bgm_stop(global.currentsong);
    scrSongVolume(0);
    scrPlaySong(musGameOver);
    scrSongVolume(0);
}

} // namespace

void objConversation::create() {
    for (objPlayer& player : all<objPlayer>())
        player.legindex = 0;
    if (global.editor)
        debugLog("!!!!! MAIN STORY DIALOGUE CREATED !!!");
}

void objConversation::step() {
    if (reload > 0)
        --reload;
    // The gate opens once and then holds: from 0 at 0.15 a step, frame 7 is reached after about 47
    // steps. On a page of mere silence the portrait rests at frame 0 instead.
    if (onGatePage()) {
        if (below(index, gateOpenFrame))
            index += indexspeed;
    } else if (hasPage(current) && line1[current] == silence && line2[current].empty()) {
        index = 0;
    } else {
        index += indexspeed;
    }
}

void objConversation::keyPressed(Key key) {
    if (isFireControl(key))
        advance();
}

void objConversation::tell(const Message& message) {
    sprite = message.portrait;
    for (objEffector& controller : all<objEffector>())
        controller.sprite = message.drawnPortrait ? message.drawnPortrait : message.portrait;
    for (const Page& page : message.pages) {
        // A first line of 0 ends the row early, and pages behind it are ignored.
        if (page.line1 == 0)
            break;
        line1.push_back(lineText(page.line1));
        line2.push_back(lineText(page.line2));
    }
    // This is an index, not a count: three pages give 2, none gives -1.
    messages = static_cast<int>(line1.size()) - 1;
}

void objConversation::advance() {
    if (reload > 0 || onGatePage())
        return;
    // The test covers the page that this press leads to, so turnPage() and finish() can index
    // line1 without checking again.
    if (!hasPage(current < messages ? current + 1 : current))
        destroy();
    else if (current < messages)
        turnPage();
    else
        finish();
}

void objConversation::turnPage() {
    ++current;
    if (onGatePage()) {
        sprite = sprFaceSonGate;
        // Both sprites change together, since the overlay takes a difference between them for a
        // new speaker and would slide the panel out first.
        for (objEffector& controller : all<objEffector>())
            controller.sprite = controller.lastsprite = sprite;
        sound_play(sndLSDGate);
        index = 0;
    }
    reload = pagePause;
    if (line1[current] == applauseCue)
        sound_play(sndApplauseShort);
}

void objConversation::finish() {
    destroy();
    const objEffector* controller = effector();
    // Words and face must both match, so the same line from another speaker leaves the music
    // alone.
    if (line1[current] == gameOverSongCue && controller && controller->sprite == sprFaceGirl)
        startGameOverSongSilently();
}

/// The page on which the son's face opens into the gate. Only the end of the room leaves it.
bool objConversation::onGatePage() const {
    return inRoom(rmLSDGate) && current == 1;
}

REGISTER_KINDS(objConversation);

const Message* findMessage(std::span<const Message> table, int number) {
    // Numbers need to be unique only within a room; among duplicates the first row wins.
    for (const Message& message : table)
        if (inRoom(message.room) && message.number == number)
            return &message;
    return nullptr;
}

void scrGetMessage(Instance& asker, int number) {
    // A request made during a conversation is dropped, not queued.
    if (exists<objConversation>())
        return;
    auto& conversation = spawn<objConversation>(asker.position());
    conversation.creator = asker;
    for (objEffector& controller : all<objEffector>())
        controller.setScale(portraitScale);
    // The loop does not stop at a match. As tell() appends, pages told by two tables would join
    // into one conversation.
    for (const auto table : {scrGetMessage0, scrGetMessage1, scrGetMessage2, scrGetMessage3})
        table(conversation, number);
    if (!conversation.hasPage(0)) {
        debugLog(fmt::format("{} has no message {}", nameOf(currentRoom()), number));
        conversation.destroy();
    }
}

} // namespace palmora
