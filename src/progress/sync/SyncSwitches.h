#pragma once
// The developer switches of the sync: flag files in the data folder, read when
// the holder is made ("use-zero-player": a fresh player that is never saved or
// uploaded; "no-server-sync": never ask the server), and the automation mode's
// in-memory switch that stops uploads.

#include <memory>

namespace Core::Managers {

struct SyncSwitches {
    static constexpr const char* useZeroPlayerFile = "use-zero-player";
    static constexpr const char* noServerSyncFile = "no-server-sync";

    bool useZeroPlayer = false;
    bool noServerSync = false;
    bool testsNoSync = false;

    // The process-wide holder, made on first use.
    static SyncSwitches& stat();
    // Reads the flag files again (tests and tools that change them).
    static void Reload();
};

}  // namespace Core::Managers
