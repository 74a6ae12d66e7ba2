#pragma once
// An event of an object. Handlers are called in subscription order with the subscribers
// present when the raise began: a handler subscribed during a raise is first called by
// the next raise; a handler unsubscribed during a raise is not called any more, even
// later in the same raise. Handlers may raise the same signal again, subscribe,
// unsubscribe and destroy the signal's owner while it is delivering.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/reactive/Subscription.h"

namespace Platform {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Subscribing does not change what the signal's owner exposes, so an event can be
    // handed out as a const reference: outsiders subscribe, only the owner raises.
    Subscription Subscribe(Handler handler) const {
        if (!list) list = std::make_shared<List>();
        auto slot = std::make_unique<Slot>();
        slot->id = list->nextId++;
        slot->handler = std::move(handler);
        std::uint64_t id = slot->id;
        list->slots.push_back(std::move(slot));
        return Subscription(std::weak_ptr<Detail::SubscriberListBase>(list), id);
    }

    void Invoke(Args... args) {
        if (!list || list->slots.empty()) return;
        std::shared_ptr<List> keep = list;  // the owner may go away inside a handler
        DeliveryGuard guard(*keep);
        const std::size_t count = keep->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot* slot = keep->slots[i].get();
            if (slot->alive) slot->handler(args...);
        }
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

    bool HasSubscribers() const { return SubscriberCount() > 0; }
    std::size_t SubscriberCount() const {
        if (!list) return 0;
        return static_cast<std::size_t>(
            std::count_if(list->slots.begin(), list->slots.end(), [](const auto& s) { return s->alive; }));
    }
    // Drops every subscriber; their tokens become harmless.
    void Clear() {
        if (!list) return;
        for (auto& slot : list->slots) slot->alive = false;
        list->Compact();
    }

private:
    struct Slot {
        std::uint64_t id = 0;
        Handler handler;
        bool alive = true;
    };
    struct List final : Detail::SubscriberListBase {
        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t nextId = 1;
        int delivering = 0;

        void Release(std::uint64_t slotId) override {
            // Ids grow with each subscription, so the slots are sorted by id.
            auto it = std::lower_bound(slots.begin(), slots.end(), slotId,
                                       [](const auto& s, std::uint64_t id) { return s->id < id; });
            if (it == slots.end() || (*it)->id != slotId) return;
            (*it)->alive = false;
            Compact();
        }
        void Compact() {
            if (delivering > 0) return;  // a raise in progress still walks the slots
            std::erase_if(slots, [](const auto& s) { return !s->alive; });
        }
    };
    struct DeliveryGuard {
        List& list;
        explicit DeliveryGuard(List& l) : list(l) { ++list.delivering; }
        ~DeliveryGuard() {
            --list.delivering;
            list.Compact();
        }
    };

    mutable std::shared_ptr<List> list;
};

}  // namespace Platform
