/*
 * Weak defaults that a strong definition replaces at link time; otherwise nothing is drawn and
 * dialogue gets the whole view.
 */
#include "presentation/conversation.hpp"
#include "presentation/tv_static.hpp"

namespace palmora {

[[gnu::weak]] void scrInitNoise(NoiseCarrier&) {}
[[gnu::weak]] void scrDrawNoise(NoiseCarrier&) {}
[[gnu::weak]] void scrDrawConversation(objEffector&) {}
[[gnu::weak]] Box dialogueArea() {
    return {0, 0, view.width, view.height};
}

} // namespace palmora
