#include "foundation/core/log/TypeName.h"

namespace Core::Utils::Detail {

std::string ShortTypeName(std::string_view qualified) {
    // Drop template arguments, then everything up to the last "::".
    int depth = 0;
    std::string plain;
    for (char c : qualified) {
        if (c == '<') ++depth;
        if (depth == 0) plain.push_back(c);
        if (c == '>') --depth;
    }
    auto last = plain.rfind("::");
    return last == std::string::npos ? plain : plain.substr(last + 2);
}

}  // namespace Core::Utils::Detail
