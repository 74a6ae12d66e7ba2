/*
 * Keeps the connected animators in the order they came and hands each group to the newest one
 * still alive. The list lives in a shared object that goes to the Subscription together with an
 * id, so releasing the handle removes exactly that entry. TriggerAnim first drops entries whose
 * scene object is gone, then takes the last one left.
 */
#include "ui/screens/fly/FlyGroupConnector.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/core/log/Errors.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyGroupAnimator.h"

namespace Core::Components::Fx::FlyIcons {

class FlyGroupConnector::Connections final : public Platform::Detail::SubscriberListBase {
public:
    struct Entry {
        std::uint64_t id;
        FlyGroupAnimator* animator;
        Platform::Ref<Platform::Object> life;  // set when the animator is a scene object
        bool isSceneObject;

        // An animator that is not a scene object counts as alive until its handle is released, so
        // it must stay valid that long.
        bool alive() const { return !isSceneObject || life.Get() != nullptr; }
    };

    void Release(std::uint64_t slotId) override {
        // Ids are not reused, so releasing an entry that TriggerAnim has already dropped removes
        // nothing.
        std::erase_if(entries, [slotId](const Entry& entry) { return entry.id == slotId; });
    }

    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
};

FlyGroupConnector::FlyGroupConnector() : connections(std::make_shared<Connections>()) {}

Platform::Subscription FlyGroupConnector::ConnectAnimator(FlyGroupAnimator* animator) {
    auto* object = dynamic_cast<Platform::Object*>(animator);
    const bool gone = object && Platform::Ref<Platform::Object>(object).Get() == nullptr;
    if (!animator || gone) throw Core::Utils::NullReferenceError("ConnectAnimator: animator is null");
    const std::uint64_t id = connections->nextId++;
    // Connecting the same animator twice makes two entries, each with its own id and handle.
    connections->entries.push_back({id, animator, Platform::Ref<Platform::Object>(object), object != nullptr});
    return Platform::Subscription(connections, id);
}

Platform::Task<void> FlyGroupConnector::TriggerAnim(const FlyGroup& group) {
    if (group.delta == 0) return Platform::CompletedTask();
    auto& entries = connections->entries;
    std::erase_if(entries, [](const Connections::Entry& entry) { return !entry.alive(); });
    if (entries.empty()) return Platform::CompletedTask();
    return entries.back().animator->RunItemsAnim(group);
}

std::size_t FlyGroupConnector::ConnectedCount() const {
    return std::size_t(std::count_if(connections->entries.begin(), connections->entries.end(),
                                     [](const Connections::Entry& entry) { return entry.alive(); }));
}

}  // namespace Core::Components::Fx::FlyIcons
