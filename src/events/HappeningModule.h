#pragma once
// The live-event module: the definitions of this run, the player's running event
// of each kind, and the admin panel's operations. Now is Unix seconds of the
// server clock.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/HappeningType.h"
#include "data/player/happenings/ActiveHappening.h"
#include "events/HappeningMetaMode.h"
#include "platform/async/Task.h"

namespace Model::Happenings {
struct HappeningMetaDto;
struct HappeningsMetaDto;
}  // namespace Model::Happenings

namespace Core::AppModule::Happenings {

// The admin panel's row of one usable definition.
struct HappeningMetaStatus {
    std::shared_ptr<const Model::Happenings::HappeningMeta> meta;
};

class HappeningModule {
public:
    using MetaPtr = std::shared_ptr<const Model::Happenings::HappeningMeta>;
    using Predicate = std::function<bool(const Model::Happenings::HappeningMeta&)>;

    virtual ~HappeningModule() = default;

    // A load of the definitions succeeded (or the mode is none).
    virtual bool metaDownloaded() const { return false; }
    // Completes when the first load attempt has ended, whatever its outcome.
    virtual Platform::Task<void> firstMetaDownloadedOrSkipped() { return Platform::CompletedTask(); }
    virtual void StartMetaLoader() {}

    // The usable definitions of this run, in start order.
    virtual std::vector<MetaPtr> GetHappeningMetas() { return {}; }
    // The usable definition with that id, or none.
    virtual MetaPtr GetHappeningMeta(int32_t id) {
        (void)id;
        return nullptr;
    }
    // The player's record with the definition, while the event runs at now.
    virtual std::optional<Model::Happenings::ActiveHappening> GetActiveHappening(const MetaPtr& meta, int64_t now) {
        (void)meta;
        (void)now;
        return std::nullopt;
    }
    // The first running event of that kind at now, or none.
    virtual std::optional<Model::Happenings::ActiveHappening> GetFirstActiveEventMetaByType(
        Model::Happenings::HappeningType type, int64_t now) = 0;
    // The running events at now whose definitions pass, in definition order.
    virtual std::vector<Model::Happenings::ActiveHappening> GetActiveHappenings(int64_t now,
                                                                                const Predicate& predicate) = 0;
    // Finishes every event whose time is over at server now.
    virtual void FinishExpiredHappenings() {}
    // The player's running event of that kind, activating one when one may be.
    virtual std::optional<Model::Happenings::ActiveHappening> GetOrActivateHappening(
        Model::Happenings::HappeningType type) {
        (void)type;
        return std::nullopt;
    }

    // The events the start-up finished before anyone listened, for their end of
    // season to be collected once; each is handed out once.
    virtual std::vector<Model::Happenings::ActiveHappening> TakeFinishedAtStart() { return {}; }

    virtual HappeningMetaMode GetHappeningMetaMode() { return HappeningMetaMode::none; }
    // Admin panel.
    virtual void AdmSetHappeningMetaMode(HappeningMetaMode mode) { (void)mode; }
    virtual void AdmSetFakeHappenings(const Model::Happenings::HappeningsMetaDto& dto) { (void)dto; }
    virtual std::vector<MetaPtr> AdmGetAllEventMetas() { return {}; }
    virtual std::vector<HappeningMetaStatus> AdmGetStatuses() { return {}; }
    virtual void AdmUpdateFakeHappening(const Model::Happenings::HappeningMetaDto& dto) { (void)dto; }
    virtual void AdmRemoveFakeHappening(int32_t id) { (void)id; }
    virtual std::vector<Model::Happenings::HappeningMetaDto> AdmLoadFakeEventsMetaJson();
    virtual void AdmWipeCacheAndFakeFiles() {}
};

}  // namespace Core::AppModule::Happenings
