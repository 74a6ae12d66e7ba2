/*
 * Holds at most one skin configuration and moves through unloaded, loading and loaded around an
 * awaited loader call. The skin is recorded when a load starts, so queries can tell which one is
 * under way. The configuration is stored before the state becomes loaded, and dropped before it
 * becomes unloaded.
 */
#include "events/seasonpass/SeasonPassesAssetProvider.h"

#include "foundation/core/log/Log.h"
#include "platform/async/Waits.h"

namespace Core::AppModule::Happenings::SeasonPass {
namespace {

const Core::Utils::Log& providerLog() {
    static const Core::Utils::Log logger("SeasonPassesAssetProvider");
    return logger;
}

}  // namespace

void SeasonPassesAssetProvider::SetState(SeasonPassAssetsState next) {
    // Logged before the assignment, while the old state is still known; skin0 must already name
    // the new skin.
    providerLog().info("State changed: " + ToString(current) + " -> " + ToString(next) + ". Skin - " +
                       Model::Happenings::ToString(skin0));
    current = next;
}

Platform::Task<void> SeasonPassesAssetProvider::LoadAssets(Model::Happenings::SeasonPassSkin skin, bool loadSlow) {
    if (current == SeasonPassAssetsState::loaded) {
        if (skin0 == skin) co_return;
        TryUnloadAssets();
    }
    skin0 = skin;
    SetState(SeasonPassAssetsState::loading);
    if (loadSlow) co_await Platform::Delay(slowLoadSeconds);
    Platform::Task<SeasonPassSkinConfig> load = loader(skin);
    SeasonPassSkinConfig loaded = co_await load;
    config = std::move(loaded);
    SetState(SeasonPassAssetsState::loaded);
}

void SeasonPassesAssetProvider::TryUnloadAssets() {
    if (current != SeasonPassAssetsState::loaded) return;
    config.reset();
    SetState(SeasonPassAssetsState::unloaded);
}

}  // namespace Core::AppModule::Happenings::SeasonPass
