/*
 * Builds the switch holder from its two flag files on first use and keeps it as a singleton until
 * Reload replaces it.
 */
#include "progress/sync/SyncSwitches.h"

#include "foundation/core/Singletons.h"
#include "foundation/core/files/OneBooleanFile.h"

namespace Core::Managers {
namespace {

std::shared_ptr<SyncSwitches> Read() {
    auto switches = std::make_shared<SyncSwitches>();
    switches->useZeroPlayer = Core::Utils::OneBooleanFile(SyncSwitches::useZeroPlayerFile).Value();
    switches->noServerSync = Core::Utils::OneBooleanFile(SyncSwitches::noServerSyncFile).Value();
    return switches;
}

}  // namespace

SyncSwitches& SyncSwitches::stat() { return *Core::Utils::Singletons::GetOrCreate<SyncSwitches>(Read); }

void SyncSwitches::Reload() {
    // Without the removal stat() would return the old holder. The new one starts with testsNoSync
    // false again.
    Core::Utils::Singletons::Remove<SyncSwitches>();
    (void)stat();
}

}  // namespace Core::Managers
