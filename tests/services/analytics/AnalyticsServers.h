#pragma once
// The servers the analytics tests post to, on loopback and a free port each:
// hotel-server as a child process on a temporary database, and a fault server that
// answers each push with the next status of its script (200 when the script is out).

#include <sys/types.h>

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace AnalyticsTests {

class HotelServer {
public:
    HotelServer() = default;
    HotelServer(const HotelServer&) = delete;
    HotelServer& operator=(const HotelServer&) = delete;
    ~HotelServer();

    void Start(const std::string& dbPath);
    void Kill();  // SIGKILL
    std::string pushUrl() const { return url() + "/api/v1/push"; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    pid_t pid = -1;
    int port = 0;
};

// The output of "hotel-server analytics --db FILE".
std::string AnalyticsReport(const std::string& dbPath);
// "hotel-server support --db FILE PLAYER_ID COUNT"; its exit code.
int SetSupportUnread(const std::string& dbPath, const std::string& playerId, int count);

class FaultServer {
public:
    FaultServer();
    ~FaultServer();
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    void Push(int status);
    std::vector<std::string> Bodies();
    std::string pushUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/api/v1/push"; }

private:
    std::unique_ptr<httplib::Server> http;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::deque<int> script;
    std::vector<std::string> bodies;
};

}  // namespace AnalyticsTests
