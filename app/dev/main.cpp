#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "dev/DevCommand.h"
#include "platform/Log.h"
#include "platform/time/FrameLoop.h"

namespace Dev {

static std::vector<DevCommand>& Registry() {
    static std::vector<DevCommand> commands;
    return commands;
}

DevCommand::Registrar::Registrar(DevCommand command) { Registry().push_back(std::move(command)); }

const std::vector<DevCommand>& AllCommands() {
    auto& commands = Registry();
    std::sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.name < b.name; });
    return commands;
}

bool WantsHelp(const Args& args) {
    return std::any_of(args.begin(), args.end(), [](auto& a) { return a == "--help" || a == "-h"; });
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "hotel-dev: %s\n", message.c_str());
    return 2;
}

}  // namespace Dev

#ifndef HOTEL_DEV_WINDOW
// The commands that draw in a window live in hotel-dev-window beside this program,
// which hotel-dev runs in its own place for them, with the same arguments.
static constexpr std::array<const char*, 3> windowCommands{"render", "ui", "wardrobe"};

static std::filesystem::path WindowProgram() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::path() : self.parent_path()) / "hotel-dev-window";
}

static bool IsWindowCommand(const std::string& name) {
    return std::any_of(windowCommands.begin(), windowCommands.end(), [&](const char* c) { return name == c; });
}

// Returns only when the window program cannot be started.
static int RunWindowCommand(char** argv) {
    const std::string program = WindowProgram().string();
    argv[0] = const_cast<char*>(program.c_str());
    execv(program.c_str(), argv);
    std::fprintf(stderr, "hotel-dev: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    return 1;
}
#endif

static void PrintUsage() {
    std::printf("usage: hotel-dev COMMAND [ARGS...]   (hotel-dev COMMAND --help for its arguments)\n\ncommands:\n");
    for (auto& c : Dev::AllCommands())
        std::printf("  %-10s %.*s\n", std::string(c.name).c_str(), int(c.summary.size()), c.summary.data());
#ifndef HOTEL_DEV_WINDOW
    std::printf("\ndrawn in a window, by hotel-dev-window (hotel-dev-window --help lists them):\n ");
    for (const char* name : windowCommands) std::printf(" %s", name);
    std::printf("\n");
#endif
}

int main(int argc, char** argv) {
    Dev::Args args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintUsage();
        return args.empty() ? 2 : 0;
    }
#ifndef HOTEL_DEV_WINDOW
    if (IsWindowCommand(args[0])) return RunWindowCommand(argv);
    // A lesson whose bubbles are kept as pictures is drawn in the window.
    if (args[0] == "lesson" && std::getenv("HOTEL_LESSON_PICTURES")) return RunWindowCommand(argv);
#endif
    // The tool's own output is what it prints; the engine log goes to stderr only on request.
    Platform::SetConsoleLogEnabled(std::getenv("HOTEL_DEV_LOG") != nullptr);
    for (auto& c : Dev::AllCommands()) {
        if (c.name != args[0]) continue;
        Dev::Args rest(args.begin() + 1, args.end());
        if (Dev::WantsHelp(rest)) {
            std::printf("%.*s%s\n", int(c.help.size()), c.help.data(), c.moreHelp ? c.moreHelp().c_str() : "");
            return 0;
        }
        int code = 1;
        try {
            code = c.run(rest);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "hotel-dev %s: %s\n", std::string(c.name).c_str(), e.what());
        }
        // Routines of the scenes a command built (a hotel's passing cars) wait for frames
        // that no longer come: end them, so nothing is left suspended at exit.
        Platform::FrameLoop::Reset();
        return code;
    }
    return Dev::UsageError("unknown command '" + args[0] + "' (hotel-dev --help lists them)");
}
