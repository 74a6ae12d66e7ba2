/*
 * Builds a two-stage step sequence: the first pull yields the wait, the second runs the work and
 * ends the sequence.
 */
#include "level/planning/entities/WorkSteps.h"

#include <memory>
#include <optional>

#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/model/ZevState.h"
#include "level/planning/scenario/WaitForZevState.h"

namespace Model::Director::Entities {

StepSequence WorkThen(MutableContext& ctx, int32_t time, std::function<void(MutableContext&)> work) {
    WaitStatePtr wait = std::make_shared<const Tools::WaitForZevState>(time, ZevState::makingSomething);
    // The wait and the work are moved into the closure, which outlives this call; the context is
    // kept only as a pointer.
    return StepSequence([context = &ctx, wait = std::move(wait), work = std::move(work),
                         waited = false]() mutable -> std::optional<StepItem> {
        if (!waited) {
            waited = true;
            return StepItem(wait);
        }
        // Reached only when a further step is asked for, so a sequence dropped during the wait
        // leaves the context unchanged.
        work(*context);
        return std::nullopt;
    });
}

}  // namespace Model::Director::Entities
