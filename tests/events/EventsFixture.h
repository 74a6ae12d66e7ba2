/*
 * Lets event tests run without a network or real waiting. A test queues replies, starts the loader
 * and pumps frames; the request callback pops a reply for each request and keeps the request for
 * later checks. The module and the controllers change the player through one shared command
 * object, which notes its calls as text. Time is the field now, in seconds, and the clock callback
 * reads it afresh, so a test moves through an event by assigning to it. SetUp replaces
 * process-wide state such as the clock, data folder and tables, and TearDown puts it back.
 */
#pragma once
// A player with the shipped design tables in an app record, a data folder of its
// own, a fixed server clock, 0.1-s frames, and a live-event module whose
// downloads answer from a queue and whose commands change the record directly.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "events/HappeningCommandRunner.h"
#include "events/HappeningModuleImpl.h"
#include "foundation/core/ServerTime.h"
#include "platform/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "support/TempFolder.h"

namespace EventsTest {

constexpr int64_t day = 86400;
constexpr int64_t T0 = 1'798'761'600;  // 2027-01-01 00:00 UTC

class DirectCommands final : public Core::AppModule::Happenings::HappeningCommandRunner {
public:
    explicit DirectCommands(Core::App& app) : app(app) {}
    // The record is added at once, stamped with the server time, so the next lookup already finds
    // the event running. The noted text is the verb and the event's id and name, such as "activate
    // 1:e1".
    void Activate(const std::shared_ptr<const Model::Happenings::HappeningMeta>& meta) override {
        calls.push_back("activate " + meta->ToString());
        app.player()->happenings.Add(std::make_shared<Model::Players::SubStates::PlayerHappening>(
            meta->id, Core::Utils::ServerTime::GetUtcNow()));
    }
    // Marks the record finished but leaves it in the player.
    void Finish(const Model::Happenings::ActiveHappening& happening) override {
        calls.push_back("finish " + happening.meta->ToString());
        happening.state->finished = true;
    }
    // Removes no record; a test sees just that cleaning was asked for.
    void CleanOld(Core::AppModule::Happenings::HappeningModule&) override { calls.push_back("clean"); }
    // Date and state go into the player's record and so outlive the controller that reported them.
    void PopupShown(int32_t happeningId, int32_t popupState) override {
        calls.push_back("popup " + std::to_string(happeningId) + " " + std::to_string(popupState));
        auto& record = app.player()->happenings.Get(happeningId);
        record.SetLastPopupShownDate(Core::Utils::ServerTime::GetUtcNow());
        record.lastPopupState = popupState;
    }
    Core::App& app;
    std::vector<std::string> calls;
};

class EventsTest : public ::testing::Test {
protected:
    using Module = Core::AppModule::Happenings::HappeningModuleImpl;

