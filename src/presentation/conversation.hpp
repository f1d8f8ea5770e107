#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

struct Message;
struct objEffector;

/// What the dialogue overlay shows of a conversation, whether the story or a custom level wrote it.
struct Conversation : Extends<Conversation> {
    static constexpr int pagePause = 10;

    int reload = pagePause; ///< Steps before a press is accepted. The page fades in meanwhile.
    int current = 0;        ///< The page shown.
    int messages = 0;       ///< The last page.
    double index = 0;       ///< The portrait's frame.
    double indexspeed = 0.15;
    std::vector<std::string> line1, line2;
    FIELDS(reload, current, messages, index, indexspeed, line1, line2)

    bool hasPage(int page) const { return page >= 0 && page < std::ssize(line1) && page < std::ssize(line2); }
};

/// The frame at which the portrait of the trip's gate stands wide open.
inline constexpr double gateOpenFrame = 7;

/// One speaker's turn in a story scene, paged through with Z. While one exists the player stands still and scenes wait.
struct objConversation : Kind<objConversation, Conversation> {
    Ref<> creator;
    Sprite sprite; ///< The speaker's portrait, by which scenes tell who is talking.
    FIELDS(creator, sprite)

    void create() override;
    void step() override;
    void keyPressed(Key key) override;

    /// Takes its pages and portrait from a row of the message tables.
    void tell(const Message& message);

private:
    void advance();
    void turnPage();
    void finish();
    bool onGatePage() const;
};

/// Starts message `number` of the current room, unless a conversation is running.
void scrGetMessage(Instance& asker, int number);

/// The portrait of the mascot being played; Quillon's for anyone else, or nobody.
Sprite scrPlayerGetFace();

// The dialogue overlay. The level controller calls one of these once a frame, in view coordinates.

void scrDrawConversation(objEffector& controller);
void scrDrawConversationEditor(objEffector& controller);
void scrDrawConversationLSD(objEffector& controller);

/// In a room lower than the screen the overlay is drawn shifted up. The controller draws what follows it in the same
/// area: `const Projection shifted(dialogueArea());`
Box dialogueArea();

} // namespace palmora
