/*
 * Checks the station kinds of the planning model through their common entity and state interfaces:
 * the items they list, the recipe they answer, how their states react to ticks and use, and which
 * calls they refuse. AnyKind turns a short string into one fixed sample station, and the tables of
 * the tests name kinds by that string, so changing a sample's items means changing the rows that
 * expect them. Where a call needs a context, MakeLevel builds a small level. Most tests then make
 * a state directly with MakeState, outside that level, while the laundry shelf and SimpleEntity
 * tests read the state the level has stored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EntityTestLevel.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/entities/SimpleEntity.h"
#include "level/planning/entities/consumer/ConsumerEntity.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/ManualProviderEntity.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/planning/entities/special/FireplaceEntity.h"
#include "level/planning/entities/special/LuggageRackEntity.h"
#include "level/planning/entities/special/SleepCapsuleButtonEntity.h"
#include "level/planning/entities/storage/StockpileEntity.h"
#include "level/planning/entities/storage/StorageEntity.h"
#include "level/planning/entities/transform/ConveyorEntity.h"
#include "level/planning/entities/transform/ConveyorOutputEntity.h"
#include "level/planning/entities/transform/CookingTableEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "level/planning/model/ItemLists.h"

using namespace EntityTests;

namespace {

// Shared by all the samples, so the test of recipes and lists can compare pos() with this one
// value for each kind.
const Platform::Vector3 at{1, 2, 0};

// Builds a new station on every call, so two calls with the same string give different objects,
// and a test that compares pointers has to keep the one it got. An unknown string throws, which
// makes a misspelt table row fail with its name instead of running on with a null pointer.
std::shared_ptr<const BaseEntity> AnyKind(const std::string& kind) {
    if (kind == "simple") return std::make_shared<SimpleEntity>(EntityId::llTaxiStand, at, std::nullopt);
    if (kind == "unlimited") return std::make_shared<UnlimitedProviderEntity>(EntityId::esLaundry, at, std::nullopt, ItemId::esCleaner);
    if (kind == "manual") return std::make_shared<ManualProviderEntity>(EntityId::esSandwichMaker, at, std::nullopt, ItemId::esSandwich, 20);
    if (kind == "factory") return std::make_shared<FactoryEntity>(EntityId::esCoffeeMaker, at, std::nullopt, ItemId::esCoffee, 2, 30);
    if (kind == "storage") return std::make_shared<StorageEntity>(EntityId::bcCheeseStorage, at, std::nullopt, ItemId::bcCheese, 3);
    // Two pairs are given so that the tests can see both the order of the listed items and the
    // choice of the right input for an output.
    if (kind == "transform") {
        return std::make_shared<TransformEntity>(
            EntityId::bcKitchen, at, std::nullopt,
            TransformPairs({{ItemId::bcChicken, ItemId::bcCordonBlue}, {ItemId::bcCheese, ItemId::bcRaclette}}), 30);
    }
    if (kind == "consumer") return std::make_shared<ConsumerEntity>(EntityId::riGarbageRecycling, at, std::nullopt, ItemId::riGarbageBag, 15);
    // The conveyor and the output station below describe the same baking: equal item pair, and the
    // output names mbOven, this station's id, as the place where the lobster goes in.
    if (kind == "conveyor") {
        return std::make_shared<ConveyorEntity>(EntityId::mbOven, at, std::nullopt,
                                                TransformPairs({{ItemId::mbLobster, ItemId::mbBakedLobster}}), 2, 50);
    }
    if (kind == "output") {
        return std::make_shared<ConveyorOutputEntity>(EntityId::mbOvenStorage, at, std::nullopt, ItemId::mbBakedLobster,
                                                      ItemId::mbLobster, EntityId::mbOven);
    }
    if (kind == "rack") return std::make_shared<LuggageRackEntity>(EntityId::mbLuggageRack, at, std::nullopt);
    if (kind == "stockpile") return std::make_shared<StockpileEntity>(EntityId::bcFirebox, at, std::nullopt, ItemId::bcFirewood, 3);
    if (kind == "fireplace") return std::make_shared<FireplaceEntity>(EntityId::bcFireplace, at, std::nullopt, EntityId::bcFirebox, 200);
    if (kind == "button") return std::make_shared<SleepCapsuleButtonEntity>(EntityId::nlSleepCapsuleButton, at, std::nullopt, 300);
    if (kind == "cooking") {
        return std::make_shared<CookingTableEntity>(EntityId::mbSnackTable, at, std::nullopt, ItemId::mbArepa,
                                                    EntityId::mbSnackStorage, 40);
    }
    throw std::logic_error("no kind " + kind);
}

}  // namespace

// The fields compared are, in order, whether the recipe is possible, the source item to bring and
// the station that takes it. Create(true) leaves both optionals empty, which is how a station
// answers that gives the item without an input.
TEST(ItemRecipe, MadeByItsFactories) {
    EXPECT_EQ(ItemRecipe::failRecipe, (ItemRecipe{false, std::nullopt, std::nullopt}));
    EXPECT_EQ(ItemRecipe::NotAllowed(), ItemRecipe::failRecipe);
    EXPECT_EQ(ItemRecipe::Create(true), (ItemRecipe{true, std::nullopt, std::nullopt}));
    EXPECT_EQ(ItemRecipe::Allowed(ItemId::bcChicken), (ItemRecipe{true, ItemId::bcChicken, std::nullopt}));
    EXPECT_EQ(ItemRecipe::Allowed(ItemId::mbLobster, EntityId::mbOven),
              (ItemRecipe{true, ItemId::mbLobster, EntityId::mbOven}));
}

// A new context counts as not failed, and giving a reason is what marks the failure. The helper
// Use depends on this: it replaces the stored state only when fail() is still false.
TEST(EntityInteractContext, FailsOnceAReasonIsSet) {
    EntityInteractContext r;
    EXPECT_FALSE(r.fail());
    EXPECT_FALSE(r.failReason());
    r.Fail("not ready");
    EXPECT_TRUE(r.fail());
    EXPECT_EQ(r.failReason(), "not ready");
}

TEST(Entity, RecipesAndItemListsOfEveryKind) {
    const std::vector<ItemId> none;
    // One question to one kind. Several kinds have more than one row, repeating their lists, so
    // that both an item they can give and one they cannot are asked for.
    struct Case {
        const char* kind;
        std::vector<ItemId> produces;
        std::vector<ItemId> consumes;
        ItemId asked;
        ItemRecipe recipe;
        std::optional<EntityId> parentConsumer;
    };
    // Copied into a vector because ProducesItems is compared as a vector, so the rack must list
    // the bags in the same order as guestBags() iterates them.
    const std::vector<ItemId> bags(ItemLists::guestBags().begin(), ItemLists::guestBags().end());
    // The transform rows show the lookup going from output to input: asked for bcRaclette it
    // answers with bcCheese, the input of the second pair, while asked for bcChicken, which is an
    // input, it refuses. The conveyor lists no products although it has a recipe for the baked
    // lobster; the output station lists that item and names the conveyor as its parent consumer.
    const Case cases[] = {
        {"simple", none, none, ItemId::esCleaner, ItemRecipe::failRecipe, std::nullopt},
        {"unlimited", {ItemId::esCleaner}, none, ItemId::esCleaner, ItemRecipe::Create(true), std::nullopt},
        {"unlimited", {ItemId::esCleaner}, none, ItemId::esCoffee, ItemRecipe::Create(false), std::nullopt},
        {"manual", {ItemId::esSandwich}, none, ItemId::esSandwich, ItemRecipe::Create(true), std::nullopt},
        {"factory", {ItemId::esCoffee}, none, ItemId::esCoffee, ItemRecipe::Create(true), std::nullopt},
        {"factory", {ItemId::esCoffee}, none, ItemId::esSandwich, ItemRecipe::Create(false), std::nullopt},
        {"storage", {ItemId::bcCheese}, none, ItemId::bcCheese, ItemRecipe::Create(true), std::nullopt},
        {"transform", {ItemId::bcCordonBlue, ItemId::bcRaclette}, {ItemId::bcChicken, ItemId::bcCheese},
         ItemId::bcRaclette, ItemRecipe::Allowed(ItemId::bcCheese), std::nullopt},
        {"transform", {ItemId::bcCordonBlue, ItemId::bcRaclette}, {ItemId::bcChicken, ItemId::bcCheese},
         ItemId::bcChicken, ItemRecipe::NotAllowed(), std::nullopt},
        {"consumer", none, {ItemId::riGarbageBag}, ItemId::riGarbageBag, ItemRecipe::NotAllowed(), std::nullopt},
        {"conveyor", none, {ItemId::mbLobster}, ItemId::mbBakedLobster,
         ItemRecipe::Allowed(ItemId::mbLobster, EntityId::mbOven), std::nullopt},
        {"conveyor", none, {ItemId::mbLobster}, ItemId::mbLobster, ItemRecipe::NotAllowed(), std::nullopt},
        {"output", {ItemId::mbBakedLobster}, none, ItemId::mbBakedLobster,
         ItemRecipe::Allowed(ItemId::mbLobster, EntityId::mbOven), EntityId::mbOven},
        {"output", {ItemId::mbBakedLobster}, none, ItemId::mbLobster, ItemRecipe::NotAllowed(), EntityId::mbOven},
        {"rack", bags, none, ItemId::guestBagBaseball, ItemRecipe::Create(true), std::nullopt},
        {"rack", bags, none, ItemId::guestBagGeneric, ItemRecipe::Create(true), std::nullopt},
        {"rack", bags, none, ItemId::mbArepa, ItemRecipe::Create(false), std::nullopt},
        {"stockpile", none, {ItemId::bcFirewood}, ItemId::bcFirewood, ItemRecipe::NotAllowed(), std::nullopt},
        {"fireplace", none, none, ItemId::bcFirewood, ItemRecipe::NotAllowed(), std::nullopt},
        {"button", none, none, ItemId::esCleaner, ItemRecipe::NotAllowed(), std::nullopt},
        {"cooking", none, none, ItemId::mbArepa, ItemRecipe::NotAllowed(), std::nullopt},
    };
    for (const Case& c : cases) {
        // The asked item is part of the trace because the kind alone would not tell apart the rows
        // that share it.
        SCOPED_TRACE(std::string(c.kind) + " asked for " + ToString(c.asked));
        const auto entity = AnyKind(c.kind);
        EXPECT_EQ(entity->ProducesItems(), c.produces);
        EXPECT_EQ(entity->ConsumesItems(), c.consumes);
        EXPECT_EQ(entity->SourceItemFor(c.asked), c.recipe);
        EXPECT_EQ(entity->GetParentConsumerEntity(), c.parentConsumer);
        EXPECT_EQ(entity->pos(), at);
    }
}

// These stations implement the state interface themselves and hand out their own object as the
// state, so no separate state is made and neither a tick nor a use may replace it.
TEST(Entity, KindsWithoutMemoryAreTheirOwnState) {
    // The level only supplies a context for the calls. The stations under test are not part of it.
    const auto ctx = MakeLevel({AnyKind("simple")});
    for (const char* kind : {"simple", "unlimited", "manual", "transform", "consumer", "output", "cooking"}) {
        SCOPED_TRACE(kind);
        const auto entity = AnyKind(kind);
        const EntityStatePtr state = entity->MakeState();
        // The cast reaches the state side of the same object, so equal addresses prove that
        // MakeState made nothing new. A kind that did not implement EntityState would give null
        // here and fail.
        EXPECT_EQ(state.get(), dynamic_cast<const EntityState*>(entity.get()));
        EXPECT_EQ(state->NextTickUpdate(*ctx), state);
        // The cooking table is its own state too, but its UpdateAfterInteraction throws
        // NotImplementedError, as a later test expects.
        if (std::string(kind) != "cooking") {
            EXPECT_EQ(state->UpdateAfterInteraction(*ctx), state);
        }
    }
}

// A tick passes over a state that says ticks leave it: every such state must be
// its own next state, and a state with a clock must be asked.
TEST(Entity, AStateThatTicksSkipIsItsOwnNextStateAndStatesWithAClockAreAsked) {
    const auto ctx = MakeLevel({AnyKind("simple")});
    // The rack, storage and stockpile are absent from the list of stations that are their own
    // state, yet ticks leave them alone as well. The four kinds marked true are the ones whose
    // next state has to be asked for.
    const struct {
        const char* kind;
        bool changesWithTicks;
    } cases[] = {
        {"simple", false},  {"unlimited", false}, {"manual", false},   {"transform", false},
        {"consumer", false}, {"output", false},   {"cooking", false},  {"rack", false},
        {"storage", false}, {"stockpile", false}, {"factory", true},   {"conveyor", true},
        {"fireplace", true}, {"button", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const EntityStatePtr state = AnyKind(c.kind)->MakeState();
        EXPECT_EQ(state->ChangesWithTicks(), c.changesWithTicks);
        // Only the skipping kinds promise the same pointer. For a state with a clock nothing is
        // claimed about one tick, since its clock may be idle.
        if (!state->ChangesWithTicks()) {
            EXPECT_EQ(state->NextTickUpdate(*ctx), state);
        }
    }
}

TEST(Entity, ALevelWithOnlyALaundryShelfKeepsTheShelfAsItsOnlyState) {
    const auto shelf = AnyKind("unlimited");
    const auto ctx = MakeLevel({shelf});
    ctx->NextTicks(5);
    // An assertion that stops the test, because the next lines index the first entry.
    ASSERT_EQ(ctx->entityBehaviourDict().size(), 1u);
    EXPECT_EQ(ctx->entityBehaviourDict()[0].first, EntityId::esLaundry);
    // After five ticks the level still holds the very object that was passed in, not an equal
    // copy.
    EXPECT_EQ(ctx->entityBehaviourDict()[0].second.get(), dynamic_cast<const EntityState*>(shelf.get()));
}

TEST(SimpleEntity, UseChangesNothing) {
    const auto ctx = MakeLevel({AnyKind("simple")});
    Hold(*ctx, ItemId::esCoffee);
    // Kept so that the end of the test can show that the stored state is still the same pointer.
    const EntityStatePtr before = ctx->GetEntityState(EntityId::llTaxiStand);
    EntityInteractContext r;
    // A null sequence means there are no wait steps to play. It is not a failure, which is why r
    // is checked separately.
    EXPECT_TRUE(before->InteractAction(*ctx, r).IsNull());
    EXPECT_FALSE(r.fail());
    EXPECT_EQ(HandsOf(*ctx), std::pair(std::optional(ItemId::esCoffee), std::optional<ItemId>()));
    EXPECT_EQ(ctx->GetEntityState(EntityId::llTaxiStand), before);
    // The result is an optional, so this also demands that a value is present: zero ticks to wait,
    // as opposed to no answer.
    EXPECT_EQ(before->WaitForItemGenerated(*ctx), 0);
}

TEST(Entity, OperationsAKindDoesNotSupportFailNotImplemented) {
    const auto ctx = MakeLevel({AnyKind("stockpile"), AnyKind("fireplace"), AnyKind("button"), AnyKind("cooking")});
    using Call = std::function<void(const EntityState&)>;
    EntityInteractContext r;
    // Each lambda binds the context and arguments, so calls with different signatures fit one
    // table and run against whichever state the row makes.
    const Call interact = [&](const EntityState& s) { s.InteractAction(*ctx, r); };
    const Call after = [&](const EntityState& s) { s.UpdateAfterInteraction(*ctx); };
    const Call wait = [&](const EntityState& s) { s.WaitForItemGenerated(*ctx); };
    const Call hasItem = [&](const EntityState& s) { s.HasReadyOrInProductionItem(*ctx, ItemId::esCoffee); };
    // Only the refused calls are listed. The conveyor and its output station have no row, so
    // nothing is claimed about them here.
    const struct {
        const char* kind;
        std::vector<Call> calls;
    } cases[] = {
        {"simple", {hasItem}},    {"unlimited", {hasItem}}, {"manual", {hasItem}},
        {"factory", {hasItem}},   {"storage", {hasItem}},   {"transform", {hasItem}},
        {"consumer", {hasItem}},  {"rack", {hasItem}},      {"stockpile", {hasItem}},
        {"fireplace", {interact, after, wait, hasItem}},
        {"button", {interact, after, wait, hasItem}},
        {"cooking", {interact, after, wait, hasItem}},
    };
    for (const auto& c : cases) {
        const EntityStatePtr state = AnyKind(c.kind)->MakeState();
        for (std::size_t i = 0; i < c.calls.size(); ++i) {
            // The number is the position in the row's own list, so it means different calls for
            // different kinds: "fireplace call 2" is the wait, while "simple call 0" is hasItem.
            SCOPED_TRACE(std::string(c.kind) + " call " + std::to_string(i));
            EXPECT_THROW(c.calls[i](*state), Core::Utils::NotImplementedError);
        }
    }
}

// One input with two outputs would leave it open what the station makes of it, so the constructor
// must throw. The try block is used instead of EXPECT_THROW because the message is checked too.
TEST(TransformPairs, AnInputPairedTwiceIsRejected) {
    try {
        TransformPairs({{ItemId::bcChicken, ItemId::bcCordonBlue}, {ItemId::bcChicken, ItemId::bcRaclette}});
        // Reached only when the constructor accepted the pairs.
        FAIL() << "no error";
    } catch (const Core::Utils::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Input bcChicken is paired twice");
    }
}
