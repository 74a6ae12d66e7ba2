#pragma once
// A subscription token: while it lives, its handler stays subscribed; disposing it or
// letting it go out of scope unsubscribes. Tokens are move-only.

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

namespace Detail {
// What a token points back to: the subscriber list of one signal.
class SubscriberListBase {
public:
    virtual ~SubscriberListBase() = default;
    virtual void Release(std::uint64_t slotId) = 0;
};
}  // namespace Detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::SubscriberListBase> list, std::uint64_t slotId)
        : list(std::move(list)), slotId(slotId) {}
    Subscription(Subscription&& other) noexcept
        : list(std::move(other.list)), slotId(other.slotId) { other.slotId = 0; }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            list = std::move(other.list);
            slotId = other.slotId;
            other.slotId = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (slotId != 0) {
            if (auto l = list.lock()) l->Release(slotId);
            list.reset();
            slotId = 0;
        }
    }
    // True until disposed (also true when the signal itself is gone: the handler can no
    // longer be called, but the token has not been given up).
    bool IsSubscribed() const { return slotId != 0; }

private:
    std::weak_ptr<Detail::SubscriberListBase> list;
    std::uint64_t slotId = 0;
};

// Subscriptions that end together: the holder keeps the bag as a member, so every
// subscription it made ends with it.
class SubscriptionBag {
public:
    SubscriptionBag() = default;
    SubscriptionBag(SubscriptionBag&&) noexcept = default;
    SubscriptionBag& operator=(SubscriptionBag&& other) noexcept {
        if (this != &other) {
            Clear();
            items = std::move(other.items);
        }
        return *this;
    }
    ~SubscriptionBag() { Clear(); }

    void Add(Subscription subscription) { items.push_back(std::move(subscription)); }
    SubscriptionBag& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    // Ends the subscriptions, the latest first.
    void Clear() {
        std::vector<Subscription> ending = std::move(items);
        items.clear();
        while (!ending.empty()) ending.pop_back();
    }
    std::size_t Count() const { return items.size(); }

private:
    std::vector<Subscription> items;
};

}  // namespace Platform
