#pragma once
// The short name of a type: without its namespace and enclosing class
// (Core::Utils::DelayedActionExecutor gives "DelayedActionExecutor").

#include <string>
#include <string_view>

namespace Core::Utils {

namespace Detail {
std::string ShortTypeName(std::string_view qualified);

template <typename T>
constexpr std::string_view RawTypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}
}  // namespace Detail

template <typename T>
std::string ShortTypeName() {
    return Detail::ShortTypeName(Detail::RawTypeName<T>());
}

}  // namespace Core::Utils
