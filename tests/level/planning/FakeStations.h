#pragma once
// Stations for the model's tests: each state notes every tick it sees, with the
// state of room 1 at that moment, in a journal shared by the level.

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/core/EnumeratorExtensions.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/entities/ItemRecipe.h"
#include "level/planning/model/Entity.h"
#include "level/planning/model/EntityState.h"
#include "level/planning/model/Place.h"
#include "level/planning/model/context/Context.h"

namespace PlanningFixtures {

using Journal = std::shared_ptr<std::vector<std::string>>;

class FakeState final : public Model::Director::Entities::EntityState {
public:
    FakeState(Model::Director::EntityId id, Journal journal, int32_t ticks) : id(id), journal(std::move(journal)), ticks(ticks) {}

    // Const like the rest of the state, yet it has a side effect: the journal entry is written on
    // the call itself, so calling it outside the level's own tick adds an entry.
    Model::Director::EntityStatePtr NextTickUpdate(const Model::Director::Context& ctx) const override {
        // A null journal is allowed and only turns off the notes; the ticks are still counted.
        if (journal) {
            // For the laundry shelf at time 3 the entry begins "esLaundry@3:" and ends with the
            // room's state string. The room is read during the call, so the entry shows whether it
            // had already been updated in this tick. With a journal set, the level must have a
            // place 1.
            journal->push_back(fmt::format("{0}@{1}:{2}", ToString(id), ctx.time(), ctx.GetPlace(1)->GetStateString()));
        }
        return std::make_shared<const FakeState>(id, journal, ticks + 1);
    }
    Model::Director::StepSequence InteractAction(Model::Director::MutableContext&,
                                                 Model::Director::Entities::EntityInteractContext&) const override {
        // No steps and no failure reason, so a use of this station succeeds at once.
        return {};
    }
    Model::Director::EntityStatePtr UpdateAfterInteraction(const Model::Director::Context&) const override {
        // Keeps the tick count but is a new object, so a use shows up as a changed pointer without
        // looking like a tick.
        return std::make_shared<const FakeState>(id, journal, ticks);
    }
    std::optional<int32_t> WaitForItemGenerated(const Model::Director::Context&) const override { return 0; }
    bool HasReadyOrInProductionItem(const Model::Director::Context&, Model::Director::ItemId) const override {
        throw Core::Utils::NotImplementedError("HasReadyOrInProductionItem");
    }

    const Model::Director::EntityId id;
    // The pointer is fixed but the vector behind it is not, which is what lets a const method
    // append.
    const Journal journal;
    // Ticks seen since the level started.
    const int32_t ticks;
};

// Another kind of state, for the typed reads.
class OtherState final : public Model::Director::Entities::EntityState {
public:
    Model::Director::EntityStatePtr NextTickUpdate(const Model::Director::Context&) const override {
        // There is no data to carry over, so the only thing a test can tell from this state is its
        // type.
        return std::make_shared<const OtherState>();
    }
    Model::Director::StepSequence InteractAction(Model::Director::MutableContext&,
                                                 Model::Director::Entities::EntityInteractContext&) const override {
        return {};
    }
    Model::Director::EntityStatePtr UpdateAfterInteraction(const Model::Director::Context&) const override {
        return std::make_shared<const OtherState>();
    }
    std::optional<int32_t> WaitForItemGenerated(const Model::Director::Context&) const override { return 0; }
    bool HasReadyOrInProductionItem(const Model::Director::Context&, Model::Director::ItemId) const override {
        return false;
    }
};

class FakeStation final : public Model::Director::Entities::Entity {
public:
    // With the defaults a station consumes nothing, writes no journal and starts at zero ticks.
    FakeStation(Model::Director::EntityId id, std::vector<Model::Director::ItemId> produces,
                std::vector<Model::Director::ItemId> consumes = {}, Journal journal = nullptr, int32_t startTicks = 0)
        : id_(id),
          produces(std::move(produces)),
          consumes(std::move(consumes)),
          journal(std::move(journal)),
          startTicks(startTicks) {}

    Model::Director::EntityId id() const override { return id_; }
    // The x coordinate is the id's number, so stations with different ids stand apart:
    // llTaxiStand, number 7, is at (7, 5, 0).
    Platform::Vector3 pos() const override { return {static_cast<float>(id_), 5, 0}; }
    std::optional<Platform::Vector3> checkPos() const override { return std::nullopt; }
    Model::Director::EntityStatePtr MakeState() const override {
        return std::make_shared<const FakeState>(id_, journal, startTicks);
    }
    Model::Director::Entities::ItemRecipe SourceItemFor(Model::Director::ItemId) const override {
        // Refuses every item, including those listed in produces, so the lists and the recipes are
        // independent here.
        return Model::Director::Entities::ItemRecipe::failRecipe;
    }
    std::vector<Model::Director::ItemId> ProducesItems() const override { return produces; }
    std::vector<Model::Director::ItemId> ConsumesItems() const override { return consumes; }

private:
    Model::Director::EntityId id_;
    std::vector<Model::Director::ItemId> produces;
    std::vector<Model::Director::ItemId> consumes;
    Journal journal;
    int32_t startTicks;
};

}  // namespace PlanningFixtures
