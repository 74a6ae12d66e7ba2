/*
 * Throws from one shared place; as the function never returns, callers with a result type need no
 * return statement after it.
 */
#include "level/planning/entities/NotSupported.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"

namespace Model::Director::Entities {

void ThrowNotSupported(std::string_view kind, std::string_view operation) {
    throw Core::Utils::NotImplementedError(fmt::format("{0}.{1} is not implemented", kind, operation));
}

}  // namespace Model::Director::Entities
