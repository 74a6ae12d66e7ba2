#pragma once
// One entry of the ideal player's history: the tick at which an action started
// and the action, a background act (left) or an act (right).

#include <cstdint>
#include <utility>

#include "foundation/core/Either.h"
#include "level/planning/model/Act.h"
#include "level/planning/model/BackgroundAct.h"

namespace Model::Director::Scenario {

struct HistoryAction {
    using Action = Core::Utils::Either<BackgroundActPtr, ActPtr>;

    int32_t time = 0;
    Action act;

    HistoryAction(int32_t time, Action act) : time(time), act(std::move(act)) {}
    HistoryAction(int32_t time, ActPtr act) : time(time), act(Action::Right(std::move(act))) {}
    HistoryAction(int32_t time, BackgroundActPtr act) : time(time), act(Action::Left(std::move(act))) {}

    HistoryAction WithTimeAdd(int32_t value) const { return HistoryAction(time + value, act); }
};

}  // namespace Model::Director::Scenario
