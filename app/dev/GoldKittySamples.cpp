/*
 * Shows the gold kitty's popup in fixed states, without a running event or a real store.
 * SampleKitty and SampleStore answer the popup's questions from a few plain fields and ignore
 * requests to update, buy or restore. The sample function sets those fields from the state name
 * and then calls Init on the popup. The preview, the kitty and the store are static and shared
 * between calls, so the fields are written anew each time, before Init can read them.
 */
#include "dev/GoldKittySamples.h"

#include <memory>
#include <optional>

#include "common/App.h"
#include "data/tables/DesignTables.h"
#include "events/goldkitty/GoldKittyCtl.h"
#include "services/purchasing/PayController.h"
#include "ui/popups/goldkitty/GoldKittyBankPopup.h"
#include "ui/screens/PreviewMain.h"

namespace Dev {
namespace {

using Core::AppModule::Happenings::GoldKitty::State;

// A controller whose answers follow from three public fields. Nothing here moves the state or the
// score by itself, so the two must be set to agree, as the sample function below does.
class SampleKitty final : public Core::AppModule::Happenings::GoldKitty::GoldKittyCtl {
public:
    // Holds a default event rather than nullopt, so the kitty counts as running in all the
    // samples, the inactive one included. It is a member because ah() returns a reference to it.
    std::optional<Model::Happenings::ActiveHappening> running = Model::Happenings::ActiveHappening{};
    State current = State::accumulate;
    int32_t score = 30;

    const std::optional<Model::Happenings::ActiveHappening>& ah() const override { return running; }
    State state() const override { return current; }
    // Buying is possible from the lower goal on, so "minGoal", "full" and "loading" show a kitty
    // that can be bought, while "accumulate" and "inactive" do not.
    bool canBeBought() const override { return current == State::minGoal || current == State::full; }
    bool isIconBtnVisible() const override { return current != State::inactive; }
    int32_t minGoal() const override { return 60; }
    int32_t maxGoal() const override { return 100; }
    std::optional<std::string> productId() const override { return std::string("qv.kitty"); }
    Model::Players::PlayerItemId scoreItem() const override { return Model::Players::PlayerItemId::piggyScore3; }
    int32_t currentScoreAmount() const override { return score; }
    int32_t visualScoreAmount() const override { return score; }
    void SetVisualScoreAmount(int32_t) override {}
    // Returns a task that is already complete, so a caller awaiting the routine goes straight on.
    Platform::Task<void> RunRoutineUpdate() override { return Platform::CompletedTask(); }
    void UpdateState() override {}
    void OnIconBtnClick() override {}
};

class SampleStore final : public Core::AppModule::Purchasing::PayController {
public:
    bool priced = true;

    const Platform::Signal<>& onPayWindowClosed() const override { return closed; }
    void TryInitialize() override {}
    bool IsInitialized() const override { return true; }
    std::optional<Core::AppModule::Purchasing::Price> GetPrice(const std::string&) const override {
        // An empty price stands for a store that has not answered yet, though IsInitialized stays
        // true. The product id is ignored, so any product costs the same.
        if (!priced) return std::nullopt;
        return Core::AppModule::Purchasing::Price("USD", "4.99");
    }
    void BuyProductIdAsync(const std::string&, const std::string&) override {}
    bool IsSupportPayWindowCloseCallback() const override { return false; }
    void MaybeRestoreFullscreen() override {}

private:
    // Never fired in this class; it exists because onPayWindowClosed returns a reference and needs
    // an object that lives as long as the store.
    Platform::Signal<> closed;
};

}  // namespace

const std::map<std::string, LevelPopupSample>& GoldKittySamples() {
    static const std::map<std::string, LevelPopupSample> samples = {
        {"GoldKittyBankPopup",
         {{"accumulate", "minGoal", "full", "inactive", "loading"},
          [](Core::UI::Pref::WrappedPopup& p, const std::string& state) {
              Model::GameData::DesignTables::Init();
              static View::Screen::PreviewMain preview(1, 20);
              static SampleKitty kitty;
              static auto store = std::make_shared<SampleStore>();
              preview.app().payController = store;
              // Set on each call and not just for "loading": the store is shared, so a price
              // switched off by an earlier sample would otherwise stay off.
              store->priced = state != "loading";
              // "loading" borrows the minGoal state, so it differs from the "minGoal" sample by
              // the absent price alone. A name not listed here, the empty one included, ends as
              // accumulate.
              kitty.current = state == "minGoal" || state == "loading" ? State::minGoal
                              : state == "full"                        ? State::full
                              : state == "inactive"                    ? State::inactive
                                                                       : State::accumulate;
              // Derived from the state just set, to match minGoal() and maxGoal(): "loading"
              // becomes minGoal and so gets 60, full gets 100, and accumulate and inactive both
              // get 30.
              kitty.score = kitty.current == State::minGoal ? 60 : kitty.current == State::full ? 100 : 30;
              static_cast<View::Popups::GoldKitty::GoldKittyBankPopup&>(p).Init(preview.app(), kitty);
          }}},
    };
    return samples;
}

}  // namespace Dev
