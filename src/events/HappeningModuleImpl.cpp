/*
 * Loads the live-event definitions and matches them with the player's records to tell which events
 * run. RunLoader repeats LoadStep until a load counts as done; the text comes from the network or
 * the cache, BuildMetas parses it, and UpdateMetas sorts and filters the result into metas.
 * Queries walk metas in that order, so the first match wins, while records are changed through the
 * command runner. RunStartTask ties the two sides together: it waits for the player and for the
 * first load attempt before it finishes events that ended in the meantime.
 */
#include "events/HappeningModuleImpl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/EventsHappenings.h"
#include "events/HappeningCommandRunner.h"
#include "events/HappeningRules.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/core/files/IOUtils.h"
#include "foundation/core/json/JsonHelper.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/text/StringUtils.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/events/GameEvents.h"
#include "platform/async/Waits.h"
#include "platform/device/DataFolder.h"
#include "platform/time/Time.h"

namespace Core::AppModule::Happenings {
namespace {

using Core::Utils::FileUtils;
using Model::Happenings::ActiveHappening;
using Model::Happenings::HappeningMeta;
using Model::Happenings::HappeningType;

const Core::Utils::Log& moduleLog() {
    static const Core::Utils::Log logger("HappeningModuleImpl");
    return logger;
}

std::string PathOf(const char* name) { return Platform::DataFolder::PathOf(name); }

std::string IdsOf(const std::vector<HappeningModule::MetaPtr>& list) {
    std::string ids;
    for (const auto& meta : list) ids += (ids.empty() ? "" : ", ") + std::to_string(meta->id);
    return ids;
}

// A missing file and a failed read both come back as empty text, which callers treat as having no
// cache.
std::string ReadCache() {
    const std::string path = PathOf(HappeningModuleImpl::cacheFile);
    try {
        if (!FileUtils::Exists(path)) return {};
        return FileUtils::ReadAllText(path);
    } catch (const std::exception& e) {
        moduleLog().warn("Cannot read the cached events meta", e);
        return {};
    }
}

// Any 2xx passes; a redirect or an error status does not, nor does status 0.
bool IsSuccess(const Platform::WebResponse& response) { return response.status >= 200 && response.status < 300; }

int64_t Now() { return Core::Utils::ServerTime::GetTimeUnixSeconds(); }

}  // namespace

// An empty fetch falls back to the platform's web request, so a caller can supply its own
// transport.
HappeningModuleImpl::HappeningModuleImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                         std::shared_ptr<HappeningCommandRunner> commands, Fetch fetch)
    : appProxy(std::move(appProxy)),
      commands(std::move(commands)),
      fetch(fetch ? std::move(fetch) : Fetch(&Platform::WebRequest::Send)),
      log(moduleLog()) {
    // The same for every module, so it stays after one goes.
    Model::Players::SubStates::PlayerHappeningSeasonPassState::changed = [](const auto& state) {
        Model::GameEvents::GameEvents<Model::GameEvents::Events::SeasonPassStateChangeEvent>::Fire(
            Model::GameEvents::Events::SeasonPassStateChangeEvent(state));
    };
}

// The loader coroutine can still be suspended here. It holds its own copy of the token and tests
// it after the fetch and after the load step, before it touches members that are gone by then.
HappeningModuleImpl::~HappeningModuleImpl() { cancel.Cancel(); }

Core::App& HappeningModuleImpl::app() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    if (!held) throw Core::Utils::NullReferenceError("The application record is not set");
    return *held;
}

// Throws instead of returning null, so every method that reads records needs a loaded player.
Model::Players::Player& HappeningModuleImpl::player() const {
    Model::Players::Player* held = app().player();
    if (!held) throw Core::Utils::NullReferenceError("The player is not loaded");
    return *held;
}

// Gives a try the rest of the download budget, held between 1 and 10 seconds: 25 seconds left
// gives 10, 4.4 gives 4, and 0.3 rounds to 0 and is raised to 1.
int HappeningModuleImpl::TryTimeoutSeconds(double secondsSinceStart) {
    // nearbyint rounds halves to the even number in the default rounding mode.
    const int left = static_cast<int>(std::nearbyint(downloadBudgetSeconds - secondsSinceStart));
    // Without a floor a late try would get no time-out at all and start-up would hang.
    return std::max(1, std::min(10, left));
}

