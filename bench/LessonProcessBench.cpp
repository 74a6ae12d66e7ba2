// "hotel-dev lesson 10" as a whole process: the game's start-up on a fresh data folder,
// the first lesson's fifteen steps over its level and the level won after the hand-back,
// as a developer or the tests wait for it. Wall time per run (UseRealTime) and cpu_ms,
// the process's user and system time.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The process's CPU seconds, or a negative number when it did not complete the lesson.
double RunOnce() {
    const char* argv[] = {HOTEL_DEV_PROGRAM, "lesson", "10", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, HOTEL_DEV_PROGRAM, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_LessonProcess(benchmark::State& state) {
    double cpu = 0;
    for (auto _ : state) {
        const double run = RunOnce();
        if (run < 0) {
            state.SkipWithError("hotel-dev lesson 10 did not complete the lesson");
            break;
        }
        cpu += run;
    }
    if (cpu > 0) state.counters["cpu_ms"] = cpu / double(state.iterations()) * 1e3;
}

}  // namespace

BENCHMARK(BM_LessonProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
