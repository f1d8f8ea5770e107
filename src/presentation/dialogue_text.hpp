#pragma once

#include "presentation/conversation.hpp"

namespace palmora {

/// The two lines of the page shown, moved down by `yoffset`.
void scrDrawDialogueText(const Conversation& conversation, double yoffset = 0);

} // namespace palmora
