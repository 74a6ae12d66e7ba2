/*
 * Supplies the cautious default for SameUntil: the current tick, promising no unchanged stretch.
 */
#include "level/planning/model/EntityState.h"

#include "level/planning/model/context/Context.h"

namespace Model::Director::Entities {

int32_t EntityState::SameUntil(const Context& ctx) const { return ctx.time(); }

}  // namespace Model::Director::Entities
