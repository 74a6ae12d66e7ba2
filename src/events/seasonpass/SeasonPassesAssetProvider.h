#pragma once
// Loads one season-pass skin's configuration at a time and releases it again.
// Only the controller starts loads, never while one runs.

#include <optional>

#include "events/seasonpass/SeasonPassViews.h"

namespace Core::AppModule::Happenings::SeasonPass {

class SeasonPassesAssetProvider {
public:
    static constexpr float slowLoadSeconds = 5.0f;

    explicit SeasonPassesAssetProvider(SeasonPassSkinLoader loader) : loader(std::move(loader)) {}

    // A loaded skin finishes at once; another loaded skin is released first. With
    // loadSlow the load waits 5 s of frame time first.
    Platform::Task<void> LoadAssets(Model::Happenings::SeasonPassSkin skin, bool loadSlow);
    // Only a loaded skin is released; a load under way goes on.
    void TryUnloadAssets();

    bool IsSkinLoaded(Model::Happenings::SeasonPassSkin skin) const {
        return current == SeasonPassAssetsState::loaded && skin0 == skin;
    }
    bool IsSkinLoading(Model::Happenings::SeasonPassSkin skin) const {
        return current == SeasonPassAssetsState::loading && skin0 == skin;
    }
    SeasonPassAssetsState state() const { return current; }
    Model::Happenings::SeasonPassSkin currentSeasonPassSkin() const { return skin0; }
    const SeasonPassSkinConfig* seasonPassSkinConfig() const { return config ? &*config : nullptr; }

private:
    void SetState(SeasonPassAssetsState next);

    SeasonPassSkinLoader loader;
    SeasonPassAssetsState current = SeasonPassAssetsState::unloaded;
    Model::Happenings::SeasonPassSkin skin0 = Model::Happenings::SeasonPassSkin::none;
    std::optional<SeasonPassSkinConfig> config;
};

}  // namespace Core::AppModule::Happenings::SeasonPass
