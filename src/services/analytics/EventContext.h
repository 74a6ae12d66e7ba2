#pragma once
// The analytics context of one launch: the launch's id and start, the social-login
// and advertising facts, and the level being played. Events are stamped from it.

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace Core::Managers::Analytics {

class EventContext {
public:
    EventContext();

    std::string appId = "hotel";
    std::string launchId;  // a fresh UUID per launch
    int64_t start = 0;     // Unix ms, device clock

    std::optional<std::string> fbId;
    bool fbInitialized = false;
    std::optional<std::string> advertisingId;
    bool advertisingEnabled = false;

    std::optional<int64_t> lvlSessionId;
    int32_t levelVer = 0;
    bool isInGame = false;

    // Device UTC time in Unix ms (not corrected by the server offset).
    static int64_t NowMillis();
    int64_t SinceLaunchMillis() const { return NowMillis() - start; }

    // Marks the level as played and makes its session id: the server-corrected
    // Unix seconds XOR a random number below 32768 shifted left by 47 bits.
    void StartLevel(int32_t levelVersion);
    void FinishLevel() { isInGame = false; }

    // A random UUID text: 36 characters, lower-case hexadecimal, 8-4-4-4-12.
    std::string NewUuid();

private:
    std::mt19937_64 random;
};

}  // namespace Core::Managers::Analytics
