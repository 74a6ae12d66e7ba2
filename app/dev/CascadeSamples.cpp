/*
 * Builds one in-memory cascade happening and feeds it to the preview app and the cascade popups.
 * Each render goes through SampleApp, which loads the design tables, puts the shared sample into
 * the named state and hangs fresh routines on a static preview app. The popup then reads its slot,
 * target and count back through the CascadeCtl interface. Sample and preview app exist once, so a
 * later render overwrites the state of an earlier one.
 */
#include "dev/CascadeSamples.h"

#include <memory>
#include <optional>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/tables/DesignTables.h"
#include "events/cascade/CascadeCtl.h"
#include "foundation/core/ServerTime.h"
#include "ui/popups/cascade/CascadeMainPopup.h"
#include "ui/popups/cascade/CascadeStartPopup.h"
#include "ui/screens/PreviewMain.h"

namespace Dev {
namespace {

using namespace Core::AppModule::Happenings::Cascade;

class SampleCascade final : public CascadeCtl {
public:
    // Filling the happening here means running holds a value from construction on, which the
    // accessors below rely on when they dereference it unchecked.
    SampleCascade() { Set("mono"); }

    // Replaces the whole happening. "chest" shares the multi cascade with "multi", while
    // "finished" and unknown names fall to the mono room colour cascade.
    void Set(const std::string& state) {
        const bool multi = state == "multi" || state == "chest";
        auto meta = std::make_shared<Model::Happenings::HappeningMeta>();
        meta->id = 304;
        meta->tpe = Model::Happenings::HappeningType::cascade;
        // Start and end both hang on this one reading: the start lies 24 hours back, and the end
        // has 30 seconds beyond its 53 hours, so the time left does not drop below 53 hours at
        // once.
        const int64_t now = Core::Utils::ServerTime::GetTimeUnixMillis();
        meta->start = Core::Utils::DateTimeOffset{now - 86'400'000, 0};
        // 2 days and 5 hours left.
        meta->end = Core::Utils::DateTimeOffset{now + (53 * 3'600 + 30) * 1000LL, 0};
        meta->durationTillEnd = true;
        const CascadeType type = multi ? CascadeType::multi : CascadeType::monoRoomColor;
        meta->cascade = Model::Happenings::HappeningMetaCascade{type, Cascades::GetCascadeByType(type)};
        auto record = std::make_shared<Model::Players::SubStates::PlayerHappening>(304, meta->start);
        auto& cascade = record->cascade;
        // "chest" is tested before multi because multi is true for it as well: chest gives slot
        // 10, multi 11, finished 20, mono 4.
        cascade.currentSlotId = state == "finished" ? 20 : state == "chest" ? 10 : multi ? 11 : 4;
        cascade.lastSavedTargetCount = state == "finished" ? 0 : multi ? 20 : 11;
        running = Model::Happenings::ActiveHappening{meta, record};
    }

    const std::optional<Model::Happenings::ActiveHappening>& ah() const override { return running; }
    const CascadeInfo* currentCascade() const override { return running->meta->cascade->cascadeInfo; }
    std::optional<CascadeTarget> currentTarget() const override {
        return currentCascade()->GetSlotTargetOrNull(currentSlotId());
    }
    int32_t currentSlotId() const override { return running->state->cascade.currentSlotId; }
    int32_t lastSavedTargetCount() const override { return running->state->cascade.lastSavedTargetCount; }
    bool isProgressBarVisible() const override { return true; }
    // An already completed task lets a caller that waits for the update go straight on, with the
    // sample unchanged.
    Platform::Task<void> RunRoutineUpdate(Core::AppModule::Routines::AppRoutinesContext) override {
        return Platform::CompletedTask();
    }
    std::shared_ptr<Core::UI::UITask> CreateCascadeStartPopup(bool) override { return nullptr; }
    void OnProgressBarClick(Platform::Transform*) override {}

private:
    std::optional<Model::Happenings::ActiveHappening> running;
};

class SampleRoutines final : public Core::AppModule::Routines::AppRoutines {
public:
    explicit SampleRoutines(CascadeCtl& cascade) : cascade(cascade) {}
    Platform::Task<void> RunHotelViewRoutines(Core::AppModule::Routines::AppRoutinesContext) override {
        return Platform::CompletedTask();
    }
    Platform::Task<void> HotelViewPeriodicallyUpdate() override { return Platform::CompletedTask(); }
    void StopPeriodicallyUpdate() override {}
    bool inRoutineChain() const override { return false; }
    CascadeCtl* cascadeCtl() const override { return &cascade; }

private:
    // A reference, so a later Set on the sample shows through routines handed out earlier.
    CascadeCtl& cascade;
};

SampleCascade& Sample() {
    static SampleCascade cascade;
    return cascade;
}

// The tables must be loaded before the first Sample() call, since its constructor already looks up
// a cascade by type.
Core::App& SampleApp(const std::string& state) {
    Model::GameData::DesignTables::Init();
    static View::Screen::PreviewMain preview(2, 30);
    Sample().Set(state);
    preview.app().appRoutines = std::make_shared<SampleRoutines>(Sample());
    return preview.app();
}

}  // namespace

Core::App& CascadeSampleApp() { return SampleApp("mono"); }

const std::map<std::string, LevelPopupSample>& CascadeSamples() {
    static const std::map<std::string, LevelPopupSample> samples = {
        {"CascadeMainPopup",
         {{"mono", "multi", "finished", "chest"},
          [](Core::UI::Pref::WrappedPopup& p, const std::string& state) {
              // This comes before Init, which is handed Sample() and must find it in the wanted
              // state. The cast is unchecked, so the map key has to name the popup class that is
              // cast to.
              Core::App& app = SampleApp(state);
              static_cast<View::Popups::Cascade::CascadeMainPopup&>(p).Init(app, Sample());
          }}},
        {"CascadeStartPopup",
         {{"mono", "multi"},
          [](Core::UI::Pref::WrappedPopup& p, const std::string& state) {
              Core::App& app = SampleApp(state);
              static_cast<View::Popups::Cascade::CascadeStartPopup&>(p).Init(app, Sample(), false);
          }}},
    };
    return samples;
}

}  // namespace Dev
