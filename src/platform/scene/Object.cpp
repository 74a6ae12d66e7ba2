#include "platform/scene/Object.h"

#include "platform/scene/Ref.h"
#include "platform/scene/SceneErrors.h"

namespace Platform {

Object::Object() {
    auto& slots = Detail::objectSlots;
    std::uint32_t index = Detail::firstFreeSlot;
    if (index == 0) {
        index = std::uint32_t(slots.size());
        slots.emplace_back();
    } else {
        Detail::firstFreeSlot = slots[index].nextFree;
    }
    slots[index].object = this;
    slotIndex = index;
    slotGeneration = slots[index].generation;
}

Object::~Object() {
    auto& slot = Detail::objectSlots[slotIndex];
    slot.object = nullptr;
    ++slot.generation;
    slot.nextFree = Detail::firstFreeSlot;
    Detail::firstFreeSlot = slotIndex;
}

void ThrowDestroyedObject(const char* what) {
    throw DestroyedObjectError(what);
}

}  // namespace Platform
