/*
 * Builds the printable text of an error; the pointer overload rethrows to recover the type.
 */
#include "foundation/core/log/Errors.h"

namespace Core::Utils {

std::string ExceptionText(const std::exception& e) {
    // The cast looks at the dynamic type, so a caught IOError prints its own name.
    if (auto* game = dynamic_cast<const GameError*>(&e)) {
        return std::string(game->TypeName()) + ": " + game->what();
    }
    return std::string("Exception: ") + e.what();
}

std::string ExceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return ExceptionText(e);
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Core::Utils
