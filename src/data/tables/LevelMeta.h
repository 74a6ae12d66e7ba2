#pragma once
// The design of one level: a row of a hotel's "levelsNN.csv".

#include <cstdint>

#include "common/GuestSpawnPlan.h"
#include "common/LevelGoal.h"
#include "foundation/core/IntRange.h"

namespace Model::Level {

using Core::Utils::IntRange;
using Model::Director::Scenario::GuestSpawnPlan;

class LevelMeta {
public:
    virtual ~LevelMeta() = default;

    virtual int32_t num() const = 0;
    virtual int32_t version() const = 0;
    // The first of the rows repeated past the end of the table.
    virtual bool startLoop() const = 0;
    // Starting costs no life and winning gives none back.
    virtual bool tutorialLife() const = 0;
    virtual const LevelGoal& goal() const = 0;
    virtual int32_t guests() const = 0;
    virtual int32_t orders() const = 0;
    virtual bool hard() const = 0;
    virtual int32_t difficulty() const = 0;
    virtual int32_t timeLimitSeconds() const = 0;
    virtual bool noBanish() const = 0;
    virtual bool noTrash() const = 0;
    virtual bool noExpire() const = 0;
    virtual bool likesEnabled() const = 0;
    virtual bool smilesEnabled() const = 0;
    virtual bool roomColorsEnabled() const = 0;
    virtual const GuestSpawnPlan& guestSpawnPlan() const = 0;
    virtual int32_t sleepTime() const = 0;
    virtual const IntRange& sleepers() const = 0;
    virtual int32_t doubleActionProbability() const = 0;
    virtual const IntRange& nonColoredGuests() const = 0;
    virtual const IntRange& foodOrders() const = 0;
    virtual const IntRange& certainOrders() const = 0;
    virtual const IntRange& unwantedOrders() const = 0;
    virtual const IntRange& specialGuests() const = 0;
    virtual const IntRange& specialNumber() const = 0;
};

}  // namespace Model::Level
