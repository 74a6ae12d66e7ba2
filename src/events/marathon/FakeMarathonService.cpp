/*
 * Plays the marathon score service on the device: it keeps one sorted table per marathon, imitates
 * network delay and announces changes through a game event. All instances and the slow-internet
 * switch live in one static state, which GetInstance fills from a JSON file on first use. Table
 * changes go through SetTable, which sorts, stores, saves and then fires the event. A lazy update
 * adds a delay and the player's current score before taking the same path.
 */
#include "events/marathon/FakeMarathonService.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerMarathons.h"
#include "events/EventsHappenings.h"
#include "events/HappeningModule.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/core/log/Log.h"
#include "foundation/events/GameEvents.h"
#include "platform/Log.h"
#include "platform/json/BoundedJson.h"
#include "platform/async/Waits.h"
#include "platform/device/DataFolder.h"

namespace Core::AppModule::Happenings::Marathon::Service {
namespace {

using Json = nlohmann::json;

const Core::Utils::Log& fakeLog() {
    static const Core::Utils::Log logger("FakeMarathonService");
    return logger;
}

struct FakeState {
    bool read = false;
    std::map<int32_t, std::unique_ptr<FakeMarathonService>> instances;
    bool slowInternet = false;
};

FakeState& State() {
    static FakeState state;
    return state;
}

Json RowJson(const MarathonTableRow& row) {
    Json json{{"userId", row.userId}, {"nick", row.nick}, {"cheater", row.cheater}, {"score", row.score},
              {"hasGoldenTicket", row.hasGoldenTicket}};
    // Optional fields are written only when set, and RowOf reads their absence back as no value.
    if (row.fbUserId) json["fbUserId"] = *row.fbUserId;
    if (row.avatarEmbedded) json["avatarEmbedded"] = *row.avatarEmbedded;
    return json;
}

MarathonTableRow RowOf(const Json& json) {
    MarathonTableRow row;
    // The one required field: without it this throws, and ReadState stops at that row. The other
    // fields fall back to defaults when missing.
    row.userId = json.at("userId").get<std::string>();
    row.nick = json.value("nick", std::string());
    // The contains check must come first, because operator[] on a const object may not be used
    // with a missing key. A value of another type, such as null, leaves the field unset.
    if (json.contains("fbUserId") && json["fbUserId"].is_string()) row.fbUserId = json["fbUserId"].get<std::string>();
    if (json.contains("avatarEmbedded") && json["avatarEmbedded"].is_number_integer())
        row.avatarEmbedded = json["avatarEmbedded"].get<int32_t>();
    row.cheater = json.value("cheater", false);
    row.score = json.value("score", 0);
    row.hasGoldenTicket = json.value("hasGoldenTicket", false);
    return row;
}

std::mt19937& Random() {
    // Seeded once and then shared, so successive draws continue one sequence and differ between
    // runs.
    static std::mt19937 random{std::random_device{}()};
    return random;
}

}  // namespace

std::string FakeMarathonService::FilePath() { return Platform::DataFolder::Path() + "/" + fileName; }

bool FakeMarathonService::slowInternet() { return State().slowInternet; }

void FakeMarathonService::SetSlowInternet(bool value) {
    State().slowInternet = value;
    SaveState();
}

// Destroys every instance, so references from GetInstance end here. The file stays, and since the
// read flag is cleared too, the next GetInstance loads it again.
void FakeMarathonService::ResetStatic() { State() = FakeState{}; }

FakeMarathonService& FakeMarathonService::GetInstance(Core::App& app,
                                                      const std::shared_ptr<const Model::Happenings::HappeningMeta>& meta) {
    auto& state = State();
    if (!state.read) {
        // Set before the attempt, so a file that cannot be read is not tried again on each call.
        state.read = true;
        ReadState(app);
    }
    // The lookup inserts an empty pointer for a new id, which the next line fills. An instance
    // loaded from the file keeps the definition it was built with, not the one passed here. The
    // returned reference lasts until ClearTable or ResetStatic.
    auto& instance = state.instances[meta->id];
    if (!instance) instance = std::make_unique<FakeMarathonService>(app, meta);
    return *instance;
}

void FakeMarathonService::ClearTable(int32_t id) {
    auto& state = State();
    // Rewrites the file only if a table was really removed.
    if (state.instances.erase(id) > 0) SaveState();
}

void FakeMarathonService::ReadState(Core::App& app) {
    const std::string path = FilePath();
    if (!std::filesystem::exists(path)) return;
    try {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const Json root = Platform::ParseBoundedJson(text.str());
        auto& state = State();
        for (const auto& marathon : root.value("marathons", Json::array())) {
            const int32_t id = marathon.at("id").get<int32_t>();
            auto meta = app.happeningModule ? app.happeningModule->GetHappeningMeta(id) : nullptr;
            // A marathon without a definition is skipped; as saving writes only loaded instances,
            // its rows leave the file at the next save.
            if (!meta) continue;
            // Built aside and stored only once all its rows are read, so a bad row leaves no
            // half-filled table. Marathons read before it stay loaded.
            auto instance = std::make_unique<FakeMarathonService>(app, meta);
            for (const auto& row : marathon.value("rows", Json::array())) instance->sortedTable.push_back(RowOf(row));
            SortByScore(instance->sortedTable);
            state.instances[id] = std::move(instance);
        }
        state.slowInternet = root.value("slowInternet", false);
    } catch (const std::exception& e) {
        Platform::LogWrite(Platform::LogLevel::warning, "FakeMarathonService", fmt::format("Error reading {0}: {1}", path, e.what()));
    }
}

void FakeMarathonService::SaveState() {
    auto& state = State();
    const std::string path = FilePath();
    if (state.instances.empty()) {
        // With no tables left the file is removed; the error code overload keeps a failed removal
        // from throwing.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return;
    }
    Json marathons = Json::array();
    for (const auto& [id, instance] : state.instances) {
        Json rows = Json::array();
        for (const auto& row : instance->sortedTable) rows.push_back(RowJson(row));
        marathons.push_back(Json{{"id", id}, {"rows", std::move(rows)}});
    }
    // The whole file is rewritten each time, in the form
    // {"marathons":[{"id":7,"rows":[...]}],"slowInternet":false}.
    Core::Utils::FileUtils::WriteAllText(path, Json{{"marathons", std::move(marathons)}, {"slowInternet", state.slowInternet}}.dump());
}

// Takes the rows by value, so a caller may pass this instance's own sortedTable. The event comes
// last, when listeners can already find the new table in place.
void FakeMarathonService::SetTable(std::vector<MarathonTableRow> rows, bool resetTimeout) {
    SortByScore(rows);
    sortedTable = std::move(rows);
    SaveState();
    // Zero lies before any current time, so the next unforced lazy update runs at once.
    if (resetTimeout) nextLazyUpdateTime = 0;
    FireUpdated();
}

void FakeMarathonService::FireUpdated() const {
    auto shared = std::make_shared<std::vector<std::shared_ptr<const MarathonTableRow>>>();
    // Listeners get copies, so later changes to sortedTable do not alter rows they still hold.
    for (const auto& row : sortedTable) shared->push_back(std::make_shared<const MarathonTableRow>(row));
    Model::GameEvents::GameEvents<Model::GameEvents::Events::MarathonTableUpdatedEvent>::Fire(
        Model::GameEvents::Events::MarathonTableUpdatedEvent(happeningMeta, std::move(shared)));
}

// Edits the score in place without sorting, so the caller must pass the table through SetTable
// afterwards. Without a player id, an active marathon or a matching row nothing changes.
void FakeMarathonService::UpdateSelfScore() {
    Model::Players::Player* player = app.player();
    if (!player || !player->userId) return;
    const auto* active = player->marathons.GetActive(happeningMeta->id);
    if (!active) return;
    for (auto& row : sortedTable)
        if (row.userId == *player->userId) row.score = active->score;
}

Platform::Task<RefreshResult> FakeMarathonService::LazyUpdateScoreTable(bool forceUpdate) {
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    if (!forceUpdate && now < nextLazyUpdateTime) co_return RefreshResult::skipped;
    // Moved forward before the wait, so unforced calls arriving during the delay are skipped
    // instead of starting a second update.
    nextLazyUpdateTime = now + lazyUpdateTimeoutSeconds;
    const float delay = slowInternet() ? slowInternetDelay : defaultInternetDelay;
    fakeLog().info(fmt::format("Run LazyUpdateScoreTable with delay {0} seconds", delay));
    co_await Platform::DelayUnscaled(delay);
    UpdateSelfScore();
    // Sorts again because the player's new score may change the order; false keeps the waiting
    // time set above.
    SetTable(sortedTable, false);
    fakeLog().info("Finished LazyUpdateScoreTable");
    co_return RefreshResult::refreshed;
}

void FakeMarathonService::FillFakeGroup(Core::App& app, const Model::Players::SubStates::ActiveMarathon& activeCmp,
                                        int32_t count, int32_t cheaters, bool selfCheater) {
    auto meta = app.happeningModule ? app.happeningModule->GetHappeningMeta(activeCmp.id) : nullptr;
    if (!meta || !meta->marathon) return;
    const int32_t min = meta->marathon->minGoal ? meta->marathon->minGoal->goal : 0;
    // The bound is exclusive: scores reach 30 for smiles and 100 for other targets.
    const int32_t bound = meta->marathon->target == Model::Happenings::MarathonTarget::smiles ? 31 : 101;
    std::vector<MarathonTableRow> rows;
    const Model::Players::Player* player = app.player();
    MarathonTableRow self;
    self.userId = player && player->userId ? *player->userId : std::string();
    self.nick = player ? player->social.nick.value_or("") : std::string();
    self.avatarEmbedded = player ? player->social.avatarEmbedded : std::nullopt;
    self.cheater = selfCheater;
    self.score = activeCmp.score;
    rows.push_back(self);
    // The lower end is capped because the distribution needs its minimum not above its maximum: a
    // goal of 40 with bound 31 gives 30 to 30, so every generated score is 30.
    std::uniform_int_distribution<int32_t> scores(std::min(min, bound - 1), bound - 1);
    std::uniform_real_distribution<float> golden(0.0f, 1.0f);
    // The player's row is already in, so a count of 1 or less adds nobody and the numbering starts
    // at 1. With count 5 and cheaters 2, rows 1 and 2 are cheaters and rows 3 and 4 are not;
    // selfCheater is not counted among them.
    while (static_cast<int32_t>(rows.size()) < count) {
        const auto n = rows.size();
        MarathonTableRow row;
        row.userId = fmt::format("fakeUserId-{0}", n);
        row.nick = cheaters > 0 ? fmt::format("fakeCheater-{0}", n) : fmt::format("fakeNick-{0}", n);
        row.cheater = cheaters > 0;
        row.avatarEmbedded = Model::Players::SubStates::PlayerSocial::GetRandomEmbeddedAvatar();
        row.score = scores(Random());
        row.hasGoldenTicket = golden(Random()) <= 0.5f;
        rows.push_back(std::move(row));
        if (cheaters > 0) --cheaters;
    }
    // GetInstance loads the saved tables first, so the save inside SetTable keeps the other loaded
    // marathons and replaces only this one.
    GetInstance(app, meta).SetTable(std::move(rows), true);
}

}  // namespace Core::AppModule::Happenings::Marathon::Service
