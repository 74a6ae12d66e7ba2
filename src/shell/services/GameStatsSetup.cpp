/*
 * Builds the analytics module for one app record and raises its launch events before handing it
 * back. The facts are lambdas that look into the record at each call, so they follow a player or
 * module that appears later and answer false or empty until then.
 */
#include "shell/services/GameStatsSetup.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "services/analytics/GameStatsModule.h"
#include "shell/AdmModule.h"
#include "shell/services/FacebookModule.h"

namespace Core::AppLifetime {

std::shared_ptr<Core::Managers::Analytics::StatsModule> MakeGameStats(Core::App& app) {
    using namespace Core::Managers::Analytics;
    Core::App* record = &app;
    StatsFacts facts;
    facts.isAdmin = [record] { return record->adm && record->adm->isAdm(); };
    facts.socialId = [record]() -> std::optional<std::string> {
        const Model::Players::Player* player = record->player();
        return player ? player->facebook.user.id : std::nullopt;
    };
    facts.socialSdkInitialized = [record] { return record->facebookModule && record->facebookModule->IsInitialized(); };
    // The aliasing constructor with an empty owner makes a pointer that counts no reference, so
    // the record must outlive the module.
    auto stats = std::make_shared<GameStatsModule>(std::shared_ptr<Core::App>(std::shared_ptr<Core::App>(), record),
                                                   std::move(facts));
    stats->OnLaunch();
    return stats;
}

}  // namespace Core::AppLifetime