void HappeningModuleImpl::StartMetaLoader() {
    if (loaderStarted) {
        log.info("MetaLoader already started");
        return;
    }
    // Nothing in this class's methods clears the flag again, so one module runs at most one
    // loader.
    loaderStarted = true;
    RunLoader(cancel.Token()).Forget(Platform::CancelReport::ignore);
}

// Runs until downloaded is set. A failed step leaves it unset, and the loop sleeps until the next
// tick of a fixed schedule.
Platform::Task<void> HappeningModuleImpl::RunLoader(Platform::CancellationToken token) {
    double nextFiring = Platform::Time::unscaledTime();
    while (!downloaded) {
        if (!loadingNow) {
            co_await LoadStep(GetHappeningMetaMode(), token);
            // Must come before firstAttempt is touched, since a cancelled token can mean the
            // module is gone.
            if (token.IsCancellationRequested()) co_return;
            // Releases RunStartTask even when the attempt failed. Later rounds get here again,
            // hence the Try form.
            firstAttempt.TrySetResult();
        }
        if (downloaded) break;
        const double now = Platform::Time::unscaledTime();
        // Ticks are counted from the start time, not from the end of a step, and missed ones are
        // skipped: with period p, a step that ends at 2.5p waits for 3p.
        do nextFiring += periodicInvokerPeriodSeconds;
        while (nextFiring <= now);
        co_await Platform::DelayUnscaled(static_cast<float>(nextFiring - now), token);
    }
}

Platform::Task<void> HappeningModuleImpl::LoadStep(HappeningMetaMode mode, Platform::CancellationToken token) {
    if (loadingNow) co_return;
    loadingNow = true;
    // Lowers loadingNow on every way out, including an exception. It keeps its own token because
    // after a cancel the flag it refers to may no longer exist.
    struct Clear {
        bool& flag;
        Platform::CancellationToken token;
        ~Clear() {
            if (!token.IsCancellationRequested()) flag = false;
        }
    } clear{loadingNow, token};
    // No definitions is a valid outcome in this mode, so the load counts as done and the loader
    // stops.
    if (mode == HappeningMetaMode::none) {
        downloaded = true;
        co_return;
    }
    const std::string url =
        mode == HappeningMetaMode::dev ? Core::Constants::happeningsDevMetaUrl() : Core::Constants::happeningsMetaUrl();
    if (url.empty()) {
        // Nothing to wait for or to try again: what the cache holds is this run's.
        downloaded = true;
        if (auto cached = FromCacheAlone()) UpdateMetas(std::move(*cached));
        co_return;
    }
    auto built = co_await Download(mode, token);
    // Leaving downloaded unset is what makes RunLoader try again at its next tick.
    if (token.IsCancellationRequested() || !built) co_return;
    downloaded = true;
    UpdateMetas(std::move(*built));
}

