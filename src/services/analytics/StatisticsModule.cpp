#include "services/analytics/StatisticsModule.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "foundation/core/files/FileUtils.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "common/Constants.h"
#include "platform/device/DataFolder.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/files/WriteQueue.h"
#include "platform/time/Clock.h"
#include "services/analytics/WebUtility.h"

namespace Core::Managers::Analytics {
namespace {

const Core::Utils::Log& statisticsModuleLog() {
    static const Core::Utils::Log logger("StatisticsModule");
    return logger;
}

int64_t Now() { return ::Platform::Clock::UtcNowMillis(); }

// The batch id a file name stands for: a decimal 64-bit integer and nothing else.
std::optional<int64_t> BatchIdOf(const std::string& name) {
    int64_t value = 0;
    const char* end = name.data() + name.size();
    const auto [rest, error] = std::from_chars(name.data(), end, value);
    if (name.empty() || error != std::errc() || rest != end) return std::nullopt;
    return value;
}

// The batch names in the folder in id order: the files with an integer name, and
// the complete temporary file an interrupted write left in place of a missing one.
std::vector<int64_t> BatchIds(const std::string& folder) {
    std::vector<int64_t> ids;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        const std::string suffix(Core::Utils::FileUtils::TempFileSuffix);
        if (name.size() > suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
        if (auto id = BatchIdOf(name)) ids.push_back(*id);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// The event's data as the log shows it: ids of the device, the player, adverts
// and store receipts are masked wherever they stand.
nlohmann::json Masked(const nlohmann::json& data) {
    static constexpr std::array<std::string_view, 8> idKeys{"advertisingId", "platformReceiptId", "deviceUniqueIdentifier",
                                                            "deviceId",      "playerId",          "userId",
                                                            "socialId",      "fbId"};
    if (data.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : data) out.push_back(Masked(item));
        return out;
    }
    if (!data.is_object()) return data;
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : data.items()) {
        const bool isId = std::find(idKeys.begin(), idKeys.end(), key) != idKeys.end();
        out[key] = isId && !value.is_null() ? nlohmann::json("***") : Masked(value);
    }
    return out;
}

}  // namespace

StatisticsModule::StatisticsModule() : StatisticsModule(Options{}) {}

StatisticsModule::StatisticsModule(Options options)
    : isAdmin(std::move(options.isAdmin)), fixedUrl(std::move(options.url)) {
    folderPath = options.folder.empty() ? ::Platform::DataFolder::Path() + persistentDirectoryName : options.folder;
    if (!folderPath.ends_with('/')) folderPath += '/';
    ReadState();
    webUtility = std::make_unique<WebUtility>(*this, std::move(options.transport));
    if (options.startSender) webUtility->Start();
}

StatisticsModule::~StatisticsModule() { Destroy(); }

void StatisticsModule::Destroy() {
    webUtility.reset();
    ::Platform::Files::WriteQueue::Shared().WaitFor(folderPath + currentBatchFileName);
    if (!lastBatchPath.empty()) ::Platform::Files::WriteQueue::Shared().WaitFor(lastBatchPath);
}

void StatisticsModule::ReadState() {
    const std::string path = folderPath + currentBatchFileName;
    if (Core::Utils::FileUtils::Exists(path)) {
        try {
            state = CurrentState::FromJsonText(Core::Utils::FileUtils::ReadAllText(path));
        } catch (const std::exception& e) {
            statisticsModuleLog().error(std::string("Got exception deserializing current state from file: ") + e.what());
            state = CurrentState{};
        }
    }
    // Stopped between closing the open batch and rewriting the state: the batch file
    // holds the same events (the state is written before a batch closes), and is kept.
    if (state.currentBatch && Core::Utils::FileUtils::Exists(BatchPath(state.currentBatch->batchId)))
        state.currentBatch.reset();
    // A lost or older state file must not hand out the name of a batch still waiting.
    state.lastBatchId = std::max(state.lastBatchId, HighestBatchFile());
    if (state.currentBatch) state.currentBatch->readyToSendTime.reset();
    writtenEventId = state.lastEventId;
}

int64_t StatisticsModule::HighestBatchFile() const {
    const auto ids = BatchIds(folderPath);
    return ids.empty() ? 0 : ids.back();
}

std::string StatisticsModule::BatchPath(int64_t batchId) const { return folderPath + std::to_string(batchId); }

bool StatisticsModule::IsReady(const Batch& batch) const {
    if (batch.events.empty()) return false;
    if (int64_t(batch.events.size()) >= batchMaxEvents) return true;
    return !batch.readyToSendTime || Now() >= *batch.readyToSendTime;
}

void StatisticsModule::WriteState() {
    // A copy of the state is serialised on the writer thread.
    const auto ticket = Core::Utils::FileUtils::QueueWrite(folderPath + currentBatchFileName, [copy = state] {
        const std::string text = copy.ToJsonText();
        return std::vector<uint8_t>(text.begin(), text.end());
    });
    unwritten.emplace_back(ticket, state.lastEventId);
}

int64_t StatisticsModule::lastWrittenEventId() {
    // A later state write holds all of an earlier one, or the batch file written before it does.
    const std::string path = folderPath + currentBatchFileName;
    auto& queue = ::Platform::Files::WriteQueue::Shared();
    while (!unwritten.empty() && queue.IsDurable(path, unwritten.front().first)) {
        writtenEventId = std::max(writtenEventId, unwritten.front().second);
        unwritten.pop_front();
    }
    return writtenEventId;
}

void StatisticsModule::TrackEvent(StatEvent evt, bool sendImmediately) {
    evt.eventId = ++state.lastEventId;
    statisticsModuleLog().info("Event [" + evt.eventType + "] fired, data: " +
               (evt.eventData.is_null()
                    ? std::string("{}")
                    : Masked(evt.eventData).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    if (!state.currentBatch) {
        Batch batch;
        batch.batchId = ++state.lastBatchId;
        batch.readyToSendTime = Now() + batchMaxLifetimeMillis;
        state.currentBatch = std::move(batch);
    }
    state.currentBatch->events.push_back(evt.ToJsonText());
    // The event and its id are in the state before the batch may close: a stop at any
    // point of the close leaves the state or the batch file holding all of it.
    WriteState();
    if (sendImmediately || IsReady(*state.currentBatch)) FinalizeBatch();
}

void StatisticsModule::FinalizeBatch() {
    bool closed = false;
    if (state.currentBatch && !state.currentBatch->events.empty()) {
        lastBatchPath = BatchPath(state.currentBatch->batchId);
        Core::Utils::FileUtils::QueueWrite(lastBatchPath, [batch = *state.currentBatch] {
            const std::string text = batch.ToJsonText();
            return std::vector<uint8_t>(text.begin(), text.end());
        });
        closed = true;
    }
    state.currentBatch.reset();
    // The state no longer holds the batch once its file is written.
    WriteState();
    if (closed && webUtility) webUtility->RunSchedule();
}

void StatisticsModule::MaybeFinalizeBatch() {
    if (state.currentBatch && IsReady(*state.currentBatch)) FinalizeBatch();
}

void StatisticsModule::MoveAside(const std::string& path, const std::string& reason) {
    statisticsModuleLog().warn("File " + path + " " + reason + ". Moving it aside.");
    std::error_code error;
    std::filesystem::rename(path, path + ".unreadable", error);
    if (error) Core::Utils::FileUtils::Delete(path);
}

std::optional<std::vector<StatisticsModule::TakenBatch>> StatisticsModule::GetNextBatchesToSend() {
    MaybeFinalizeBatch();
    // The batch closed last is sent once its file is there (its write was queued a
    // second or more ago, so this rarely waits).
    if (!lastBatchPath.empty()) ::Platform::Files::WriteQueue::Shared().WaitFor(lastBatchPath);
    if (!std::filesystem::is_directory(folderPath)) return std::nullopt;
    const auto ids = BatchIds(folderPath);
    if (ids.empty()) return std::nullopt;
    std::vector<TakenBatch> taken;
    int64_t sum = 0;
    for (const int64_t id : ids) {
        const std::string name = std::to_string(id);
        const std::string path = folderPath + name;
        BatchRead read;
        try {
            read = ReadBatch(Core::Utils::FileUtils::ReadAllText(path));
        } catch (const std::exception&) {
            MoveAside(path, "is not a readable batch");
            continue;
        }
        if (!read.batch) {
            statisticsModuleLog().warn("File " + path + " deserialized to null. Deleting file.");
            Core::Utils::FileUtils::Delete(path);
            continue;
        }
        if (!read.hasEvents) {
            statisticsModuleLog().warn("batch.events are null in " + path + ". Deleting file.");
            Core::Utils::FileUtils::Delete(path);
            continue;
        }
        sum += int64_t(read.batch->events.size());
        // A request holds at most 100 events; a larger foreign file still goes alone.
        if (sum > batchMaxEvents && !taken.empty()) break;
        taken.push_back(TakenBatch{name, std::move(*read.batch)});
    }
    return taken;
}

void StatisticsModule::DeleteBatchFiles(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (auto id = BatchIdOf(name)) Core::Utils::FileUtils::Delete(BatchPath(*id));
    }
}

void StatisticsModule::SetUrl(const std::optional<std::string>& newUrl) {
    if (newUrl) ::Platform::PlayerPrefs::SetString(prefsAdmKey, *newUrl);
    else ::Platform::PlayerPrefs::DeleteKey(prefsAdmKey);
    ::Platform::PlayerPrefs::Save();
}

std::string StatisticsModule::url() const {
    if (fixedUrl) return *fixedUrl;
    const bool mayOverride = Core::Managers::Platform::isDev || (isAdmin && isAdmin());
    if (mayOverride && ::Platform::PlayerPrefs::HasKey(prefsAdmKey)) return ::Platform::PlayerPrefs::GetString(prefsAdmKey);
    return Core::Constants::analyticsUrl();
}

}  // namespace Core::Managers::Analytics
