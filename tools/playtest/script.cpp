/*
 * Reads a script line by line and carries out each line as a command on a running game. The first
 * word picks a row of the command table, and that row's handler takes its arguments from the same
 * Words, from left to right. Handlers report trouble by throwing; runScript turns the first
 * exception into a message with the line's number and ends the script there. A Session lasts for
 * the whole script and carries what one command leaves for later ones.
 */
#include "playtest/script.hpp"

#include "editor/custom_level.hpp"
#include "frame/globals.hpp"
#include "menus/level_browser.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "runtime/snapshot.hpp"
#include "runtime/system.hpp"

#include <sstream>

#include <fmt/format.h>

namespace palmora::playtest {

namespace {

// A mistake in the script, as opposed to a game that did not do what was expected: runScript tells
// the two outcomes apart by this type.
struct BadInput : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Cuts at the first "#" that is not inside a quoted text.
std::string withoutComment(const std::string& line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Inside quotes a backslash takes the next character with it, so an escaped quote does not
        // end the text. Of "a#b" # note, the first # stays and the second cuts.
        if (quoted && line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '#' && !quoted)
            return line.substr(0, i);
    }
    return line;
}

/// The words of one line, read from left to right.
class Words {
public:
    explicit Words(const std::string& line) : stream_(withoutComment(line)) {}

    // Skipping blanks meets the end of the stream only if no word follows, so a line of spaces or
    // a mere comment counts as empty.
    bool atEnd() { return (stream_ >> std::ws).eof(); }
    void finish() {
        if (!atEnd())
            throw BadInput("unexpected '" + word() + "'");
    }