// Makes up to maxTries requests, a second apart, and returns the first text that parses, be it
// from the network or the cache. A usable cache therefore ends the loader even when the device is
// offline. None means that no definitions were obtained or that the call was cancelled.
Platform::Task<std::optional<std::vector<HappeningModule::MetaPtr>>> HappeningModuleImpl::Download(
    HappeningMetaMode mode, Platform::CancellationToken token) {
    // Taken once, before the loop, so all tries share one budget and later ones get shorter
    // time-outs.
    const double startTime = Platform::Time::unscaledTime();
    for (int tries = 0;;) {
        const std::string url =
            mode == HappeningMetaMode::dev ? Core::Constants::happeningsDevMetaUrl() : Core::Constants::happeningsMetaUrl();
        if (mode == HappeningMetaMode::dev) log.warn("USING DEV EVENTS FILE: " + url);
        log.info("Request to " + url);
        Platform::WebRequestData request;
        request.url = url;
        request.timeoutSeconds = TryTimeoutSeconds(Platform::Time::unscaledTime() - startTime);
        const Platform::WebResponse response = co_await fetch(std::move(request));
        // Nothing of the module may be used after the await until this test has passed.
        if (token.IsCancellationRequested()) co_return std::nullopt;

        // A 2xx answer with an empty body counts as no answer and falls through to the cache.
        const bool fromNetwork = IsSuccess(response) && !response.body.empty();
        if (!fromNetwork && response.status != 0 && !IsSuccess(response))
            log.info(fmt::format("Events meta request answered {0}, not taken", response.status));
        std::string text = fromNetwork ? response.body : ReadCache();
        if (text.empty()) {
            log.info("Cannot download events meta, no cached events: " + url);
        } else {
            if (!fromNetwork) log.info("No connection - using cached events meta");
            std::optional<std::vector<MetaPtr>> built;
            // A text that fails to parse leaves built empty and uses up this try. If it came from
            // the network, the cache is not consulted until a later try gets no usable answer.
            try {
                built = BuildMetas(Core::Utils::JsonHelper::Parse(text));
            } catch (const std::exception& e) {
                log.info(fmt::format("isOffline: {0}, tryNum: {1}", fromNetwork ? "False" : "True", tries + 1));
                log.info("Events meta file content: " + Core::Utils::StringUtils::EscapeControls(text));
                log.error("Error parsing events meta", e);
            }
            if (built) {
                // Only text that has just been parsed is written, so a malformed answer cannot
                // replace a good cache. Text read from the cache is not written back.
                if (fromNetwork) {
                    try {
                        // On the data folder's writer thread: a later read of the cache waits for it.
                        FileUtils::QueueWrite(PathOf(cacheFile), [text] { return std::vector<uint8_t>(text.begin(), text.end()); });
                    } catch (const std::exception& e) {
                        log.error("Cannot write the events meta cache", e);
                        co_return std::nullopt;
                    }
                }
                log.info("Happenings json loaded.");
                co_return built;
            }
        }
        if (++tries == maxTries) {
            // The loader can end up here on every tick, so only the first time is a warning and
            // the rest are plain information.
            if (std::exchange(warnedRetries, true)) log.info("Maximum retries reached");
            else log.warn("Maximum retries reached");
            co_return std::nullopt;
        }
        co_await Platform::DelayUnscaled(1, token);
    }
}

// Used when no server address is configured. The caller has already marked the load as done, so a
// missing or unreadable cache is not tried again and metas stays as it was.
std::optional<std::vector<HappeningModule::MetaPtr>> HappeningModuleImpl::FromCacheAlone() {
    const std::string text = ReadCache();
    if (text.empty()) {
        log.info("No events server, no cached events");
        return std::nullopt;
    }
    try {
        auto built = BuildMetas(Core::Utils::JsonHelper::Parse(text));
        log.info("No events server - using cached events meta");
        return built;
    } catch (const std::exception& e) {
        log.error("Error parsing events meta", e);
        return std::nullopt;
    }
}

// Throws when the file as a whole has the wrong shape, but drops a single broken event with a log
// line: of three events with a bad second one, two are returned.
std::vector<HappeningModule::MetaPtr> HappeningModuleImpl::BuildMetas(const nlohmann::json& file) const {
    Core::Utils::JsonHelper::ExpectObject(file, "HappeningsMetaDto");
    std::vector<MetaPtr> built;
    const auto events = file.find("events");
    // A file without events is a successful load of an empty list, not a failure to be retried.
    if (events == file.end() || events->is_null()) return built;
    if (!events->is_array()) throw Core::Utils::JsonMemberError("events", "expected an array");
    for (const auto& event : *events) {
        // The id and name as far as they read, for the log line of a broken event.
        const auto id = event.is_object() ? event.value("id", nlohmann::json()) : nlohmann::json();
        const auto name = event.is_object() ? event.value("name", nlohmann::json()) : nlohmann::json();
        try {
            built.push_back(std::make_shared<const HappeningMeta>(event.get<Model::Happenings::HappeningMetaDto>()));
        } catch (const std::exception& e) {
            log.error(fmt::format("Skipping event {0}:{1}, it cannot be built: {2}",
                                  id.is_null() ? "?" : id.dump(),
                                  name.is_string() ? Core::Utils::StringUtils::EscapeControls(name.get<std::string>()) : "",
                                  e.what()));
        }
    }
    return built;
}

void HappeningModuleImpl::UpdateMetas(std::vector<MetaPtr> built) {
    // Later searches take the first match, so this order decides which of several events of a kind
    // is picked. The stable sort keeps file order among equals.
    std::stable_sort(built.begin(), built.end(),
                     [](const MetaPtr& x, const MetaPtr& y) { return Model::Happenings::HappeningMetaComparer{}(*x, *y); });
    // Has to run before the loop below, which moves pointers out of built and leaves nulls that
    // IdsOf would dereference.
    log.info("Events meta downloaded, found events: " + IdsOf(built));
    std::vector<MetaPtr> usable;
    for (auto& meta : built) {
        if (meta->CanBeUsed(log)) usable.push_back(std::move(meta));
    }
    // The list is replaced as a whole, so definitions from an earlier load or an admin edit do not
    // survive.
    metas = std::move(usable);
    log.info("Can use events: " + IdsOf(metas));
}

