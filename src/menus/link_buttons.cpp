#include "assets/menus.hpp"
#include "catalog/catalog.hpp"

namespace palmora {

/// A badge that opens a web page when it is pressed.
struct LinkButton : Extends<LinkButton> {
    virtual const char* address() const = 0;

    void keyPressed(Key key) override {
        if (key != Key::MouseLeft || !shape().contains(pointerInRoom()))
            return;
        openWebPage(address());
        consumePress();
    }
};

/// Leads to the game's own page.
struct object852 : Kind<object852, LinkButton> {
    static constexpr Traits traits{.sprite = sprLinkHome, .depth = 100};

    const char* address() const override { return "https://example.com/kestrune-palmora"; }
};

/// Leads to the page for news.
struct object851 : Kind<object851, LinkButton> {
    static constexpr Traits traits{.sprite = sprLinkNews};

    const char* address() const override { return "https://example.com/kestrune-palmora/news"; }
};

/// Stands in old rooms where a third link once was.
struct object853 : Kind<object853> {
    void create() override { destroy(); }
};

REGISTER_KINDS(object851, object852, object853);

} // namespace palmora
