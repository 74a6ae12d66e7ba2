// The marathon's main popup with a group of 100 (built-in portraits) over nothing,
// scrolled from the top to the bottom and back a row's step at a time: each frame
// runs the frame loop (the rows coming into view made, those leaving destroyed), the
// canvases and SDL's software renderer at 1280 x 720. "maxMs" is the slowest frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/App.h"
#include "common/Constants.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/player/happenings/PlayerMarathons.h"
#include "data/tables/DesignTables.h"
#include "events/marathon/IdleMarathonCtl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/engine/animation/StateMachineTriggers.h"
#include "platform/Log.h"
#include "platform/camera/Screen.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/window/Window.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/marathon/MarathonLeaderboard.h"
#include "ui/popups/marathon/MarathonMainPopup.h"

namespace {

using namespace Platform;
namespace Marathon = Core::AppModule::Happenings::Marathon;
using Model::Happenings::MarathonTarget;

// A running likes marathon in the silver league with a table of 100.
class BenchMarathon final : public Marathon::IdleMarathonCtl {
public:
    // Passes the user id "u37", which is also the id of row 37 in the table built below, so the
    // player has a row of their own among the hundred.
    BenchMarathon() : IdleMarathonCtl("u37") {
        auto meta = std::make_shared<Model::Happenings::HappeningMeta>();
        meta->id = 1;
        meta->tpe = Model::Happenings::HappeningType::marathon;
        // All three moments derive from one reading of the server clock, in milliseconds.
        // 86'400'000 is one day, so the start is now, pass comes a day later and the end two days
        // later, which keeps the marathon running for as long as the benchmark lasts.
        const int64_t now = Core::Utils::ServerTime::GetTimeUnixMillis();
        meta->start = {now, 0};
        meta->pass = {now + 86'400'000, 0};
        meta->end = {now + 2 * 86'400'000, 0};
        Model::Happenings::HappeningMetaMarathon section;
        Model::Happenings::League league;
        // Has to agree with persistent.leagueNum below, since this is the one league the section
        // holds. With 100 rows, places 1 to 10 lie in the upper zone and the places from 80 on in
        // the lower one.
        league.num = 2;
        league.placeUp = 10;
        league.placeDown = 80;
        league.rewards = {{Core::Utils::IntRange(1, 10), {Model::Rewards::Reward()}, false}};
        section.leagues = {league};
        meta->marathon = section;
        // The player's record carries the same id, 1, as the meta it is paired with.
        running = Model::Happenings::ActiveHappening{meta, std::make_shared<Model::Players::SubStates::PlayerHappening>(
                                                               1, Core::Utils::ServerTime::GetUtcNow())};
        std::vector<Marathon::MarathonTable::Row> rows;
        for (int i = 0; i < 100; ++i) {
            Marathon::MarathonTable::Row row;
            row.userId = "u" + std::to_string(i);
            row.nick = "Player " + std::to_string(i);
            // Cycles through portraits 1 to 16: row 15 gets 16 and row 16 gets 1 again, so
            // neighbouring rows differ in picture.
            row.avatarEmbedded = 1 + i % 16;
            // Strictly falling, so the rows are already in ranking order without ties: row 0 has
            // 2000 and row 99 has 2000 - 1287 = 713.
            row.score = 2000 - i * 13;
            row.hasGoldenTicket = i % 9 == 0;
            rows.push_back(row);
        }
        // The player's own score repeats the formula of row 37, 2000 - 481 = 1519, so it matches
        // the row with their id. Change both together.
        board.UpdateRows(rows, 2000 - 37 * 13);
        // Read back from the board, so it must follow UpdateRows.
        record.score = board.myScore();
        persistent.leagueNum = 2;
    }
};

// Sets everything up by itself, plays the popup in untimed, then times one scroll step with its
// frame per iteration. A failed window or a popup without a scroll view ends the run as skipped
// with an error, not as a measurement.
void BM_ScrollLeaderboardOf100(benchmark::State& state) {
    SetConsoleLogEnabled(false);
    // The last argument, 0, keeps a driver already set in the environment. It has to come before
    // the window is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Core::Constants::Initialize();
    Model::GameData::DesignTables::Init();
    Core::Utils::Engine::AnimationTools::RegisterStateMachineTriggers();
    View::Popups::RegisterSystemPopups();
    Screen::SetSize(1280, 720);
    WindowOptions options;
    options.software = true;
    options.vsync = false;
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(options);
    } catch (const WindowError& e) {
        state.SkipWithError(e.what());
        return;
    }
    // Static, so both outlive the popup and the window, which are gone when this function returns.
    // The marathon's times are taken when control first gets here, after the tables are
    // initialised.
    static Core::App app;
    static BenchMarathon marathon;
    auto& popup = View::Popups::Marathon::MarathonMainPopup::Create(MarathonTarget::likes);
    popup.Init(app, marathon);
    popup.StartTask();
    std::vector<DrawItem> quads;
    for (int frame = 0; frame < 40; ++frame) {  // the show plays to its end; the pictures are uploaded
        FrameLoop::RunFrame(1.0f / 30);
        Canvas::ForceUpdateCanvases();
        quads.clear();
        RenderPhase::Collect(quads);
        window->backend().DrawFrame(quads, RenderPhase::MainView());
    }
    // BENCH_OFF names a child of the popup to switch off, so a run with it can be compared with a
    // full one to see what that part costs. When it is unset or nothing is found, the popup stays
    // whole.
    if (const char* off = std::getenv("BENCH_OFF"))
        if (auto* found = popup.gameObject().transform().Find(off)) found->gameObject().SetActive(false);
    ScrollRect* scroll = popup.scrollRect.Get();
    if (!scroll) {
        state.SkipWithError("no scroll view");
        return;
    }
    // One row of 122 in a content of about 100 rows per step: 0.01 of the position.
    float position = 1;
    // Starting at 1, the top, about 100 steps lead to the bottom and as many back, so 400
    // iterations make about two round trips.
    float step = -0.01f;
    double slowest = 0, loopMs = 0, collectMs = 0, drawMs = 0;
    // times keeps every frame for the percentile; slowParts keeps only the loop share of frames
    // that took over 4 ms.
    std::vector<double> times, slowParts;
    int32_t rowsMade = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        position += step;
        if (position <= 0 || position >= 1) step = -step;
        // The position can overshoot an end by up to a step before the direction turns, for
        // example to -0.005, so the scroll view is given the clamped value.
        scroll->SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
        FrameLoop::RunFrame(1.0f / 30);
        const auto t1 = std::chrono::steady_clock::now();
        Canvas::ForceUpdateCanvases();
        // Clearing keeps the vector's capacity, so later frames seldom pay for an allocation.
        quads.clear();
        RenderPhase::Collect(quads);
        const auto t2 = std::chrono::steady_clock::now();
        window->backend().DrawFrame(quads, RenderPhase::MainView());
        const auto t3 = std::chrono::steady_clock::now();
        loopMs += std::chrono::duration<double, std::milli>(t1 - start).count();
        collectMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        drawMs += std::chrono::duration<double, std::milli>(t3 - t2).count();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, ms);
        times.push_back(ms);
        if (ms > 4) slowParts.push_back(std::chrono::duration<double, std::milli>(t1 - start).count());
        // Overwritten each frame, so the counter reports the value after the last one.
        rowsMade = popup.leaderboard() ? popup.leaderboard()->createdRowCount() : 0;
    }
    state.counters["maxMs"] = slowest;
    std::sort(times.begin(), times.end());
    // Needs the sorted times. With 400 frames the index is 396, which leaves three slower frames
    // above it; the division rounds down, so the index stays inside the vector.
    if (!times.empty()) state.counters["p99Ms"] = times[times.size() * 99 / 100];
    state.counters["over4"] = double(slowParts.size());
    double slowLoop = 0;
    for (double part : slowParts) slowLoop = std::max(slowLoop, part);
    // Set beside maxMs, this tells whether slow frames come from the frame loop or from collecting
    // and drawing. It stays 0 when no frame passed 4 ms.
    state.counters["over4LoopMaxMs"] = slowLoop;
    state.counters["loopMs"] = loopMs / double(state.iterations());
    state.counters["collectMs"] = collectMs / double(state.iterations());
    state.counters["drawMs"] = drawMs / double(state.iterations());
    state.counters["rowsMade"] = rowsMade;
    state.counters["quads"] = double(quads.size());
    // The popup is destroyed while the window still exists, as the window goes only on return.
    GameObject::DestroyImmediate(&popup.wrapper->gameObject());
    FrameLoop::Reset();
}
// The count is fixed so that each run scrolls the same path and its maximum and percentile can be
// compared with another run's.
BENCHMARK(BM_ScrollLeaderboardOf100)->Unit(benchmark::kMillisecond)->Iterations(400);

}  // namespace
