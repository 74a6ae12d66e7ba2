/*
 * Holds one level's values in memory behind the read-only LevelMeta interface. The constructor
 * sets every field once and the accessors only return them, so a record can be shared between
 * readers without copying. ReadFromCsv is the route from a table file to such records.
 */
#pragma once
// The stored level design, one value per property.

#include <memory>
#include <string>
#include <vector>

#include "data/tables/LevelMeta.h"

namespace Model::Level {

// Final, as it is a plain value holder and not a base to extend. A new property needs a virtual in
// LevelMeta, then an override, a field and a constructor parameter here, and a column in
// ReadFromCsv.
class LevelMetaImpl final : public LevelMeta {
public:
    LevelMetaImpl(int32_t num, int32_t version, bool startLoop, bool tutorialLife, LevelGoal goal, int32_t guests,
                  int32_t orders, bool hard, int32_t difficulty, int32_t timeLimitSeconds, bool noBanish,
                  bool noTrash, bool noExpire, bool likesEnabled, bool smilesEnabled, bool roomColorsEnabled,
                  GuestSpawnPlan guestSpawnPlan, int32_t sleepTime, IntRange sleepers,
                  int32_t doubleActionProbability, IntRange nonColoredGuests, IntRange foodOrders,
                  IntRange certainOrders, IntRange unwantedOrders, IntRange specialGuests, IntRange specialNumber);

    // Every row of the named level table, in file order.
    static std::vector<std::shared_ptr<const LevelMeta>> ReadFromCsv(const std::string& csvFileAddr);

    int32_t num() const override { return num_; }
    int32_t version() const override { return version_; }
    bool startLoop() const override { return startLoop_; }
    bool tutorialLife() const override { return tutorialLife_; }
    // Returned by reference into this object, as are the spawn plan and the ranges, so the
    // reference is good only while some shared pointer keeps the level alive.
    const LevelGoal& goal() const override { return goal_; }
    int32_t guests() const override { return guests_; }
    int32_t orders() const override { return orders_; }
    bool hard() const override { return hard_; }
    int32_t difficulty() const override { return difficulty_; }
    int32_t timeLimitSeconds() const override { return timeLimitSeconds_; }
    // This flag and the next two are true only when the cell holds the exact word, for example
    // "noBanish".
    bool noBanish() const override { return noBanish_; }
    bool noTrash() const override { return noTrash_; }
    bool noExpire() const override { return noExpire_; }
    bool likesEnabled() const override { return likesEnabled_; }
    bool smilesEnabled() const override { return smilesEnabled_; }
    bool roomColorsEnabled() const override { return roomColorsEnabled_; }
    const GuestSpawnPlan& guestSpawnPlan() const override { return guestSpawnPlan_; }
    int32_t sleepTime() const override { return sleepTime_; }
    const IntRange& sleepers() const override { return sleepers_; }
    int32_t doubleActionProbability() const override { return doubleActionProbability_; }
    const IntRange& nonColoredGuests() const override { return nonColoredGuests_; }
    const IntRange& foodOrders() const override { return foodOrders_; }
    const IntRange& certainOrders() const override { return certainOrders_; }
    const IntRange& unwantedOrders() const override { return unwantedOrders_; }
    const IntRange& specialGuests() const override { return specialGuests_; }
    const IntRange& specialNumber() const override { return specialNumber_; }

private:
    // Fields are initialized in the order of declaration, whatever the constructor's list says, so
    // keep the two in step when adding one.
    int32_t num_;
    int32_t version_;
    bool startLoop_;
    bool tutorialLife_;
    LevelGoal goal_;
    int32_t guests_;
    int32_t orders_;
    bool hard_;
    // Reads as 0 when the cell is empty or not an integer, like the other plain numbers of this
    // class.
    int32_t difficulty_;
    int32_t timeLimitSeconds_;
    bool noBanish_;
    bool noTrash_;
    bool noExpire_;
    bool likesEnabled_;
    bool smilesEnabled_;
    bool roomColorsEnabled_;
    // Groups three columns: startGuests, minGuests and spawnProbability, in that order.
    GuestSpawnPlan guestSpawnPlan_;
    int32_t sleepTime_;
    // Parsed with 0 and 0 as defaults, as are the other ranges below. The columns of these ranges
    // may be absent from a table.
    IntRange sleepers_;
    int32_t doubleActionProbability_;
    IntRange nonColoredGuests_;
    IntRange foodOrders_;
    IntRange certainOrders_;
    IntRange unwantedOrders_;
    IntRange specialGuests_;
    IntRange specialNumber_;
};

}  // namespace Model::Level
