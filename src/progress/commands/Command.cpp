/*
 * Derives a command's names from its dynamic type, so a subclass gets its own name without
 * declaring one.
 */
#include "progress/commands/Command.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Core::Commands {
namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free as the deleter. If it fails, the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

std::string Command::ToString() const {
    std::string text = Demangled(typeid(*this));
    for (size_t at = text.find("::"); at != std::string::npos; at = text.find("::", at + 1)) text.replace(at, 2, ".");
    return text;
}

std::string Command::Name() const {
    const std::string full = Demangled(typeid(*this));
    const size_t at = full.rfind("::");
    return at == std::string::npos ? full : full.substr(at + 2);
}

// One static list, so the returned reference stays valid.
const std::vector<Command::Arg>& Command::NoArgs() {
    static const std::vector<Arg> none;
    return none;
}

}  // namespace Core::Commands
