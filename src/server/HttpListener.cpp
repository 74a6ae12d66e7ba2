/*
 * Puts an HTTP server around GameServer in which clients slow to send do not occupy workers. The
 * library's accept loop hands each socket to the Receiver, which collects the request without
 * blocking; once it is whole, a pool thread runs the library's parser on the bytes in memory,
 * calls the matching handler and writes the reply. The socket belongs to one stage at a time, and
 * the stage that ends its journey closes it. Handlers are registered first, then comes Bind, then
 * Run, which blocks until stopped and then drains.
 */
#include "server/HttpListener.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <malloc.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

#include "progress/sync/SyncRecords.h"
#include "server/GameServer.h"

namespace Server {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A deadline already passed gives 0, which makes poll return at once; the upper bound keeps the
// value within int.
int MillisLeft(SteadyClock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return int(std::clamp<long long>(left, 0, 60'000));
}

void CloseConnection(int socket) {
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

void Address(int socket, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int rc = peer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                        : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (rc != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

// A request already received whole: read from memory, the reply written to the
// socket until the deadline.
class ReceivedRequest final : public httplib::Stream {
public:
    ReceivedRequest(int socket, std::string data, SteadyClock::time_point deadline)
        : fd(socket), data(std::move(data)), deadline(deadline) {}

    bool is_readable() const override { return position < data.size(); }
    bool is_writable() const override { return Wait(POLLOUT); }
    ssize_t read(char* ptr, size_t size) override {
        const size_t n = std::min(size, data.size() - position);
        std::memcpy(ptr, data.data() + position, n);
        position += n;
        return ssize_t(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        // Sent at once while the socket takes it; waited for (until the deadline) when it is full.
        size_t sent = 0;
        while (sent < size) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
            // SIGPIPE would by default end the process.
            const ssize_t n = ::send(fd, ptr + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0) {
                if (errno == EINTR) continue;
                if ((errno == EAGAIN || errno == EWOULDBLOCK) && Wait(POLLOUT)) continue;
                return -1;
            }
            sent += size_t(n);
        }
        return ssize_t(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(fd, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(fd, false, ip, port); }
    socket_t socket() const override { return fd; }

private:
    bool Wait(short events) const {
        pollfd one{fd, events, 0};
        return ::poll(&one, 1, MillisLeft(deadline)) == 1 && (one.revents & events) != 0;
    }

    int fd;
    std::string data;
    size_t position = 0;
    SteadyClock::time_point deadline;
};

// The library's connection handling with the request read beforehand.
class Listener final : public httplib::Server {
public:
    using Accepted = std::function<void(int socket)>;
    Accepted onAccepted;

    void Serve(int socket, std::string data, SteadyClock::time_point deadline) {
        // A request that came in just in time still gets a moment to take its reply.
        ReceivedRequest stream(socket, std::move(data), std::max(deadline, SteadyClock::now() + std::chrono::seconds(1)));
        bool closed = false;
        // The second argument tells the library to close after this reply, so a connection carries
        // one request.
        process_request(stream, true, closed, nullptr);
        CloseConnection(socket);
    }

private:
    // Runs on the accepting thread (the task queue runs it at once).
    bool process_and_close_socket(socket_t socket) override {
        // The socket is not closed here, despite the inherited name: it now belongs to whoever
        // onAccepted gives it to.
        onAccepted(socket);
        return true;
    }
};

// Lets the accept loop run its task inline, which starts no library workers. That task must not
// block, since no connection is accepted meanwhile; Receiver::Add keeps to this with a
// non-blocking read.
class RunAtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for most negative values, hence the cast. One byte stays one byte, so a
    // position found in the lowered text also holds in the original.
    for (auto& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// One thread that reads every connection's request until it is whole (then hands
// it on) or its deadline passes (then closes it).
class Receiver {
public:
    using Received = std::function<void(int socket, std::string data, SteadyClock::time_point deadline)>;

    Receiver(std::chrono::milliseconds deadline, Received received) : deadline(deadline), received(std::move(received)) {
        // The pipe lets another thread end the poll in Loop early, for a new connection or for a
        // stop.
        if (::pipe(wake) != 0) throw std::runtime_error("cannot make the receiver's pipe");
        thread = std::thread([this] { Loop(); });
    }
    ~Receiver() { Stop(); }

    // Runs on the accepting thread. A request is mostly whole by the time its
    // connection is taken: it goes to a worker at once, without waiting for the
    // receiving thread to be woken and to poll.
    void Add(int socket) {
        Pending first{socket, SteadyClock::now() + deadline, {}, {}};
        char buffer[16 * 1024];
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            CloseConnection(socket);
            return;
        }
        if (n > 0) {
            first.data.append(buffer, size_t(n));
            if (Whole(first)) {
                received(socket, std::move(first.data), first.deadline);
                return;
            }
        }
        {
            std::lock_guard lock(mutex);
            // Checked under the same mutex that Stop sets it with: a socket is either closed here
            // or left in incoming, where Loop or Stop finds it.
            if (stopping) {
                CloseConnection(socket);
                return;
            }
            incoming.push_back(std::move(first));
        }
        Wake();
    }

    void Stop() {
        {
            std::lock_guard lock(mutex);
            if (stopping) return;
            stopping = true;
        }
        Wake();
        thread.join();
        for (const Pending& p : incoming) CloseConnection(p.socket);
        incoming.clear();
        ::close(wake[0]);
        ::close(wake[1]);
    }

private:
    struct Pending {
        int socket;
        SteadyClock::time_point deadline;
        std::string address;  // the peer's
        std::string data;
        bool continued = false;  // the "100 Continue" is sent
    };

    static std::string PeerAddress(int socket) {
        std::string ip;
        int port = 0;
        Address(socket, true, ip, port);
        return ip;
    }

    void Wake() {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(wake[1], &byte, 1);
    }

    // Whether the request is whole (or so long that the handler will refuse it).
    static bool Whole(Pending& pending) {
        const auto headerEnd = pending.data.find("\r\n\r\n");
        if (headerEnd == std::string::npos) return pending.data.size() > CPPHTTPLIB_HEADER_MAX_LENGTH * 4;
        // The + 2 keeps the line break after the last header, so the searches below match a header
        // in any place, including the last.
        const std::string headers = Lower(std::string_view(pending.data).substr(0, headerEnd + 2));
        if (!pending.continued) {
            // A client waiting for leave to send its body is given it here; the
            // handler must not give it again.
            const auto expect = headers.find("\r\nexpect: 100-continue\r\n");
            if (expect != std::string::npos) {
                const std::string go = "HTTP/1.1 100 Continue\r\n\r\n";
                ::send(pending.socket, go.data(), go.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                // Erasing from expect + 2 leaves the line break before the header in place. The
                // offsets have moved, so the test starts over; continued keeps it from coming back
                // here.
                pending.data.erase(expect + 2, std::strlen("expect: 100-continue\r\n"));
                pending.continued = true;
                return Whole(pending);
            }
        }
        const size_t bodyStart = headerEnd + 4;
        // A chunked body announces no total length, so its end is looked for: the zero chunk,
        // either first in an empty body or after a line break.
        if (headers.find("\r\ntransfer-encoding:") != std::string::npos) {
            const std::string_view body = std::string_view(pending.data).substr(bodyStart);
            return body.size() > HttpListener::maxRequestBytes || body.starts_with("0\r\n\r\n") ||
                   body.find("\r\n0\r\n\r\n") != std::string_view::npos;
        }
        const auto at = headers.find("\r\ncontent-length:");
        if (at == std::string::npos) return true;
        size_t length = 0;
        try {
            // 17 is the length of the searched text with its line break. A value that is no number
            // ends the wait, and "-1" wraps to a huge one that the limit below catches.
            length = std::stoull(headers.substr(at + 17));
        } catch (const std::exception&) {
            return true;
        }
        if (length > HttpListener::maxRequestBytes) return true;
        // Only a length within the limit gets here, so the reservation is bounded. With the header
        // end at 100 the body starts at 104, and a length of 50 makes the request whole at 154
        // bytes.
        pending.data.reserve(bodyStart + length);
        return pending.data.size() - bodyStart >= length;
    }

    // Each round takes new connections, polls up to the nearest deadline, reads once from each
    // ready socket and then hands on, closes or keeps each entry. The collections are local to
    // this thread and need no lock. held must equal the sum of the data sizes in pending, and
    // byAddress the number of pending entries of each peer, so whatever takes an entry out during
    // a round must adjust both.
    void Loop() {
        std::vector<Pending> pending;
        std::vector<pollfd> fds;
        size_t held = 0;  // the bytes of all pending requests
        std::map<std::string, size_t> byAddress;  // pending requests of each peer address
        const auto leave = [&byAddress](const Pending& p) {
            // An address whose count drops to zero is erased, so the map does not keep peers that
            // have nothing pending.
            if (const auto found = byAddress.find(p.address); found != byAddress.end() && --found->second == 0)
                byAddress.erase(found);
        };
        for (;;) {
            std::vector<Pending> arrived;
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                arrived.swap(incoming);
            }
            for (Pending& p : arrived) {
                p.address = PeerAddress(p.socket);
                // operator[] creates the entry with 0; when the connection is refused that fresh
                // entry has to go again, or refused addresses would pile up.
                size_t& fromAddress = byAddress[p.address];
                if (pending.size() >= HttpListener::maxReceiving || fromAddress >= HttpListener::maxReceivingPerAddress ||
                    held + p.data.size() > HttpListener::maxReceivingBytes) {
                    if (fromAddress == 0) byAddress.erase(p.address);
                    CloseConnection(p.socket);
                    continue;
                }
                ++fromAddress;
                held += p.data.size();
                pending.push_back(std::move(p));
            }
            // Slot 0 is the wake pipe, so pending[i] is watched in fds[i + 1]; the two lists must
            // stay in step until the reads below are done.
            fds.assign(1, pollfd{wake[0], POLLIN, 0});
            int timeout = 60'000;
            for (const Pending& p : pending) {
                fds.push_back(pollfd{p.socket, POLLIN, 0});
                timeout = std::min(timeout, MillisLeft(p.deadline));
            }
            ::poll(fds.data(), fds.size(), timeout);
            if (fds[0].revents & POLLIN) {
                char drain[64];
                [[maybe_unused]] const ssize_t n = ::read(wake[0], drain, sizeof drain);
            }
            const auto now = SteadyClock::now();
            std::vector<Pending> still;
            still.reserve(pending.size());
            for (size_t i = 0; i < pending.size(); ++i) {
                Pending& p = pending[i];
                bool closed = false;
                if (fds[i + 1].revents & (POLLIN | POLLHUP | POLLERR)) {
                    char buffer[64 * 1024];
                    const ssize_t n = ::recv(p.socket, buffer, sizeof buffer, MSG_DONTWAIT);
                    if (n > 0 && held + size_t(n) > HttpListener::maxReceivingBytes) {
                        closed = true;
                    } else if (n > 0) {
                        const size_t before = p.data.size();
                        p.data.append(buffer, size_t(n));
                        const bool whole = Whole(p);  // may drop a header line
                        // Whole may have erased the 22-byte expect line: 100 bytes received on top
                        // of 300 then raise held by 78.
                        held = held + p.data.size() - before;
                        if (whole) {
                            held -= p.data.size();
                            leave(p);
                            received(p.socket, std::move(p.data), p.deadline);
                            // The socket now belongs to the worker, so the entry must not reach
                            // still or the deadline check.
                            continue;
                        }
                    } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                        closed = true;
                    }
                }
                // Reached also by sockets that had nothing to read, which is how idle ones expire.
                // A request completed in this round has already been handed on, even past its
                // deadline.
                if (closed || now >= p.deadline) {
                    held -= p.data.size();
                    leave(p);
                    CloseConnection(p.socket);
                    continue;
                }
                still.push_back(std::move(p));
            }
            pending.swap(still);
        }
        for (const Pending& p : pending) CloseConnection(p.socket);
    }

    const std::chrono::milliseconds deadline;
    const Received received;
    int wake[2] = {-1, -1};
    std::mutex mutex;
    std::vector<Pending> incoming;  // taken, their first bytes read
    bool stopping = false;
    std::thread thread;
};

}  // namespace

// Member order matters: the receiver starts its thread while being built and its callback uses
// pool and http, so both must be declared before it, which also destroys them after it.
struct HttpListener::Impl {
    explicit Impl(std::chrono::milliseconds deadline)
        : receiver(deadline, [this](int socket, std::string data, SteadyClock::time_point until) {
              pool.enqueue([this, socket, data = std::move(data), until]() mutable {
                  http.Serve(socket, std::move(data), until);
              });
          }) {}

    // After the listener has stopped accepting: what is being received is dropped,
    // what is being answered is finished.
    void Drain() {
        // Both Run and the destructor come here. The lock is held throughout, so a second caller
        // waits until the first has finished. The receiver stops first because it feeds the pool.
        std::lock_guard lock(drainMutex);
        if (drained) return;
        drained = true;
        receiver.Stop();
        pool.shutdown();
    }

    Listener http;
    httplib::ThreadPool pool{size_t(workers)};
    std::counting_semaphore<largeBodyWorkers> largeBodies{largeBodyWorkers};
    Receiver receiver;
    std::mutex drainMutex;
    bool drained = false;
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> runStarted{false};
    std::atomic<bool> runEnded{false};
    int listenSocket = -1;
    struct GetHandler {
        std::function<bool(const std::string& path)> accepts;
        std::function<Reply(const std::string& path)> get;
    };
    // Set up before the listener runs; the first that accepts a path answers it.
    std::vector<GetHandler> getHandlers;
};

HttpListener::HttpListener(GameServer& game, std::chrono::milliseconds requestDeadline)
    : impl(std::make_unique<Impl>(requestDeadline)) {
    auto& http = impl->http;
    http.set_payload_max_length(maxRequestBytes);
    http.new_task_queue = [] { return new RunAtOnce; };
    http.onAccepted = [this](int socket) { impl->receiver.Add(socket); };
    // This replaces the library's own socket options, so address reuse is set here; the callback
    // also keeps the listening socket, which Bind needs later.
    http.set_socket_options([this](int socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        impl->listenSocket = socket;
    });
    http.Post(R"(/api/v1/.*)", [this, &game](const httplib::Request& request, httplib::Response& response) {
        std::string path = request.path;
        // GameServer sees only the path and the body, so an apply with version=2 among its
        // parameters is given a path of its own here.
        if (path == "/api/v1/player/apply" && request.get_param_value("version") == "2")
            path = Core::Managers::Network::SyncPaths::apply;
        Reply reply;
        if (request.body.size() > largeBody) {
            impl->largeBodies.acquire();
            try {
                reply = game.Handle(path, request.body);
            } catch (...) {
                // A slot not given back would be lost for good, and with all slots lost large
                // requests would wait forever.
                impl->largeBodies.release();
                throw;
            }
            // The many small pieces a large body was read into stay in this worker's
            // heap unless handed back.
            malloc_trim(0);
            impl->largeBodies.release();
        } else {
            reply = game.Handle(path, request.body);
        }
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    });
}

HttpListener::~HttpListener() {
    impl->http.stop();
    impl->Drain();
}

void HttpListener::ServeGet(std::function<bool(const std::string& path)> accepts,
                            std::function<Reply(const std::string& path)> get) {
    const bool first = impl->getHandlers.empty();
    impl->getHandlers.push_back({std::move(accepts), std::move(get)});
    // One catch-all route serves all handlers; it walks the list at request time, so later calls
    // only need to append. The list has no lock.
    if (!first) return;
    impl->http.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        for (const auto& handler : impl->getHandlers) {
            if (!handler.accepts(request.path)) continue;
            const Reply reply = handler.get(request.path);
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType);
            return;
        }
        response.status = 404;
    });
}

// Returns the port actually bound, or a negative value on failure; port 0 lets the system choose.
int HttpListener::Bind(const std::string& host, int port) {
    int bound = -1;
    if (port == 0) bound = impl->http.bind_to_any_port(host);
    else if (impl->http.bind_to_port(host, port)) bound = port;
    // The library listens with a queue of 5 waiting connections; many clients at
    // once need the system's limit (listening again only changes the queue).
    if (bound > 0 && impl->listenSocket >= 0) ::listen(impl->listenSocket, SOMAXCONN);
    return bound;
}

bool HttpListener::Run() {
    impl->runStarted = true;
    const bool listened = impl->stopRequested || impl->http.listen_after_bind();
    // Set before draining, so that a Stop still polling can return without waiting for the last
    // replies.
    impl->runEnded = true;
    impl->Drain();
    return listened;
}

void HttpListener::Stop() {
    // Run sets runStarted before it reads stopRequested, while Stop sets stopRequested before it
    // reads runStarted, so at least one of them sees the other: either Run does not listen or the
    // loop below asks it to stop.
    impl->stopRequested = true;
    // The library forgets a stop that comes before its accept loop has begun (a
    // server told to stop as soon as it said it listens kept listening): ask again
    // until the loop runs or Run has ended. A stop before Run keeps Run from listening.
    if (!impl->runStarted) return;
    while (!impl->runEnded) {
        if (impl->http.is_running()) {
            impl->http.stop();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool HttpListener::running() const { return impl->http.is_running(); }

}  // namespace Server
