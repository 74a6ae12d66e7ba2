#pragma once
// The gold kitty's controller. Its views (the hotel-view icon and the kitty
// popup) are reached through GoldKittyViews, which the interface fills in; until
// then the routine step only updates the state.

#include <functional>
#include <memory>

#include "events/goldkitty/GoldKittyCtl.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::Happenings {
class HappeningCommandRunner;
}

namespace Core::AppModule::Happenings::GoldKitty {

class GoldKittyViews {
public:
    virtual ~GoldKittyViews() = default;
    virtual bool hotelViewExists() const = 0;
    // The icon's score animation, when it has a gain to show.
    virtual Platform::Task<void> PlayIconAction() = 0;
    // Queues the kitty popup; the task ends when it has left the queue.
    virtual Platform::Task<void> ShowPopup(bool automatic) = 0;
};

class GoldKittyCtlImpl final : public GoldKittyCtl {
public:
    GoldKittyCtlImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::shared_ptr<HappeningCommandRunner> commands,
                     std::shared_ptr<GoldKittyViews> views = nullptr)
        : appProxy(std::move(appProxy)), commands(std::move(commands)), views(std::move(views)) {}

    void SetViews(std::shared_ptr<GoldKittyViews> value) { views = std::move(value); }

    const std::optional<Model::Happenings::ActiveHappening>& ah() const override { return happening; }
    State state() const override { return current; }
    bool canBeBought() const override { return current == State::minGoal || current == State::full; }
    bool isIconBtnVisible() const override { return current != State::inactive; }
    int32_t minGoal() const override;
    int32_t maxGoal() const override;
    std::optional<std::string> productId() const override;
    Model::Players::PlayerItemId scoreItem() const override;
    int32_t currentScoreAmount() const override;
    int32_t visualScoreAmount() const override { return visualScore; }
    void SetVisualScoreAmount(int32_t amount) override { visualScore = amount; }

    Platform::Task<void> RunRoutineUpdate() override;
    void UpdateState() override;
    void OnIconBtnClick() override;

    // Buyable or full, and not yet shown in this state (the state shown is kept
    // in the player's record, so it holds across a restart).
    bool hasImportantChanges() const;
    State GetState() const;
    // The popup's task when it opens by itself now: on an important change, else
    // once per UTC day; none otherwise.
    std::optional<Platform::Task<void>> MaybeOpenPopup();
    // Records the showing, then asks the views to show it (nothing without views).
    Platform::Task<void> ShowPopup(bool automatic);

private:
    const Model::Happenings::HappeningMetaGoldKitty* section() const;
    Core::App& app() const;

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::shared_ptr<HappeningCommandRunner> commands;
    std::shared_ptr<GoldKittyViews> views;
    std::optional<Model::Happenings::ActiveHappening> happening;
    State current = State::inactive;
    int32_t visualScore = 0;
};

}  // namespace Core::AppModule::Happenings::GoldKitty
