#pragma once
// The crash reporter's context of the running level: one record per process,
// attached to every crash report while a level runs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Core::Managers::Crash {

struct CrashReportLevelData {
    int32_t levelNum = 0;
    int32_t version = 0;
    int32_t randomSeed = 0;
    std::string boosters;  // "speed,money"
    std::optional<std::string> runningTutorId;
    std::vector<std::string> activeUpgrades;

    // The installed record, or none while no level runs.
    static const std::optional<CrashReportLevelData>& Current() { return Slot(); }
    static void Install(CrashReportLevelData data) { Slot() = std::move(data); }
    static void SetRandomSeed(int32_t seed) {
        if (Slot()) Slot()->randomSeed = seed;
    }
    static void Clear() { Slot().reset(); }

private:
    static std::optional<CrashReportLevelData>& Slot();
};

inline std::optional<CrashReportLevelData>& CrashReportLevelData::Slot() {
    static std::optional<CrashReportLevelData> current;
    return current;
}

}  // namespace Core::Managers::Crash
