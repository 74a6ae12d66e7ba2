#pragma once
// The analytics sender: a pass at once, then every 30 s of game time, and one a
// second after each closed batch. A pass posts the stored batches (up to 100
// events a request) until the folder is drained. Statuses that say the server
// will never take the batch (400, 413, 422) drop it with a log line; every other
// error status is retried in the same pass after 20 s, 400 s, then 1800 s, and a
// connection failure ends the pass with the files kept. Builds other than
// developer builds send only over https, or in the clear to this machine's own
// loopback address (the reference server beside the game).

#include <memory>
#include <string_view>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "services/analytics/StatisticsModule.h"

namespace Core::Managers::Analytics {

class WebUtility {
public:
    WebUtility(StatisticsModule& module, StatisticsModule::Transport transport);
    ~WebUtility();

    // The periodic passes: one at once, then every sendingInterval.
    void Start();
    // A pass quietPeriod later.
    void RunSchedule();
    // A pass now, unless one is running.
    void RunScheduleNow();
    bool sending() const;
    // The wait before the retry after the a-th request failed.
    static float BackOffSeconds(int attempt);
    // Whether the status means the server will never take these events.
    static bool IsRejected(int status);
    // https, a developer build, or plain http to 127.0.0.1, localhost or [::1].
    static bool MaySendTo(std::string_view url);
    static bool IsLoopbackHttp(std::string_view url);

private:
    struct Shared;
    static ::Platform::Task<void> Periodic(std::shared_ptr<Shared> shared);
    static ::Platform::Task<void> Later(std::shared_ptr<Shared> shared);
    static ::Platform::Task<void> Pass(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared;
};

}  // namespace Core::Managers::Analytics
