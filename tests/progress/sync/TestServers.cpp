/*
 * Gives the sync tests their servers: hotel-server child processes, a port that is held without
 * listening, and an in-process HTTP server driven by a script. ServerProcess starts its child
 * through Spawn, learns the port from the child's first output line, and reaps it in Kill, Stop or
 * WaitForExit. ScriptedServer has one accepting thread that gives each connection its own worker,
 * which reads one request, records it, plays one step and closes. A mutex guards the script, the
 * recorded requests and the forward address, which callers and workers share.
 */
#include "TestServers.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include <chrono>
#include <cstdio>
#include <stdexcept>

extern char** environ;

namespace SyncTests {
namespace {

// The child dies with the test process, so a crashed test leaves no server behind.
pid_t Spawn(const std::vector<std::string>& args, int stdoutFd, const std::vector<std::string>& extraEnvironment = {}) {
    // Both pointer arrays are built before the fork: the child of a multi-threaded process may
    // make only async-signal-safe calls until it execs, and allocating is not one. They borrow the
    // strings of `args` and `extraEnvironment`.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    for (const auto& e : extraEnvironment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start " + args[0]);
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died between fork and prctl, and then the death signal would never
        // come.
        if (getppid() != parent) _exit(127);
        if (stdoutFd >= 0) dup2(stdoutFd, STDOUT_FILENO);
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve fails; _exit skips the exit handlers and stdio buffers copied
        // from the test process.
        _exit(127);
    }
    return pid;
}

// Blocks until the child ends, and reaps it. A death by signal gives 128 plus its number, so
// SIGKILL (9) gives 137.
int WaitExit(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL makes a write to a
        // client that has gone an error instead of a SIGPIPE, which would end the test process.
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += size_t(n);
    }
    return true;
}

std::string Response(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " Scripted\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

void ServerProcess::Start(const std::string& dbPath, int port, const std::string& killAt,
                          const std::vector<std::string>& options) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> environment;
    if (!killAt.empty()) environment.push_back("HOTEL_SERVER_KILL_AT=" + killAt);
    std::vector<std::string> args{HOTEL_SERVER_PATH, "--db", dbPath, "--port", std::to_string(port)};
    args.insert(args.end(), options.begin(), options.end());
    pid = Spawn(args, pipeFds[1], environment);
    // The parent's copy of the write end has to go, or the read below would never see end of file
    // when the child dies without printing a line.
    close(pipeFds[1]);
    std::string line;
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') line += c;
    close(pipeFds[0]);
    const auto colon = line.rfind(':');
    // rfind at position 0 tests the prefix alone. The port follows the last colon, so a line
    // ending in ":41234" gives 41234 whatever colons come before.
    if (line.rfind("listening on ", 0) != 0 || colon == std::string::npos) {
        Kill();
        throw std::runtime_error("hotel-server did not start: " + line);
    }
    port_ = std::stoi(line.substr(colon + 1));
}

void ServerProcess::Kill() {
    // Besides making a second call harmless, this keeps -1 away from kill, which would signal
    // every process the user may signal.
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    WaitExit(pid);
    pid = -1;
}

int ServerProcess::Stop() {
    if (pid <= 0) return -1;
    kill(pid, SIGTERM);
    const int code = WaitExit(pid);
    pid = -1;
    return code;
}

int ServerProcess::WaitForExit(double seconds) {
    if (pid <= 0) return -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        // Still running: `pid` is kept, so a later Kill or the destructor can end the child.
        if (std::chrono::steady_clock::now() > end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

ServerProcess::~ServerProcess() { Kill(); }

RefusingPort::RefusingPort() {
    socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind a refusing port");
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() { close(socket); }

int QueueOrder(const std::string& dbPath, const std::string& playerId, const std::string& kind, const std::string& data) {
    const int devNull = open("/dev/null", O_WRONLY);
    const pid_t pid = Spawn({HOTEL_SERVER_PATH, "order", "--db", dbPath, playerId, kind, data}, devNull);
    close(devNull);
    return WaitExit(pid);
}

ScriptedServer::ScriptedServer(std::string forwardTo) : forwardUrl(std::move(forwardTo)) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 64) != 0)
        throw std::runtime_error("scripted server cannot listen");
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor = std::thread([this] { Loop(); });
}

