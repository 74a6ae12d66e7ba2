#pragma once
// The view of a stockpile the hero fills: the firebox beside a fireplace.

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class StockpileEntityObj : public CommonEntityObj {};

}  // namespace World::Hotel::Entities