// The order matters: without the player the record lookup throws, and before the first load
// attempt ends metas is empty, so no record could be matched and finished. Old records are cleaned
// last, once the expired ones have been marked.
Platform::Task<void> HappeningModuleImpl::RunStartTask(Platform::Task<void> playerInitialized) {
    co_await playerInitialized;
    co_await firstAttempt.task();
    FinishInactiveHappenings();
    if (commands) commands->CleanOld(*this);
}

void HappeningModuleImpl::FinishInactiveHappenings() {
    const int64_t now = Now();
    // The records are gathered first so that Finish does not run while the player's map is being
    // iterated.
    std::vector<std::shared_ptr<Model::Players::SubStates::PlayerHappening>> records;
    for (const auto& [id, record] : player().happenings.allHappenings()) records.push_back(record);
    for (const auto& record : records) {
        if (record->finished) continue;
        MetaPtr meta = GetHappeningMeta(record->id);
        // A record without a usable definition is left alone, because its end cannot be worked
        // out.
        if (!meta || !meta->IsStarted(now)) continue;
        if (meta->IsFinished(*record, now)) {
            const ActiveHappening happening{meta, record};
            commands->Finish(happening);
            // Remembered for TakeFinishedAtStart, and only reached when Finish did not throw.
            finishedAtStart.push_back(happening);
        }
    }
}

// The exchange empties the stored list, so a second call gets nothing.
std::vector<ActiveHappening> HappeningModuleImpl::TakeFinishedAtStart() { return std::exchange(finishedAtStart, {}); }

HappeningModule::MetaPtr HappeningModuleImpl::GetHappeningMeta(int32_t id) {
    for (const auto& meta : metas) {
        if (meta->id == id) return meta;
    }
    return nullptr;
}

// Running takes three things: a record of the player, a definition that has started, and an end
// not yet reached for that record. A null definition yields none.
std::optional<ActiveHappening> HappeningModuleImpl::GetActiveHappening(const MetaPtr& meta, int64_t now) {
    if (!meta) return std::nullopt;
    auto record = player().happenings.GetOrNull(meta->id);
    if (!record || meta->IsFinished(*record, now) || !meta->IsStarted(now)) return std::nullopt;
    return ActiveHappening{meta, record};
}

std::vector<ActiveHappening> HappeningModuleImpl::GetActiveHappenings(int64_t now, const Predicate& predicate) {
    std::vector<ActiveHappening> running;
    for (const auto& meta : metas) {
        // An empty predicate lets every definition through.
        if (predicate && !predicate(*meta)) continue;
        if (auto active = GetActiveHappening(meta, now)) running.push_back(std::move(*active));
    }
    return running;
}

std::optional<ActiveHappening> HappeningModuleImpl::GetFirstActiveEventMetaByType(HappeningType type, int64_t now) {
    for (const auto& meta : metas) {
        // A definition of the right kind that is not running is passed over, so a later one can
        // still be returned.
        if (meta->tpe != type) continue;
        if (auto active = GetActiveHappening(meta, now)) return active;
    }
    return std::nullopt;
}

void HappeningModuleImpl::FinishExpiredHappenings() {
    const int64_t now = Now();
    // Iterates over a copy, so the loop and its definitions stay valid even if metas changes while
    // Finish runs.
    const std::vector<MetaPtr> list = metas;
    for (const auto& meta : list) {
        auto record = player().happenings.GetOrNull(meta->id);
        // The finished flag keeps an event from being finished twice. Unlike the start-up pass,
        // these are not added to finishedAtStart.
        if (record && !record->finished && meta->IsFinished(*record, now)) commands->Finish({meta, record});
    }
}

