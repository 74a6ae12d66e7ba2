#pragma once
// The channel of one event type: Fire calls every callback subscribed to exactly that
// type, synchronously, in subscription order. The list is taken when Fire starts, so
// a callback added or removed during a delivery counts from the next Fire on. An error
// thrown by a callback ends the delivery and reaches the publisher.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Model::GameEvents {

template <class A>
class GameEvents {
public:
    using Handler = std::function<void(const A&)>;
    // Names one subscription; the same callback added twice has two ids.
    using HandlerId = std::uint64_t;

    static void Fire(const A& ev) {
        std::shared_ptr<const List> snapshot = handlers;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) entry.handler(ev);
    }

    static HandlerId Add(Handler handler) {
        HandlerId id = ++lastId;
        Writable().push_back({id, std::move(handler)});
        return id;
    }

    // Removing an id that is not subscribed does nothing.
    static void Remove(HandlerId id) {
        if (!handlers) return;
        auto it = std::find_if(handlers->begin(), handlers->end(), [id](const Entry& e) { return e.id == id; });
        if (it == handlers->end()) return;
        const auto at = it - handlers->begin();
        List& list = Writable();
        list.erase(list.begin() + at);
    }

    static std::size_t HandlerCount() { return handlers ? handlers->size() : 0; }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    // The list to change: changed in place while no delivery walks it, else a copy that
    // replaces it, so a delivery keeps walking the list it took.
    static List& Writable() {
        if (!handlers) handlers = std::make_shared<List>();
        else if (handlers.use_count() > 1) handlers = std::make_shared<List>(*handlers);
        return *handlers;
    }

    static inline std::shared_ptr<List> handlers;
    static inline HandlerId lastId = 0;
};

}  // namespace Model::GameEvents
