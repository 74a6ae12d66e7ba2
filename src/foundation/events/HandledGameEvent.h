#pragma once
// An event with handler whose reaction on the running level belongs to a higher
// part of the game (the level runtime, the tutorial): that part installs it per
// event type when it starts, so this layer never reaches up to it.

#include <functional>
#include <string>

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/TypeName.h"
#include "foundation/events/GameEvent.h"

namespace Model::GameEvents {

template <class Self>
class HandledGameEvent : public GameEventWithHandler {
public:
    using Handling = std::function<void(const Self& ev, Model::Game::Game& game)>;

    // The reaction of every Self; none until its owner installs it.
    static inline Handling handling;

    // Fails with a not-implemented error while no reaction is installed.
    void Handle(Model::Game::Game& game) const override {
        if (!handling) {
            throw Core::Utils::NotImplementedError("No handling installed for " + Core::Utils::ShortTypeName<Self>());
        }
        handling(static_cast<const Self&>(*this), game);
    }
};

}  // namespace Model::GameEvents
