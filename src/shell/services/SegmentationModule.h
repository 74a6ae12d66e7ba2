#pragma once
// Keeps the player's spending figure fresh: the highest gross revenue of the last 30
// days (the "max gross"), fetched from the analytics API and kept with the time of
// the fetch in the player's tracking data. The bank popup chooses its products by it.
// It loads when the main controller is ready and on every run of the routine chain,
// throttled: a loaded figure again after 15 minutes; after a failure, again after
// 15 s × the failures so far (30 minutes once more than five failed in a row).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/SegmentationModule.h"
#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"

namespace Core {
class App;
}
namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule {
class AppSignals;
}
namespace Core::Managers::Network {
class HttpClient;
}

namespace Core {

class SegmentationModuleImpl final : public SegmentationModule {
public:
    enum class State : int32_t { initial = 0, loading = 1, loaded = 2, error = 3 };
    // The player's max gross, by user id; fails as the request fails.
    using FetchMaxGross = std::function<::Platform::Task<float>(const std::string& userId)>;

    // Fetches from the analytics API (Constants::MaxGrossBaseUrl) when fetch is empty.
    SegmentationModuleImpl(std::shared_ptr<AppLifetime::AppProxy> appProxy,
                           std::shared_ptr<AppModule::AppSignals> appSignals, FetchMaxGross fetch = {});

    ::Platform::Task<void> UpdatePeriodically() override;
    std::string AdmGetStatus() const override;

    State state() const { return current; }
    int32_t errorsNum() const { return errors; }
    // Unix ms; the smallest value until a failure.
    int64_t nextRetryTime() const { return nextRetryMillis; }
    // The wait after the n-th failure in a row.
    static std::chrono::seconds RetryDelay(int32_t errorsNum);
    bool needDataReload() const;

    // GETs the figure from the analytics API.
    static FetchMaxGross HttpFetch(std::shared_ptr<Managers::Network::HttpClient> client);

private:
    ::Platform::Task<void> Load();
    Core::App& app() const;

    std::shared_ptr<AppLifetime::AppProxy> appProxy;
    FetchMaxGross fetch;
    State current = State::initial;
    int64_t nextRetryMillis = INT64_MIN;
    int32_t errors = 0;
    ::Platform::Subscription mainReady;
    // Its weak copies tell a waiting load whether the module still lives.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace Core
