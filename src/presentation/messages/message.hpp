#pragma once

#include "presentation/conversation.hpp"

namespace palmora {

/// Stands in a page for the line "...".
inline constexpr int dots = -1;

/// Two string ids. A line that is left out is empty.
struct Page {
    std::int16_t line1 = 0;
    std::int16_t line2 = 0;
};

/// One speaker's turn: a row of the message tables. The words are in content/text.
struct Message {
    static constexpr int maxPages = 13;

    Room room;
    int number = 0;
    Sprite portrait;
    Page pages[maxPages];
    Sprite drawnPortrait = {}; ///< Shown in place of the portrait, which scenes still take for the speaker.
};

/// The row for the current room, or null.
const Message* findMessage(std::span<const Message> table, int number);

// Each room is in one table. A table leaves the conversation alone unless it has a row for the room and number.
void scrGetMessage0(objConversation& conversation, int number);
void scrGetMessage1(objConversation& conversation, int number);
void scrGetMessage2(objConversation& conversation, int number);
void scrGetMessage3(objConversation& conversation, int number);

std::span<const Message> messageTable0();
std::span<const Message> messageTable1();
std::span<const Message> messageTable2();
std::span<const Message> messageTable3();

} // namespace palmora
