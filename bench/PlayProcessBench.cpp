// "hotel-dev play --hotel 8 --level 69 --seed 1 --autoplay" as a whole process: its
// start (loading, the design tables, the hotel's scene), the level and its end, as a
// player of the tool waits for it. cpu_ms is the process's user and system time,
// times_realtime the level's time (the ticks it printed, 0.1 s each) over that CPU
// time; on a loaded machine the CPU time is the fairer figure of the two.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "level/runtime/game/LevelConstants.h"

extern char** environ;

namespace {

struct Run {
    double cpuSeconds = -1;  // negative when it could not run or failed
    double levelSeconds = 0;
};

Run RunOnce(const std::string& outputFile) {
    Run run;
    const char* argv[] = {HOTEL_DEV_PROGRAM, "play", "--hotel", "8", "--level", "69", "--seed", "1", "--autoplay", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, HOTEL_DEV_PROGRAM, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
    std::stringstream printed;
    printed << std::ifstream(outputFile).rdbuf();
    std::smatch ticks;
    const std::string text = printed.str();
    if (!std::regex_search(text, ticks, std::regex(", ticks (\\d+),"))) return run;
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.levelSeconds = std::stod(ticks[1]) * Model::Game::LevelConstants::tickDuration;
    return run;
}

void BM_PlayProcess(benchmark::State& state) {
    char name[] = "/tmp/hotel-play-bench-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) {
        state.SkipWithError("no temporary file for the tool's output");
        return;
    }
    close(fd);
    double cpu = 0;
    double level = 0;
    for (auto _ : state) {
        const Run run = RunOnce(name);
        if (run.cpuSeconds < 0) {
            state.SkipWithError("hotel-dev play did not run to its end");
            break;
        }
        cpu += run.cpuSeconds;
        level += run.levelSeconds;
    }
    std::remove(name);
    if (cpu <= 0) return;
    state.counters["cpu_ms"] = cpu / double(state.iterations()) * 1e3;
    state.counters["times_realtime"] = level / cpu;
}

}  // namespace

BENCHMARK(BM_PlayProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
