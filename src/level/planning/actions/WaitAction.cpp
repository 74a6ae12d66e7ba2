/*
 * Hands a timed wait to the player's idle routine and returns the result object given to that
 * routine. The reason has no part in the execution.
 */
#include "level/planning/actions/WaitAction.h"

#include <fmt/format.h>

#include "foundation/core/Either.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/context/ContextPlayer.h"
#include "level/planning/scenario/WaitForTime.h"

namespace Model::Director::Actions {

Core::Utils::Either<std::string, ActResult> WaitAction::Execute(ContextPlayer& cp) {
    ActResult result;
    cp.PlayZevIdle(Tools::WaitForTime(time), result);
    return result;
}

std::string WaitAction::ToString() const {
    // The qualifier is needed: inside this class a plain ToString would find the member, which
    // takes no argument.
    return fmt::format("WaitAction(t:{0}, {1})", time, Actions::ToString(reason));
}

}  // namespace Model::Director::Actions
