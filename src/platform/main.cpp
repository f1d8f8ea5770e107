/*
 * Starts the game on the desktop and runs its loop until the window is closed or the game ends. In
 * each turn poll feeds the input, runFrame produces one frame, and its sound, picture and requests
 * are carried out before the wait for the next. main turns an exception from run into a message
 * and a failing status, and shuts the game and SDL down in either case.
 */
#include "frame/game.hpp"
#include "platform/devices.hpp"
#include "platform/file_chooser.hpp"
#include "platform/heap.hpp"
#include "platform/mixer.hpp"
#include "platform/pacer.hpp"
#include "platform/renderer.hpp"
#include "platform/sdl.hpp"
#include "runtime/files.hpp"
#include "runtime/room.hpp"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

namespace palmora::platform {

namespace {

using LogFile = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;
// Kept outside run, so that the log function given to startGame still finds the file open during
// stopGame.
LogFile logFile;

// Takes over a text that SDL allocated and copies it before it is freed; null becomes an empty
// string.
std::string takeSdlText(char* text) {
    const Owner<char, SDL_free> owned(text);
    return owned ? owned.get() : "";
}

/// Beside the program in a build folder, or under share/ once installed.
std::string findDataFolder() {
    const std::string base = takeSdlText(SDL_GetBasePath());
    const std::string installed = base + "../share/kestrune-palmora";
    std::error_code error;
    return std::filesystem::is_directory(installed, error) ? installed : base + "data";
}

/// While the player aims, a click that slipped off the window would give the keyboard to another program in mid-fight.
void lendPointerToGame(SDL_Window* window, bool lent) {
    SDL_ShowCursor(lent ? SDL_DISABLE : SDL_ENABLE);
    SDL_SetWindowMouseGrab(window, lent ? SDL_TRUE : SDL_FALSE);
}

void run() {
    Heap heap;
    const std::string dataFolder = findDataFolder();
    const std::string saveFolder = takeSdlText(SDL_GetPrefPath("", "kestrune-palmora"));
    if (!saveFolder.empty())
        logFile.reset(createFreshFile(saveFolder + "debug.log"));
    const auto log = [](std::string_view text) {
        if (logFile) {
            // Flushed after each line, so that the last lines are in the file even if the program
            // crashes.
            std::fwrite(text.data(), 1, text.size(), logFile.get());
            std::fputc('\n', logFile.get());
            std::fflush(logFile.get());
        }
    };
    startGame(gameDescription(), {dataFolder, saveFolder, std::random_device()(), log});

    Renderer renderer(Renderer::Display::Window, dataFolder);
    Mixer mixer(dataFolder);
    Devices devices;
    FileChooser chooser;
    Pacer pacer(Pacer::Clock::now());
    while (devices.poll() && !hasGameEnded()) {
        setWindowSize(roundToInt(renderer.size().x), roundToInt(renderer.size().y));
        const FrameOutput& frame = runFrame();
        // The sound of a frame that stalls comes in two parts: this one plays before the wait, the
        // other after it.
        mixer.play(frame.soundAheadOfStall());
        renderer.play(frame.picture);
        renderer.present();
        lendPointerToGame(renderer.window(), frame.pointerHidden);
        heap.trimOncePer(currentRoom());
        for (const FileRequest& request : frame.fileRequests)
            chooser.ask(request);
        for (const std::string& url : frame.webPages)
            if (SDL_OpenURL(url.c_str()) != 0)
                showMessage("Cannot open " + url);
        if (!devices.waitUntil(pacer.next(Pacer::Clock::now(), frame.stallMilliseconds)))
            break;
        mixer.play(frame.soundAfterStall());
    }
}

} // namespace

} // namespace palmora::platform

int main() {
    int status = EXIT_SUCCESS;
    try {
        palmora::platform::run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Kestrune Palmora cannot run: %s\n", error.what());
        status = EXIT_FAILURE;
    }
    // The renderer, the mixer and the devices were destroyed as run was left, whether by return or
    // by exception, so they are gone before SDL shuts down.
    palmora::stopGame();
    SDL_Quit();
    return status;
}
