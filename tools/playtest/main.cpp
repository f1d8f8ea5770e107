/*
 * Turns the command line into options, plays one script from a file or from standard input against
 * a new game, and returns the outcome as the exit status. Arguments that make no sense or a file
 * that cannot be read end it before a game is started.
 */
#include "playtest/script.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace palmora::playtest {

namespace {

struct Invocation {
    Options options{.log = true};
    std::string scriptFile;
};

bool readSeed(std::string_view digits, std::uint64_t& seed) {
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), seed);
    // The whole text has to be digits: 12x stops at the x and is refused, and so is a number too
    // large for 64 bits.
    return error == std::errc() && end == digits.end();
}

std::optional<Invocation> readArguments(std::span<char*> arguments) {
    Invocation invocation;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        // A seed that does not parse falls through to the last branch, since the argument still
        // begins with a dash.
        if (argument == "--seed" && hasValue && readSeed(arguments[++i], invocation.options.seed))
            continue;
        if (argument == "--save" && hasValue)
            invocation.options.saveFolder = arguments[++i];
        else if (!argument.starts_with('-') && invocation.scriptFile.empty())
            invocation.scriptFile = argument;
        else
            return std::nullopt;
    }
    return invocation;
}

Outcome run(Invocation invocation) {
    // Keeping surfaces rendered slows a run, so it is spared wherever the script can be seen to take no shot.
    std::stringstream wholeScript;
    const bool fromFile = !invocation.scriptFile.empty();
    if (fromFile) {
        const std::ifstream file(invocation.scriptFile);
        // Opening a folder as a file can succeed, so that is asked separately.
        if (!file || std::filesystem::is_directory(invocation.scriptFile)) {
            std::cerr << "cannot read " << invocation.scriptFile << '\n';
            return Outcome::BadInput;
        }
        wholeScript << file.rdbuf();
    }
    // Standard input cannot be searched ahead of the run, so it gets a camera. In a file the word
    // counts wherever it stands, even in a comment.
    invocation.options.camera = !fromFile || wholeScript.str().find("shot") != std::string::npos;
    Stage game(invocation.options);
    return runScript(game, fromFile ? wholeScript : std::cin, std::cout, std::cerr);
}

} // namespace

} // namespace palmora::playtest

int main(int argumentCount, char** arguments) {
    using namespace palmora::playtest;
    const std::optional<Invocation> invocation = readArguments({arguments + 1, arguments + argumentCount});
    if (!invocation) {
        std::cerr << "usage: playtest [--seed N] [--save DIR] [SCRIPT]\n";
        return static_cast<int>(Outcome::BadInput);
    }
    try {
        return static_cast<int>(run(*invocation));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return static_cast<int>(Outcome::Failed);
    }
}