// Tries the definitions of the kind in order until one is running or can be activated. If the
// first is finished and the second has no record but may start, the second is activated and
// returned, and a third is not looked at.
std::optional<ActiveHappening> HappeningModuleImpl::GetOrActivateHappening(HappeningType type) {
    // Warns once per module and carries on with whatever metas holds.
    if (!downloaded && !std::exchange(warnedNotDownloaded, true)) log.warn("Meta is not downloaded!");
    const int64_t now = Now();
    const std::vector<MetaPtr> list = metas;
    for (const auto& meta : list) {
        if (meta->tpe != type) continue;
        std::string message;
        std::optional<ActiveHappening> result;
        auto record = player().happenings.GetOrNull(meta->id);
        // A record already marked finished rules its definition out for good here, so an event is
        // not activated a second time.
        if (record && record->finished) {
            message = "Happening finished, not activating " + meta->ToString();
        } else if (record && !meta->IsFinished(*record, now)) {
            message = "Active happening " + meta->ToString();
            result = ActiveHappening{meta, record};
        } else if (record) {
            message = "Happening finished by date " + meta->ToString();
        } else {
            // Reached only when the player has no record of this event. A left value holds the
            // reason for the refusal.
            const auto decision = Model::Happenings::CanActivateNewEventNonDuplicated(*meta, app(), now);
            if (decision.IsLeft()) {
                message = fmt::format("Cannot activate new event right now: {0}, {1}", decision.left, meta->ToString());
            } else {
                // Must precede the lookup below, which needs the record the command adds. A
                // refused command throws, so no event is fired then.
                commands->Activate(meta);
                message = "Activated event " + meta->ToString();
                result = ActiveHappening{meta, player().happenings.GetOrNull(meta->id)};
            }
        }
        // The last message is kept on the definition, so repeated calls log only when the outcome
        // changes.
        if (message != meta->activationMessage) {
            log.info(message);
            meta->activationMessage = message;
        }
        if (result) {
            Model::GameEvents::GameEvents<Model::GameEvents::Events::HappeningActiveEvent>::Fire(
                Model::GameEvents::Events::HappeningActiveEvent(*result));
            return result;
        }
    }
    return std::nullopt;
}

// Without a mode file the build decides: dev for a development build, prod otherwise. A file's
// text is compared without white space or case, so " Dev " means dev, and an unknown word turns
// live events off.
HappeningMetaMode HappeningModuleImpl::GetHappeningMetaMode() {
    const std::string path = PathOf(modeFile);
    if (!FileUtils::Exists(path)) return Core::Managers::Platform::isDev ? HappeningMetaMode::dev : HappeningMetaMode::prod;
    std::string text = FileUtils::ReadAllText(path);
    std::string word;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return Core::Utils::TryParse<HappeningMetaMode>(word).value_or(HappeningMetaMode::none);
}

void HappeningModuleImpl::AdmSetHappeningMetaMode(HappeningMetaMode mode) {
    if (mode == HappeningMetaMode::prod) FileUtils::Delete(PathOf(modeFile));
    else FileUtils::WriteAllText(PathOf(modeFile), ToString(mode));
    Core::Utils::IOUtils::SyncFs();
}

void HappeningModuleImpl::AdmSetFakeHappenings(const Model::Happenings::HappeningsMetaDto& dto) {
    FileUtils::WriteAllText(PathOf(fakeFile), Core::Utils::JsonHelper::ToJson(dto));
    Core::Utils::IOUtils::SyncFs();
}

std::vector<HappeningMetaStatus> HappeningModuleImpl::AdmGetStatuses() {
    std::vector<HappeningMetaStatus> statuses;
    for (const auto& meta : metas) statuses.push_back({meta});
    return statuses;
}

// Changes the list in memory only. A known id is replaced in its place and a new one goes to the
// end; a definition that cannot be used is ignored and leaves the existing one standing.
void HappeningModuleImpl::AdmUpdateFakeHappening(const Model::Happenings::HappeningMetaDto& dto) {
    auto meta = std::make_shared<const HappeningMeta>(dto);
    if (!meta->CanBeUsed(log)) return;
    for (auto& existing : metas) {
        if (existing->id == meta->id) {
            existing = meta;
            return;
        }
    }
    metas.push_back(std::move(meta));
}

void HappeningModuleImpl::AdmRemoveFakeHappening(int32_t id) {
    // Both conditions must hold: a definition not marked fake stays even if its id matches.
    std::erase_if(metas, [id](const MetaPtr& meta) { return meta->id == id && meta->fake; });
}

// Deletes files only: the definitions in memory stay for this run, and so does the mode file.
void HappeningModuleImpl::AdmWipeCacheAndFakeFiles() {
    for (const char* name : {cacheFile, fakeFile}) {
        if (FileUtils::Exists(PathOf(name))) FileUtils::Delete(PathOf(name));
    }
}

}  // namespace Core::AppModule::Happenings
