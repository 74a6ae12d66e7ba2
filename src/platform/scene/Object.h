#pragma once
// The base of everything that lives in a scene (objects and their components): a slot
// in the table of live objects, so handles can tell when the object is gone.

#include <cstdint>
#include <vector>

namespace Platform {

class Object;

namespace Detail {
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t nextFree = 0;
};
// Slot 0 is never used, so a zero index means "no object".
inline std::vector<ObjectSlot> objectSlots(1);
inline std::uint32_t firstFreeSlot = 0;
}  // namespace Detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint32_t SlotIndex() const { return slotIndex; }
    std::uint32_t SlotGeneration() const { return slotGeneration; }

protected:
    Object();

private:
    std::uint32_t slotIndex = 0;
    std::uint32_t slotGeneration = 0;
};

}  // namespace Platform
