/*
 * Asks the desktop for a file on a detached thread and hands the answer to the game's feed. ask
 * tries the portal over D-Bus first and turns to zenity only when askPortal returns nothing. In
 * both helpers an empty optional means that this way could not be used, while an empty string
 * means that nothing was chosen, so a cancelled dialog does not bring up a second one. The
 * portal's choice arrives as a signal, which takeResponse reads into a PortalAnswer that askPortal
 * waits for.
 */
#include "platform/file_chooser.hpp"

#include "runtime/input.hpp"
#include "runtime/system.hpp"

#include <cstdio>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

extern char** environ;

namespace palmora::platform {

namespace {

/// The chooser's title says what the file is for.
std::string titleOf(const FileRequest& request) {
    return request.saving ? "Save as" : "Choose a file";
}

struct BusDeleter {
    void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
};
struct MessageDeleter {
    void operator()(sd_bus_message* message) const { sd_bus_message_unref(message); }
};
struct SlotDeleter {
    void operator()(sd_bus_slot* slot) const { sd_bus_slot_unref(slot); }
};

// Lives on the stack of askPortal and is filled in by takeResponse. arrived is kept apart from
// path because a cancelled dialog must end the wait too, though it leaves the path empty.
struct PortalAnswer {
    bool arrived = false;
    std::string path;
};

int takeResponse(sd_bus_message* message, void* data, sd_bus_error*) {
    auto& answer = *static_cast<PortalAnswer*>(data);
    // Set before anything is read, so that an answer that cannot be read still ends the wait.
    answer.arrived = true;
    std::uint32_t response = 2;
    if (sd_bus_message_read(message, "u", &response) < 0 || response != 0)
        return 0; // cancelled or failed: nothing chosen
    if (sd_bus_message_enter_container(message, 'a', "{sv}") < 0)
        return 0;
    // The results are a dictionary of names and variants. Each entry that is entered has to be
    // left again, and a value of no interest skipped, or the next read would start in the wrong
    // place.
    while (sd_bus_message_enter_container(message, 'e', "sv") > 0) {
        const char* key = nullptr;
        sd_bus_message_read(message, "s", &key);
        if (key && std::string_view(key) == "uris" && sd_bus_message_enter_container(message, 'v', "as") > 0) {
            if (sd_bus_message_enter_container(message, 'a', "s") > 0) {
                const char* uri = nullptr;
                if (sd_bus_message_read(message, "s", &uri) > 0 && uri)
                    answer.path = pathOfFileUri(uri);
                sd_bus_message_exit_container(message);
            }
            sd_bus_message_exit_container(message);
        } else {
            sd_bus_message_skip(message, "v");
        }
        sd_bus_message_exit_container(message);
    }
    return 0;
}

/// Nothing if there is no portal to ask; else what the player chose through it.
std::optional<std::string> askPortal(const FileRequest& request) {
    sd_bus* opened = nullptr;
    if (sd_bus_open_user(&opened) < 0)
        return std::nullopt;
    const std::unique_ptr<sd_bus, BusDeleter> bus(opened);
    const char* unique = nullptr;
    if (sd_bus_get_unique_name(bus.get(), &unique) < 0 || !unique)
        return std::nullopt;
    // The portal answers on a path made from our name and a token of ours; listen there before asking.
    std::string sender = unique + 1;
    // A unique name such as ":1.42" has lost its colon above and becomes "1_42" here, the form
    // that the portal puts in the path of a request.
    for (char& c : sender)
        if (c == '.')
            c = '_';
    const std::string token = fmt::format("kestrune{}", getpid());
    const std::string path = fmt::format("/org/freedesktop/portal/desktop/request/{}/{}", sender, token);
    PortalAnswer answer;
    sd_bus_slot* listening = nullptr;
    if (sd_bus_match_signal(bus.get(), &listening, "org.freedesktop.portal.Desktop", path.c_str(),
                            "org.freedesktop.portal.Request", "Response", takeResponse, &answer) < 0)
        return std::nullopt;
    // Declared after the bus and the answer, so it is destroyed before them, and the handler is
    // gone by the time the answer is.
    const std::unique_ptr<sd_bus_slot, SlotDeleter> slot(listening);

    sd_bus_message* made = nullptr;
    if (sd_bus_message_new_method_call(bus.get(), &made, "org.freedesktop.portal.Desktop",
                                       "/org/freedesktop/portal/desktop", "org.freedesktop.portal.FileChooser",
                                       request.saving ? "SaveFile" : "OpenFile") < 0)
        return std::nullopt;
    const std::unique_ptr<sd_bus_message, MessageDeleter> call(made);
    // In order: the parent window, the title, then the options, of which the filter nests five deep.
    sd_bus_message* m = call.get();
    // Each step runs only if those before it succeeded, so a single check at the end covers the
    // whole message.
    bool built = sd_bus_message_append(m, "ss", "", titleOf(request).c_str()) >= 0;
    built = built && sd_bus_message_open_container(m, 'a', "{sv}") >= 0;
    built = built && sd_bus_message_append(m, "{sv}", "handle_token", "s", token.c_str()) >= 0;
    built = built && sd_bus_message_append(m, "{sv}", "modal", "b", 1) >= 0;
    if (request.saving && !request.proposed.empty())
        built = built && sd_bus_message_append(m, "{sv}", "current_name", "s", request.proposed.c_str()) >= 0;
    built = built && sd_bus_message_open_container(m, 'e', "sv") >= 0;
    built = built && sd_bus_message_append(m, "s", "filters") >= 0;
    built = built && sd_bus_message_open_container(m, 'v', "a(sa(us))") >= 0;
    built = built && sd_bus_message_open_container(m, 'a', "(sa(us))") >= 0;
    built = built && sd_bus_message_open_container(m, 'r', "sa(us)") >= 0;
    built = built && sd_bus_message_append(m, "s", request.label.c_str()) >= 0;
    // The 1 is the number of pairs in the array, and the 0 marks the pattern as a glob rather than
    // a MIME type.
    built = built && sd_bus_message_append(m, "a(us)", 1, 0u, request.pattern.c_str()) >= 0;
    // Closes from the inside out: the struct, the array of filters, the variant, the dictionary
    // entry and the array of options.
    for (int depth = 0; depth < 5 && built; ++depth)
        built = sd_bus_message_close_container(m) >= 0;
    if (!built)
        return std::nullopt;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    // The reply says only that the request was taken; the choice follows in the signal. If the
    // call fails, zenity gets its turn.
    const int called = sd_bus_call(bus.get(), call.get(), 0, &error, &reply);
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    if (called < 0)
        return std::nullopt;
    // sd_bus_process returns 0 when it has nothing left to do, and only then does the thread
    // sleep, without a time limit, as the player may take as long as they like. The dialog may be
    // open by now, so a failure here gives an empty string rather than a second chooser.
    while (!answer.arrived) {
        const int processed = sd_bus_process(bus.get(), nullptr);
        if (processed < 0)
            return std::string();
        if (processed == 0 && sd_bus_wait(bus.get(), UINT64_MAX) < 0)
            return std::string();
    }
    return answer.path;
}

/// Nothing if zenity cannot be started; else what the player chose in it.
std::optional<std::string> askZenity(const FileRequest& request) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // zenity prints the chosen path, so its standard output becomes the write end of the pipe.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::string titleArgument = fmt::format("--title={}", titleOf(request));
    std::string filter = fmt::format("--file-filter={} | {}", request.label, request.pattern);
    std::string proposed = fmt::format("--filename={}", request.proposed);
    // These pointers lead into the strings above, which must therefore stay alive and unchanged
    // until the spawn is done.
    std::vector<char*> arguments = {const_cast<char*>("zenity"), const_cast<char*>("--file-selection"),
                                    titleArgument.data(), filter.data()};
    if (request.saving) {
        arguments.push_back(const_cast<char*>("--save"));
        arguments.push_back(const_cast<char*>("--confirm-overwrite"));
        arguments.push_back(proposed.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "zenity", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        return std::nullopt;
    }
    std::string chosen;
    char buffer[4096];
    // The output ends only when no write end is open any more, which is why the parent closed its
    // own above; otherwise this loop would wait forever.
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        chosen.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A program that cannot be run may show up as a child that exits with 127 instead of as an
    // error from posix_spawnp.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127)
        return std::nullopt; // no zenity after all
    if (WEXITSTATUS(status) != 0)
        return std::string();
    // zenity ends its output with a line break that is not part of the path.
    while (!chosen.empty() && (chosen.back() == '\n' || chosen.back() == '\r'))
        chosen.pop_back();
    return chosen;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string pathOfFileUri(std::string_view uri) {
    constexpr std::string_view scheme = "file://";
    if (!uri.starts_with(scheme))
        return {};
    uri.remove_prefix(scheme.size());
    if (!uri.starts_with('/')) { // "file://host/path": only this machine's files will do
        if (!uri.starts_with("localhost/"))
            return {};
        // Only the host name goes, since the slash after it begins the path: "localhost/tmp/a"
        // becomes "/tmp/a".
        uri.remove_prefix(std::string_view("localhost").size());
    }
    std::string path;
    for (std::size_t i = 0; i < uri.size(); ++i) {
        // "%20" gives 2 * 16 + 0 = 32, a space. A percent sign without two hex digits after it is
        // kept as it stands.
        if (uri[i] == '%' && i + 2 < uri.size() && hexDigit(uri[i + 1]) >= 0 && hexDigit(uri[i + 2]) >= 0) {
            const char decoded = static_cast<char>(hexDigit(uri[i + 1]) * 16 + hexDigit(uri[i + 2]));
            // C functions would take a zero byte for the end of the path and open another file, so
            // the whole address is refused.
            if (decoded == '\0')
                return {};
            path += decoded;
            i += 2;
        } else {
            path += uri[i];
        }
    }
    return path;
}

FileChooser::~FileChooser() = default;

void FileChooser::ask(const FileRequest& request) {
    // exchange tests and sets the flag in one step, so two calls cannot both get through. The
    // thread clears it once the answer has been fed.
    if (busy_->exchange(true))
        return;
    // Detached: a chooser left open must not keep the game from closing.
    std::thread([busy = busy_, request] {
        std::optional<std::string> chosen = askPortal(request);
        if (!chosen)
            chosen = askZenity(request);
        // An empty choice is fed as well, so the game hears of a cancelled dialog.
        if (chosen) {
            feed::pickedFile(*chosen);
        } else {
            debugLog("there is no file chooser: neither the desktop portal nor zenity answers");
            feed::noFileChooser();
        }
        *busy = false;
    }).detach();
}

} // namespace palmora::platform
