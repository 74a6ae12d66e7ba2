#include "platform/scene/Object.h"

#include "platform/scene/Ref.h"
#include "platform/scene/SceneErrors.h"

namespace Platform {

namespace {

// A slot added at the end. Out of line: the table's growth inlined would cost every
// object made the saving of the registers it needs.
[[gnu::noinline]] std::uint32_t NewSlot() {
    auto& slots = Detail::objectSlots;
    slots.emplace_back();
    return std::uint32_t(slots.size() - 1);
}

}  // namespace

Object::Object() {
    auto& slots = Detail::objectSlots;
    std::uint32_t index = Detail::firstFreeSlot;
    if (index == 0) index = NewSlot();
    else Detail::firstFreeSlot = slots[index].nextFree;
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