ScriptedServer::~ScriptedServer() {
    // Set before the shutdown, so that Loop sees it when its accept fails. The acceptor is joined
    // before the workers because it alone adds to `workers`; after that the list no longer
    // changes.
    stopping = true;
    shutdown(listener, SHUT_RDWR);
    close(listener);
    acceptor.join();
    for (auto& worker : workers) worker.join();
}

void ScriptedServer::Push(ScriptStep step) {
    std::lock_guard lock(mutex);
    script.push_back(std::move(step));
}

void ScriptedServer::ForwardTo(std::string url) {
    std::lock_guard lock(mutex);
    forwardUrl = std::move(url);
}

std::vector<SeenRequest> ScriptedServer::Seen() {
    std::lock_guard lock(mutex);
    return seen;
}

void ScriptedServer::Loop() {
    while (!stopping) {
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0) {
            if (stopping) return;
            continue;
        }
        workers.emplace_back([this, client] { Serve(client); });
    }
}

void ScriptedServer::Serve(int client) {
    std::string data;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    size_t contentLength = 0;
    while (true) {
        // The request is whole once the head, the 4 bytes that end it and the body are in: a
        // 60-byte head with a content-length of 10 needs 74 bytes. Without that header the body
        // counts as empty.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) {
            close(client);
            return;
        }
        data.append(buffer, size_t(n));
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            std::string headers = data.substr(0, headerEnd);
            for (auto& ch : headers) ch = char(std::tolower(static_cast<unsigned char>(ch)));
            const auto at = headers.find("content-length:");
            if (at != std::string::npos) contentLength = std::stoul(headers.substr(at + 15));
        }
    }
    SeenRequest request;
    const auto firstSpace = data.find(' ');
    const auto secondSpace = data.find(' ', firstSpace + 1);
    request.method = data.substr(0, firstSpace);
    request.target = data.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    request.body = data.substr(headerEnd + 4, contentLength);
    ScriptStep step;
    std::string forward;
    {
        std::lock_guard lock(mutex);
        // Recorded before any answer, so a client that has its reply finds its request in Seen.
        // With an empty script the step keeps its default kind, forward.
        seen.push_back(request);
        if (!script.empty()) {
            step = script.front();
            script.pop_front();
        }
        forward = forwardUrl;
    }
    // Runs outside the lock, so a slow upstream does not hold up Push, Seen or other workers.
    // Without an address it answers 200 and "{}"; without a result from upstream it returns an
    // empty string, and the client gets no bytes before the close.
    auto forwarded = [&]() -> std::string {
        if (forward.empty()) return Response(200, "{}");
        httplib::Client upstream(forward);
        upstream.set_read_timeout(10, 0);
        auto result = upstream.Post(request.target, request.body, "application/json");
        if (!result) return {};
        return Response(result->status, result->body);
    };
    switch (step.kind) {
        case ScriptStep::reply: SendAll(client, Response(step.status, step.body)); break;
        case ScriptStep::forward: SendAll(client, forwarded()); break;
        case ScriptStep::forwardAndDrop: (void)forwarded(); break;
        case ScriptStep::drop: break;
        case ScriptStep::hang:
            // Holds the client for about 4 s at most (400 times 10 ms), less when the destructor
            // sets `stopping`.
            for (int i = 0; i < 400 && !stopping; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                char probe;
                if (recv(client, &probe, 1, MSG_DONTWAIT) == 0) break;  // the client gave up
            }
            break;
        case ScriptStep::garbage: SendAll(client, step.body.empty() ? std::string("\x13\x37 not http at all\r\n\r\n") : step.body); break;
        case ScriptStep::dribble: {
            const std::string full = Response(step.status, step.body);
            for (size_t i = 0; i < full.size() && !stopping; ++i) {
                if (!SendAll(client, full.substr(i, 1))) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(step.intervalMs));
            }
            break;
        }
        case ScriptStep::truncated: {
            const std::string full = forwarded();
            // Cuts 40 bytes, or half of a reply shorter than 80, while Content-Length still
            // promises the whole body. With status 200 and a 300-byte body the reply has 397
            // bytes; 357 go out, 260 of them body.
            SendAll(client, full.substr(0, full.size() - std::min<size_t>(full.size() / 2, 40)));
            break;
        }
    }
    shutdown(client, SHUT_RDWR);
    close(client);
}

}  // namespace SyncTests
