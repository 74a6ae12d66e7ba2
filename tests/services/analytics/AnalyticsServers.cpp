/*
 * Runs the servers the analytics tests talk to. One is the real server program, started as a child
 * process whose first output line gives its port; the same program is also run as a one-off
 * command against a database file. The other is an HTTP server inside the test process that
 * answers pushes from a script of statuses, with one mutex guarding the script and the recorded
 * bodies.
 */
#include "AnalyticsServers.h"

#include <httplib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include <array>
#include <cstdio>
#include <stdexcept>

extern char** environ;

namespace AnalyticsTests {

void HotelServer::Start(const std::string& dbPath) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    const std::string port0 = "0";
    std::vector<std::string> args{HOTEL_SERVER_PATH, "--db", dbPath, "--port", port0};
    std::vector<char*> argv;
    // The pointers lead into `args`, which must stay unchanged until execve.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Covers a parent that died before prctl took effect, when no signal would come.
        if (getppid() != parent) _exit(127);
        dup2(fds[1], STDOUT_FILENO);
        if (!std::getenv("HOTEL_TEST_LOG")) {
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDERR_FILENO);
        }
        execve(argv[0], argv.data(), environ);
        _exit(127);
    }
    // With the parent's write end closed, a child that exits early ends the read loop instead of
    // blocking it.
    close(fds[1]);
    std::string line;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') line += c;
    close(fds[0]);
    const auto colon = line.rfind(':');
    if (line.rfind("listening on ", 0) != 0 || colon == std::string::npos) {
        Kill();
        throw std::runtime_error("hotel-server did not start: " + line);
    }
    port = std::stoi(line.substr(colon + 1));
}

void HotelServer::Kill() {
    // Makes a second call harmless; kill with 0 or -1 would signal many processes.
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
}

HotelServer::~HotelServer() { Kill(); }

std::string AnalyticsReport(const std::string& dbPath) {
    const std::string command = std::string(HOTEL_SERVER_PATH) + " analytics --db '" + dbPath + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("popen");
    std::string out;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), int(buffer.size()), pipe)) out += buffer.data();
    pclose(pipe);
    return out;
}

int SetSupportUnread(const std::string& dbPath, const std::string& playerId, int count) {
    const std::string command = std::string(HOTEL_SERVER_PATH) + " support --db '" + dbPath + "' '" + playerId + "' " +
                                std::to_string(count) + " 2>/dev/null";
    const int status = std::system(command.c_str());
    // An exit code is returned as it is; -1 means the command did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

FaultServer::FaultServer() : http(std::make_unique<httplib::Server>()) {
    http->Post("/api/v1/push", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        bodies.push_back(request.body);
        // After Push(500), two requests get 500 and then 200.
        int status = 200;
        if (!script.empty()) {
            status = script.front();
            script.pop_front();
        }
        response.status = status;
        response.set_content("{}", "application/json");
    });
    port = http->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("the fault server cannot listen");
    // The constructor returns only once the server runs, so callers can connect at once.
    thread = std::thread([this] { http->listen_after_bind(); });
    while (!http->is_running()) std::this_thread::yield();
}

FaultServer::~FaultServer() {
    http->stop();
    thread.join();
}

void FaultServer::Push(int status) {
    std::lock_guard lock(mutex);
    script.push_back(status);
}

std::vector<std::string> FaultServer::Bodies() {
    std::lock_guard lock(mutex);
    return bodies;
}

}  // namespace AnalyticsTests
