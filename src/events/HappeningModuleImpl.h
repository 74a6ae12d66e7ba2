#pragma once
// The live-event module of a run. Its loader downloads the definitions file once
// (three tries, one second apart, inside a 15-second budget), falls back to the
// cached copy, and tries again every 5 seconds of frame time until a load
// succeeds. Only a 2xx reply with a body counts as a download; the cache keeps
// the last downloaded file that could be read. A definition that cannot be built
// is skipped with a log line; the others are kept in start order, those this
// build may use. A run without an events server (no host) downloads nothing: the
// cache is read once and the loader stops there.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/player/happenings/HappeningsMetaDto.h"
#include "events/HappeningModule.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CompletionSource.h"
#include "platform/http/WebRequest.h"

namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::Utils {
class Log;
}

namespace Core::AppModule::Happenings {

class HappeningCommandRunner;

class HappeningModuleImpl final : public HappeningModule {
public:
    using Fetch = std::function<Platform::Task<Platform::WebResponse>(Platform::WebRequestData)>;

    static constexpr float periodicInvokerPeriodSeconds = 5;
    static constexpr int maxTries = 3;
    static constexpr double downloadBudgetSeconds = 15;
    static constexpr const char* cacheFile = "HappeningCache/happenings.json";
    static constexpr const char* modeFile = "happenings-meta-mode";
    static constexpr const char* fakeFile = "fake-happenings.json";

    // Fetch defaults to the engine's web request.
    HappeningModuleImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                        std::shared_ptr<HappeningCommandRunner> commands, Fetch fetch = {});
    ~HappeningModuleImpl() override;

    bool metaDownloaded() const override { return downloaded; }
    Platform::Task<void> firstMetaDownloadedOrSkipped() override { return firstAttempt.task(); }
    void StartMetaLoader() override;
    // The start-up task: once the player is initialised and the first attempt has
    // ended, finishes the records whose time is over and cleans old ones.
    Platform::Task<void> RunStartTask(Platform::Task<void> playerInitialized);

    std::vector<MetaPtr> GetHappeningMetas() override { return metas; }
    MetaPtr GetHappeningMeta(int32_t id) override;
    std::optional<Model::Happenings::ActiveHappening> GetActiveHappening(const MetaPtr& meta, int64_t now) override;
    std::optional<Model::Happenings::ActiveHappening> GetFirstActiveEventMetaByType(Model::Happenings::HappeningType type,
                                                                                    int64_t now) override;
    std::vector<Model::Happenings::ActiveHappening> GetActiveHappenings(int64_t now, const Predicate& predicate) override;
    void FinishExpiredHappenings() override;
    std::optional<Model::Happenings::ActiveHappening> GetOrActivateHappening(
        Model::Happenings::HappeningType type) override;
    std::vector<Model::Happenings::ActiveHappening> TakeFinishedAtStart() override;

    HappeningMetaMode GetHappeningMetaMode() override;
    void AdmSetHappeningMetaMode(HappeningMetaMode mode) override;
    void AdmSetFakeHappenings(const Model::Happenings::HappeningsMetaDto& dto) override;
    std::vector<MetaPtr> AdmGetAllEventMetas() override { return metas; }
    std::vector<HappeningMetaStatus> AdmGetStatuses() override;
    void AdmUpdateFakeHappening(const Model::Happenings::HappeningMetaDto& dto) override;
    // Takes a fake definition out of this run's; a real one stays.
    void AdmRemoveFakeHappening(int32_t id) override;
    void AdmWipeCacheAndFakeFiles() override;

    // The time-out of a try that starts that many seconds after the download
    // began: 15 less them, rounded half to even, at most 10 and at least 1.
    static int TryTimeoutSeconds(double secondsSinceStart);

private:
    Platform::Task<void> RunLoader(Platform::CancellationToken token);
    Platform::Task<void> LoadStep(HappeningMetaMode mode, Platform::CancellationToken token);
    // The definitions read from the network or the cache, or none after the tries.
    Platform::Task<std::optional<std::vector<MetaPtr>>> Download(HappeningMetaMode mode,
                                                                 Platform::CancellationToken token);
    // Builds the events of the file in file order; one that cannot be built is
    // skipped with a log line.
    std::vector<MetaPtr> BuildMetas(const nlohmann::json& file) const;
    // No events server this run: the cached definitions, when they read.
    std::optional<std::vector<MetaPtr>> FromCacheAlone();
    void UpdateMetas(std::vector<MetaPtr> built);
    void FinishInactiveHappenings();
    Model::Players::Player& player() const;
    Core::App& app() const;

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::shared_ptr<HappeningCommandRunner> commands;
    Fetch fetch;
    const Core::Utils::Log& log;
    bool loadingNow = false;
    bool loaderStarted = false;
    bool downloaded = false;
    // A failed download and the lookups it leaves empty are warned of once a run.
    bool warnedRetries = false;
    bool warnedNotDownloaded = false;
    Platform::CompletionSource<void> firstAttempt;
    std::vector<MetaPtr> metas;
    std::vector<Model::Happenings::ActiveHappening> finishedAtStart;
    Platform::CancellationSource cancel;
};

}  // namespace Core::AppModule::Happenings