    std::string word() {
        std::string text;
        if (!(stream_ >> text))
            throw BadInput("an argument is missing");
        return text;
    }
    // Going through word drops leading blanks and refuses an empty rest. Spaces within the text
    // stay, while those at its end go, with the carriage return of a Windows line ending.
    std::string rest() {
        std::string text = word();
        std::string more;
        std::getline(stream_, more);
        text += more;
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    double number() {
        const std::string text = word();
        const std::optional<Json> value = Json::parse(text);
        if (!value || !value->isNumber())
            throw BadInput("not a number: " + text);
        return value->number();
    }
    int count(int most = 1'000'000'000) {
        const double value = number();
        // The range is tested before the rounding, so floorToInt is not given a value beyond the
        // limit. Both -1 and 2.5 are refused.
        if (value < 0 || value > most || value != floorToInt(value))
            throw BadInput("expected a whole number from 0 to " + std::to_string(most));
        return floorToInt(value);
    }
    Point point() {
        const double x = number();
        return {x, number()};
    }
    Json json() {
        const std::string text = rest();
        // What is tested is whether the text parsed, not the value, so false and null are accepted
        // as values.
        return *named(Json::parse(text), "JSON value", text);
    }
    Room room() {
        const std::string name = word();
        return named(findRoom(name), "room", name);
    }
    Key key() {
        const std::string name = word();
        return *named(findKey(name), "key", name);
    }

    // T is whatever tests false when nothing was found, such as a pointer or an empty optional. It
    // comes back as it went in, so the callers dereference it where they need to.
    template <class T>
    static T named(T found, const std::string& what, const std::string& name) {
        if (!found)
            throw BadInput("no such " + what + ": " + name);
        return found;
    }

private:
    std::istringstream stream_;
};

KindId kindNamed(const std::string& name) {
    return Words::named(findKind(name), "kind", name);
}

Field globalNamed(const std::string& name) {
    return *Words::named(Fields(global).find(name), "global", name);
}

Field fieldNamed(Instance& instance, const std::string& name) {
    return *Words::named(findField(instance, name), "field", name);
}

void write(Field field, const Json& value) {
    if (!field.write(value))
        throw BadInput("the field cannot hold " + value.dump());
}

// The autoplayer is built from game, and members are initialised in the order of their
// declaration, so game has to stay above it.
struct Session {
    Stage& game;
    std::ostream& printed;
    std::uint64_t monkeys = 0;
    Autoplayer autoplayer{game};
};

void expectRoom(bool reached, Room room) {
    if (!reached)
        throw std::runtime_error(std::string(nameOf(room)) + " was not reached; the room is " +
                                 std::string(nameOf(currentRoom())));
}

void until(Session& session, Words& words) {
    const Room room = words.room();
    expectRoom(session.game.until(room, words.count()), room);
}

void autoplay(Session& session, Words& words) {
    const std::string name = words.word();
    if (name == "next") {
        // Noted before play begins, so that arriving in any other room counts as leaving.
        const Room left = currentRoom();
        if (!session.autoplayer.playUntil([left] { return currentRoom() != left; }, words.count()))
            throw std::runtime_error(std::string(nameOf(left)) + " was not left");
        return;
    }
    const Room room = Words::named(findRoom(name), "room", name);
    expectRoom(session.autoplayer.playUntil(room, words.count()), room);
}

void chapter(Session& session, Words& words) {
    constexpr int lastChapter = 26;
    const int number = words.count(lastChapter);
    const bool withStory = !words.atEnd();
    if (withStory && words.word() != "story")
        throw BadInput("only 'story' may follow the chapter's number");
    session.game.chapter(number, withStory);
}

void arena(Session& session, Words& words) {
    constexpr int largest = 16384;
    // Read in a statement of its own: C++ does not fix the order in which a call's arguments are
    // evaluated, so two reads within the call could swap width and height.
    const int width = words.count(largest);
    session.game.arena(width, words.count(largest));
}

void spawnOne(Session&, Words& words) {
    const KindId kind = kindNamed(words.word());
    if (!isWritten(kind))
        throw BadInput("that kind is not written yet: " + std::string(nameOf(kind)));
    spawn(kind, words.point());
}

void set(Session&, Words& words) {
    const std::string owner = words.word();
    const std::string name = words.word();
    const Json value = words.json();
    if (owner == "global")
        return write(globalNamed(name), value);
    // Writes to every instance of the kind, whereas print reads the first one. With no instance,
    // nothing is written and the field's name is not checked.
    for (Instance& instance : all(kindNamed(owner)))
        write(fieldNamed(instance, name), value);
}

// The subjects room and frames stand alone, so they are answered before a second word is asked
// for. The four fixed subjects are tried before the kinds, and a kind without an instance gives an
// empty Json.
Json lookUp(Words& words) {
    const std::string subject = words.word();
    if (subject == "room")
        return toJson(currentRoom());
    if (subject == "frames")
        return Json(static_cast<double>(stepCount()));
    const std::string name = words.word();
    if (subject == "count")
        return toJson(count(kindNamed(name)));
    if (subject == "global")
        return globalNamed(name).read();
    Instance* instance = first(kindNamed(subject));
    if (!instance)
        return {};
    return name == "object_index" ? toJson(instance->kind()) : fieldNamed(*instance, name).read();
}

void touchDown(Session&, Words& words) {
    const int finger = words.count(touchPoints - 1);
    feed::touch(finger, words.point());
}

void unleashMonkey(Session& session, Words& words) {
    // Each monkey of a script gets a seed of its own, and the same one in every run: with the
    // game's seed 7, the first has 7000 and the second 7001.
    monkey(session.game, words.count(), session.game.seed() * 1000 + session.monkeys++);
}

/// Opens a custom level of the save area by its header's name, as a pick in the browser does.
void openLevel(Session&, Words& w) {
    global.editor = true;
    editor_load_file(w.rest());
}

/// The next file the game asks for is PATH, or nothing if none is given.
void pick(Session& s, Words& w) {
    s.game.answerNextFilePick(w.rest());
}

/// Brings in the levels of the archive at PATH, as the shelf does once the file is picked, and waits until that is
/// over: the shelf tells its end the next frame.
void import(Session&, Words& w) {
    importArchive(w.rest());
    waitForImport();
}

/// Holds the level editor open, as a room of its own rather than the browser's way through to a level.
void openEditor(Session& s, Words&) {
    global.editor = false;
    s.game.enter(rmEditor);
}

/// Moves the mouse onto a point of the room, as the view shows it now.
void aim(Session& s, Words& w) {
    s.game.pointAt(w.point());
}

/// Characters typed on the keyboard, as a text input receives them.
void type(Session&, Words& w) {
    feed::text(w.rest());
}

struct Command {
    std::string_view name;
    void (*run)(Session&, Words&);
};

// A handler has to take all its arguments off the Words, since runScript refuses a line with words
// left over. Lambdas fit the plain function pointer because they capture nothing.
constexpr Command commands[] = {
    {"step", [](Session& s, Words& w) { s.game.step(w.count()); }},
    {"until", until},
    {"room", [](Session& s, Words& w) { s.game.enter(w.room()); }},
    {"chapter", chapter},
    {"arena", arena},
    {"spawn", spawnOne},
    {"destroy", [](Session&, Words& w) { destroyAll(kindNamed(w.word())); }},
    {"set", set},
    {"press", [](Session& s, Words& w) { s.game.press(w.key()); }},
    {"hold", [](Session& s, Words& w) { s.game.hold(w.key()); }},
    {"release", [](Session& s, Words& w) { s.game.release(w.key()); }},
    {"pointer", [](Session&, Words& w) { feed::mouse(w.point()); }},
    {"touch", touchDown},
    {"lift", [](Session&, Words& w) { feed::lift(w.count(touchPoints - 1)); }},
    {"print", [](Session& s, Words& w) { s.printed << lookUp(w).dump() << std::endl; }},
    {"shot", [](Session& s, Words& w) { s.game.shot(w.rest()); }},
    {"monkey", unleashMonkey},
    {"autoplay", autoplay},
    {"level", openLevel},
    {"pick", pick},
    {"import", import},
    {"editor", openEditor},
    {"aim", aim},
    {"type", type},
    {"window", [](Session& s, Words& w) { s.game.playInWindow(w.atEnd() ? 1 : w.count(64)); }},
};

} // namespace

Outcome runScript(Stage& game, std::istream& script, std::ostream& printed, std::ostream& errors) {
    Session session{game, printed};
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(script, line);) {
            // Counted before empty lines are skipped, so that the number in a message matches the
            // script.
            ++lineNumber;
            Words words(line);
            if (words.atEnd())
                continue;
            const std::string name = words.word();
            const Command* command = Words::named(findRow(commands, &Command::name, name), "command", name);
            // Asked before a command rather than after it, so a script may end the game with its
            // last command and still pass. A misspelt command is reported as such even then,
            // because it is looked up first.
            if (hasGameEnded())
                throw std::runtime_error(fmt::format("the game ended at frame {} in {}, so '{}' cannot be run",
                                                     stepCount(), nameOf(currentRoom()), name));
            command->run(session, words);
            // Comes after the command has run: "step 5 6" plays five frames and then fails on the
            // 6.
            words.finish();
        }
    } catch (const std::exception& error) {
        errors << "line " << lineNumber << ": " << error.what() << '\n';
        return dynamic_cast<const BadInput*>(&error) ? Outcome::BadInput : Outcome::Failed;
    }
    return Outcome::Passed;
}

} // namespace palmora::playtest
