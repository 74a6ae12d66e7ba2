/*
 * Runs the game server as a child process and learns from the first line of its output where it
 * listens. Launch prepares the store keys, forks and returns at once; Poll then collects that line
 * bit by bit and, when it is whole, sets the address and publishes the keys. Start does both and
 * blocks until the outcome is known. Stop ends the child and clears this state, and a failed start
 * goes through it too. A positive pid means there is a child to reap, and `output` is the read end
 * of its pipe.
 */
#include "hotel/EmbeddedServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

#include "foundation/core/files/FileUtils.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/WriteQueue.h"
#include "platform/resources/Resources.h"
#include "services/purchasing/StoreKeys.h"
#include "services/purchasing/TestStore.h"

namespace HotelApp {
namespace {

// Covers the whole start, counted from Launch, however many times Poll is called.
constexpr int startTimeoutMillis = 10000;
// How long the server may take to end after SIGTERM before it is killed.
constexpr int stopTimeoutMillis = 5000;
// How long the server waits for a new settings file (written in a few milliseconds).
constexpr int keysWaitMillis = 2000;

// Follows the shell's convention: a normal exit with 3 gives 3, while death by SIGTERM (15) gives
// 143 and by SIGKILL (9) gives 137.
int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

// 32 random bytes become 64 hex digits, high half first: the byte 0xA7 gives "a7". Throws on a
// short read, so no key is made from unfilled bytes.
std::string RandomKey() {
    std::ifstream random("/dev/urandom", std::ios::binary);
    unsigned char bytes[32];
    if (!random.read(reinterpret_cast<char*>(bytes), sizeof bytes)) throw std::runtime_error("cannot make a store key");
    static constexpr char digits[] = "0123456789abcdef";
    std::string key;
    for (const unsigned char byte : bytes) {
        key += digits[byte >> 4];
        key += digits[byte & 15];
    }
    return key;
}

// The keys of the server's settings file, made first when there is none: the new file is
// written on the data folder's writer thread, owner-only from its creation.
Core::AppModule::Purchasing::StoreKeys TestStoreKeys(const std::string& path) {
    using Core::AppModule::Purchasing::StoreKeys;
    // An existing file is reused, so the keys stay the same from one run to the next.
    if (Core::Utils::FileUtils::Exists(path)) return EmbeddedServer::ReadStoreKeys(path);
    StoreKeys keys;
    keys.receiptKeys[Core::AppModule::Purchasing::TestStore::storeName] = RandomKey();
    const std::string text = keys.ToJsonText();
    // Only queues the write, so the keys are returned before the file need exist. The lambda holds
    // its own copy of the text, as it runs after this function has ended. Readers must wait:
    // ReadStoreKeys does so through the queue, the child through WaitForFile.
    Core::Utils::FileUtils::QueueWrite(path, [text] { return std::vector<uint8_t>(text.begin(), text.end()); },
                                       Platform::Files::FileAccess::ownerOnly);
    return keys;
}

// In the child before it runs the server: waits (at most 2 s) for the settings file the
// server reads, which the game's writer thread may still be writing (its last step is a
// rename: once there, it is whole). Only calls safe in a child of a threaded program.
void WaitForFile(const char* path) {
    // Steps of 2 ms, counted in milliseconds, so about 1000 tries make up the 2 seconds. It
    // returns in either case, and the server is then run even if the file has not come.
    const timespec step{0, 2'000'000};
    for (int waited = 0; ::access(path, F_OK) != 0 && waited < keysWaitMillis; waited += 2) ::nanosleep(&step, nullptr);
}

}  // namespace

EmbeddedServer::~EmbeddedServer() { Stop(); }

// Waits for a queued write to this path first, so a read right after the keys were made finds the
// file. Throws when the file cannot be opened or parsed, with the path in the message.
Core::AppModule::Purchasing::StoreKeys EmbeddedServer::ReadStoreKeys(const std::string& path) {
    Platform::Files::WriteQueue::Shared().WaitFor(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the store keys " + path);
    try {
        return Core::AppModule::Purchasing::StoreKeys::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

// If the link cannot be read, the bare name is returned. Launch does not search PATH, so that name
// then means a file in the working directory.
std::string EmbeddedServer::ProgramBesideThis() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "hotel-server";
    return (self.parent_path() / "hotel-server").string();
}

// The first folder on the search path that has the file wins. An empty result makes Launch leave
// out the --happenings option.
std::string EmbeddedServer::GameHappenings() {
    for (const auto& folder : Platform::Resources::SearchPath()) {
        const auto candidate = folder.parent_path() / "server" / "happenings.json";
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
    }
    return {};
}

void EmbeddedServer::Start(const std::string& program, const std::string& databasePath, int port,
                           const std::string& happeningsPath) {
    Launch(program, databasePath, port, happeningsPath);
    std::optional<bool> listening;
    // Tests whether there is an answer, not whether it is true: false ends the loop as well.
    // Poll's own deadline ensures that it ends.
    while (!(listening = Poll(startTimeoutMillis))) {
    }
    if (!*listening) throw std::runtime_error(startError_);
}

void EmbeddedServer::Launch(const std::string& program, const std::string& databasePath, int port,
                            const std::string& happeningsPath) {
    // A call while the server is running changes nothing, even if its arguments differ.
    if (running()) return;
    startError_.clear();
    if (::access(program.c_str(), X_OK) != 0) throw std::runtime_error("no game server program at " + program);
    std::filesystem::create_directories(std::filesystem::path(databasePath).parent_path());
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("cannot start the game server: no pipe");
    const std::string keysPath = (std::filesystem::path(databasePath).parent_path() / storeKeysFileName).string();
    // Kept in the member until Poll has seen the server listen; only then does the rest of the
    // game get them.
    keys = TestStoreKeys(keysPath);
    std::vector<std::string> args{program,  "--db",         databasePath, "--port",   std::to_string(port),
                                  "--host", "127.0.0.1",    "--store-keys", keysPath, "--for-tests"};
    if (!happeningsPath.empty()) {
        args.push_back("--happenings");
        args.push_back(happeningsPath);
    }
    // The pointers lead into the strings of `args`, so `args` must not change from here on, and
    // execv needs the closing null. All this is built before the fork: in the child of a threaded
    // program another thread's lock on the heap may stay held for good, so the child must not
    // allocate.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        throw std::runtime_error("cannot start the game server: no process");
    }
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died before the death signal was asked for, and then it would not
        // come. A changed parent id shows this, and the child quits so as not to stay behind
        // alone.
        if (::getppid() != parent) ::_exit(127);
        // The child does the waiting, so the game's own thread is not held up by the disk.
        WaitForFile(keysPath.c_str());
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    // This process has closed its copy of the write end, so when the server dies, reading here
    // gives end of file and does not hang.
    output = fds[0];
    firstLine.clear();
    startDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(startTimeoutMillis);
}

// True means listening, false means failed or not started, and no value means ask again. What has
// been read of the line stays in firstLine between calls, so a game loop can call this each frame
// with a wait of 0.
std::optional<bool> EmbeddedServer::Poll(int waitMillis) {
    if (!url_.empty()) return true;
    if (pid <= 0) return false;
    // The first line says where it listens: "listening on HOST:PORT".
    bool ended = false;
    while (firstLine.empty() || firstLine.back() != '\n') {
        // Worked out anew before each byte, so a server that sends its line slowly still runs into
        // the deadline. waitMillis limits the wait for one byte, not the whole call.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(startDeadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ended = true;
            break;
        }
        pollfd wait{output, POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(std::min<long long>(waitMillis, left.count())));
        if (ready == 0) return std::nullopt;
        char c = 0;
        // Reads one byte at a time, so nothing after the line break is taken from the pipe. A read
        // of 0 bytes means that the server closed its output, usually by exiting.
        if (ready < 0 || ::read(output, &c, 1) != 1) {
            ended = true;
            break;
        }
        firstLine += c;
    }
    const auto colon = firstLine.rfind(':');
    if (ended || firstLine.rfind("listening on ", 0) != 0 || colon == std::string::npos) {
        const std::string line = firstLine;
        // Reaps the child and closes the pipe, so a later Launch starts afresh. The reason
        // includes whatever the server did print, which is often its own error.
        Stop();
        startError_ = "the game server did not start" + (line.empty() ? std::string() : ": " + line);
        return false;
    }
    // The port comes from the server's line, not from the argument to Launch. For "listening on
    // H:8080" and a line break the size is 20 and the colon is at 14, so 20 - 14 - 2 = 4
    // characters are taken: the port without the line break.
    url_ = "http://127.0.0.1:" + firstLine.substr(colon + 1, firstLine.size() - colon - 2);
    Core::AppModule::Purchasing::StoreKeys::Set(std::move(keys));
    return true;
}

// Returns -1 when there is no child, else its exit code as ExitCode gives it. Blocks until the
// child is gone, so the destructor can take some seconds as well.
int EmbeddedServer::Stop() {
    if (pid <= 0) return -1;
    ::kill(pid, SIGTERM);
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(stopTimeoutMillis);
    pid_t ended = 0;
    // With WNOHANG, 0 means that the child is still running; any other answer ends the wait.
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Still running after the time allowed, so it is killed. SIGKILL cannot be ignored, so the
    // blocking waitpid that follows can count on an end, and no zombie is left.
    if (ended == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    // Forgetting the pid at once matters: the system may give the number to another process, which
    // a second Stop would otherwise signal.
    pid = -1;
    if (output >= 0) ::close(output);
    output = -1;
    // Poll answers true as long as an address is set, so it must be cleared along with the pid.
    url_.clear();
    return ExitCode(status);
}

}  // namespace HotelApp
