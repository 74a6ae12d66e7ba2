/*
 * Starts a stockpile at a count of zero, in a state that shares ownership of the entity.
 */
#include "level/planning/entities/storage/StockpileEntity.h"

#include "level/planning/entities/storage/StockpileState.h"

namespace Model::Director::Entities {

EntityStatePtr StockpileEntity::MakeState() const {
    return std::make_shared<const StockpileState>(SharedAs<StockpileEntity>(), 0);
}

}  // namespace Model::Director::Entities