    // The order matters: the table reader is set before Init, the clock is replaced before
    // ServerTime starts, and the module comes last, once the app has its player.
    void SetUp() override {
        Model::GameData::TableSource::SetReader(
            Model::GameData::TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
        Model::GameData::DesignTables::Init();
        Platform::DataFolder::SetPath(dataFolder.Path().string());
        // The clock wants milliseconds while now counts seconds. The callback holds this, so
        // TearDown must reset the clock before the fixture is gone.
        Platform::Clock::SetUtcNow([this] { return now * 1000; });
        Core::Utils::ServerTime::RunOnStart();
        Platform::FrameLoop::Reset();
        app.playerProxy->SetPlayer(std::make_shared<Model::Players::Player>("u1"));
        player = app.player();
        NewModule();
    }
    // A fresh module, as at the start of a run.
    void NewModule() {
        Platform::FrameLoop::Reset();
        module = std::make_shared<Module>(appProxy, commands, [this](Platform::WebRequestData request) {
            requests.push_back(request);
            Platform::WebResponse response;
            // With an empty queue the default response goes out, which the module treats as no
            // connection. A test that queues nothing therefore plays offline.
            if (!replies.empty()) {
                response = replies.front();
                replies.pop_front();
            }
            return Platform::Task<Platform::WebResponse>::FromResult(response);
        });
        app.happeningModule = module;
    }
    void TearDown() override {
        // The app and the fixture both hold the module, so both pointers are dropped before the
        // frame loop and clock are reset.
        app.happeningModule.reset();
        module.reset();
        Platform::FrameLoop::Reset();
        Core::Utils::ServerTime::RunOnStart();
        Platform::Clock::Reset();
        Platform::DataFolder::ResetPath();
        Model::GameData::DesignTables::Reset();
        Model::GameData::TableSource::ResetReader();
    }

    static Platform::WebResponse Reply(int status, std::string body) {
        Platform::WebResponse response;
        response.outcome = status >= 200 && status < 300 ? Platform::WebOutcome::success : Platform::WebOutcome::protocolError;
        response.status = status;
        response.body = std::move(body);
        return response;
    }
    // Starts the loader and runs frames until its first attempt has ended.
    void LoadOnce() {
        module->StartMetaLoader();
        auto first = module->firstMetaDownloadedOrSkipped();
        // The task also completes when the attempt failed or was skipped, so a test that needs
        // definitions must still check metaDownloaded().
        pump.RunUntil([&] { return first.IsCompleted(); }, 1000);
        ASSERT_TRUE(first.IsCompleted());
    }
    void SetPosition(int32_t hotel, int32_t level) {
        // Hotels 1 to hotel are created and maxHotelId is set before the level is written through
        // GetMaxAvailableHotel().
        for (int32_t id = 1; id <= hotel; ++id) player->progress.hotels.CreateNewHotelIfNotExist(id);
        player->progress.hotels.maxHotelId = hotel;
        player->progress.hotels.GetMaxAvailableHotel().level = level;
    }
    std::vector<std::string> ModuleLines() const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries()) {
            if (entry.tag == "HappeningModuleImpl") lines.push_back(entry.message);
        }
        return lines;
    }

    // One event object of the definitions file; dates are days after T0.
    static std::string Event(int32_t id, const std::string& tpe, int startDay, int endDay, const std::string& extra = "") {
        // The extra text lands just before the closing brace, so it must begin with a comma.
        // Event(1, "goldKitty", 0, 10) prints as 1:e1 and runs from 2027-01-01 to 2027-01-11.
        return "{\"id\":" + std::to_string(id) + ",\"tpe\":\"" + tpe + "\",\"name\":\"e" + std::to_string(id) +
               "\",\"start\":\"" + Date(startDay) + "\",\"end\":\"" + Date(endDay) +
               "\",\"duration\":{\"minutes\":0,\"tillEnd\":true}" + extra + "}";
    }
    static std::string Date(int dayAfterT0) {
        return Model::Happenings::FormatDateTimeOffset({(T0 + dayAfterT0 * day) * 1000, 0});
    }
    static std::string File(const std::vector<std::string>& events) {
        std::string joined;
        for (const auto& e : events) joined += (joined.empty() ? "" : ",") + e;
        return "{\"events\":[" + joined + "]}";
    }
    // Meant as the extra argument of Event. Tests edit copies by searching for "cabaret" and
    // "tokensPerLevelWin", so both must stay in the text.
    static constexpr const char* seasonPass =
        R"(,"seasonPass":{"skin":"cabaret","tokensPerLevelWin":[10],"tokensPerHardLevelWin":[20],)"
        R"("levels":[{"goal":50}],"goldenSafe":{"goal":100}})";

    int64_t now = T0;
    TestSupport::TempFolder dataFolder;
    Platform::LogCapture log;
    Platform::HeadlessPump pump{0.1f};
    // Must stay above appProxy and commands, which are initialised from it; members are built in
    // declaration order.
    Core::App app;
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
    std::shared_ptr<DirectCommands> commands = std::make_shared<DirectCommands>(app);
    std::shared_ptr<Module> module;
    std::deque<Platform::WebResponse> replies;
    std::vector<Platform::WebRequestData> requests;
    Model::Players::Player* player = nullptr;
};

}  // namespace EventsTest
