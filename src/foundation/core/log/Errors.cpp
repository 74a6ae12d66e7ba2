#include "foundation/core/log/Errors.h"

namespace Core::Utils {

std::string ExceptionText(const std::exception& e) {
    if (auto* game = dynamic_cast<const GameError*>(&e)) {
        return std::string(game->TypeName()) + ": " + game->what();
    }
    return std::string("Exception: ") + e.what();
}

}  // namespace Core::Utils
