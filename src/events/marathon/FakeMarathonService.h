#pragma once
// The local score table of a marathon marked fake (made in the developer admin panel):
// the same interface as the server's, served from tables the admin panel generates,
// kept in "fake-marathon-table.json" in the data folder, with a switch that makes
// every refresh as slow as a bad network.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/marathon/MarathonService.h"

namespace Core {
class App;
}
namespace Model::Happenings {
class HappeningMeta;
}
namespace Model::Players::SubStates {
struct ActiveMarathon;
}

namespace Core::AppModule::Happenings::Marathon::Service {

class FakeMarathonService final : public MarathonService {
public:
    static constexpr float defaultInternetDelay = 0.5f;
    static constexpr float slowInternetDelay = 3.0f;
    static constexpr int64_t lazyUpdateTimeoutSeconds = 60;
    static constexpr const char* fileName = "fake-marathon-table.json";

    FakeMarathonService(Core::App& app, std::shared_ptr<const Model::Happenings::HappeningMeta> meta)
        : app(app), happeningMeta(std::move(meta)) {}

    // The first call of the run reads the file.
    static FakeMarathonService& GetInstance(Core::App& app, const std::shared_ptr<const Model::Happenings::HappeningMeta>& meta);
    static void ClearTable(int32_t id);
    // The player first (with the joined marathon's score), then count - 1 made-up
    // players with random scores from the qualification goal; the first `cheaters` of
    // them marked as cheaters.
    static void FillFakeGroup(Core::App& app, const Model::Players::SubStates::ActiveMarathon& activeCmp, int32_t count,
                              int32_t cheaters, bool selfCheater);
    static bool slowInternet();
    static void SetSlowInternet(bool value);
    static std::string FilePath();
    // The instances of the run are forgotten (tests; the file stays).
    static void ResetStatic();

    const std::vector<MarathonTableRow>& SortedTable() const override { return sortedTable; }
    Platform::Task<RefreshResult> LazyUpdateScoreTable(bool forceUpdate) override;
    void SetTable(std::vector<MarathonTableRow> rows, bool resetTimeout);

private:
    static void ReadState(Core::App& app);
    static void SaveState();
    void UpdateSelfScore();
    void FireUpdated() const;

    Core::App& app;
    std::shared_ptr<const Model::Happenings::HappeningMeta> happeningMeta;
    int64_t nextLazyUpdateTime = 0;
    std::vector<MarathonTableRow> sortedTable;
};

}  // namespace Core::AppModule::Happenings::Marathon::Service
