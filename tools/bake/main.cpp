/*
 * Matches the command line to an entry of `commands` and runs it in a fresh `Context`. Faults
 * collected there are printed to stderr and become the exit status: 0 for success, 1 for a fault,
 * 2 when no command fits. Without arguments, the stamp decides first whether a build is needed at
 * all.
 */
#include "bake/files.hpp"
#include "bake/order.hpp"
#include "bake/png.hpp"
#include "bake/rooms/rooms.hpp"
#include "bake/sheet.hpp"
#include "bake/stages.hpp"
#include "bake/stamp.hpp"

#include <fmt/format.h>

#include <cstdlib>

namespace palmora::bake {
namespace {

using Arguments = std::vector<std::string>;

const fs::path buildFolder = PALMORA_BUILD_DIR;

void build(Context& context, const Arguments&) {
    bakeEverything(context);
    if (!context.diagnostics.failed())
        context.output.commit(buildFolder);
}

// Differs from `build` only in leaving out `commit`, until which `Output` keeps its files in
// memory.
void check(Context& context, const Arguments&) {
    bakeEverything(context);
}

void sheet(Context& context, const Arguments& arguments) {
    const Image picture = contactSheet(arguments[0], bakeSprites(context), context.fonts);
    if (picture.pixels.empty())
        throw ContentError({context.content}, fmt::format("no sprite or font matches '{}'", arguments[0]));
    writeFile(arguments[1], encodePng(picture));
}

void appendToOrder(Context& context, const Arguments&) {
    updateOrder(context, bakeSprites(context));
}

// A template parameter gives both forms the plain signature that `Command::run` needs.
template <bool WithGrid>
void room(Context& context, const Arguments& arguments) {
    const std::vector<BakedSprite> sprites = bakeSprites(context);
    writeFile(arguments[1], encodePng(pictureOfRoom(context, sprites, arguments[0], WithGrid)));
}

struct Command {
    std::string_view option;
    std::vector<std::string_view> parameters;
    void (*run)(Context&, const Arguments&);
    std::string_view purpose;
};

// `run` compares only the number of `parameters`, and the functions index `arguments` without a
// test of their own, so an entry must name as many as its function reads. The words themselves
// appear only in the usage text.
const Command commands[] = {
    {"", {}, build, "bake content/ into the build folder"},
    {"--check", {}, check, "report faults and write nothing"},
    {"--sheet", {"PATTERN", "FILE.png"}, sheet, "show the sprites and fonts that match"},
    {"--update-order", {}, appendToOrder, "number new kinds, sprites and tile sets for good"},
    {"--room", {"ROOM", "FILE.png"}, room<false>, "show a room from above"},
    {"--grid", {"ROOM", "FILE.png"}, room<true>, "the same with coordinates and the cells that block paths"},
};

int runCommand(const Command& command, const Arguments& arguments) {
    const char* cache = std::getenv("PALMORA_BAKE_CACHE");
    Context context(PALMORA_SOURCE_DIR, cache ? cache : buildFolder / "bake-cache");
    context.diagnostics.attempt([&] { command.run(context, arguments); });
    for (const std::string& report : context.diagnostics.reports())
        fmt::print(stderr, "{}\n", report);
    return context.diagnostics.failed() ? 1 : 0;
}

int run(std::string_view option, const Arguments& arguments) {
    for (const Command& command : commands)
        if (command.option == option && command.parameters.size() == arguments.size())
            return runCommand(command, arguments);
    // `--room` with one argument also ends here, because option and count must both match.
    for (const Command& command : commands) {
        const std::string form = fmt::format("{} {}", command.option, fmt::join(command.parameters, " "));
        fmt::print(stderr, "bake {:28} {}\n", form, command.purpose);
    }
    return 2;
}

int runUnlessCurrent() {
    const Stamp stamp(PALMORA_SOURCE_DIR, buildFolder);
    if (stamp.current())
        return 0;
    const int status = run("", {});
    // A failed bake leaves the stamp unrenewed, so it does not pass for a finished one.
    if (status == 0)
        stamp.renew();
    return status;
}

} // namespace
} // namespace palmora::bake

int main(int argc, char** argv) {
    using namespace palmora::bake;
    // Catches what `attempt` does not cover, such as an exception while the `Context` or the stamp
    // is built.
    try {
        return argc > 1 ? run(argv[1], {argv + 2, argv + argc}) : runUnlessCurrent();
    } catch (const ContentError& fault) {
        fmt::print(stderr, "{}: error: {}\n", fault.place.text(), fault.what());
    } catch (const std::exception& fault) {
        fmt::print(stderr, "bake: error: {}\n", fault.what());
    }
    return 1;
}
