#pragma once
// The view of a luggage rack: guests with luggage leave their bags on it at
// check-in, and Zev takes each from its stand point to the guest's room.

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class LuggageRackObj : public CommonEntityObj {};

}  // namespace World::Hotel::Entities
