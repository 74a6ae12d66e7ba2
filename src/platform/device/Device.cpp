/*
 * Collects facts about the machine from system files and calls, with a fallback for most of what
 * cannot be read. The first call of Facts reads them all and keeps them for the process. SetFacts
 * replaces the whole set, and ResetFacts empties it so that the next call reads again.
 */
#include "platform/device/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <thread>

namespace Platform {
namespace {

// A file that cannot be opened gives an empty string, which callers take as the sign to try their
// next choice.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

// The caller passes the starting hash. Bytes are taken as unsigned, so those above 127 are not
// sign-extended into the upper bits.
uint64_t Fnv1a(std::string_view text, uint64_t hash) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Derived from the machine id, so it is stable and the machine id itself is not
// handed to anyone.
std::string UniqueIdentifierOfThisDevice() {
    std::string machine = FirstLine("/etc/machine-id");
    if (machine.empty()) machine = FirstLine("/var/lib/dbus/machine-id");
    if (machine.empty()) return "n/a";
    // Two hashes of 16 hex digits each and the terminator: 16 + 16 + 1 = 33. The differing
    // prefixes make the two halves differ for one machine id.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx",
                  static_cast<unsigned long long>(Fnv1a("hotel-device-1:" + machine, 14695981039346656037ull)),
                  static_cast<unsigned long long>(Fnv1a("hotel-device-2:" + machine, 14695981039346656037ull)));
    return text;
}

std::string ProcessorType() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // Matches only at the start of a line; the first processor listed answers for all.
        if (line.rfind("model name", 0) == 0) {
            auto colon = line.find(':');
            if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
        }
    }
    return "Unknown";
}

DeviceFacts ReadFacts() {
    DeviceFacts facts;
    facts.uniqueIdentifier = UniqueIdentifierOfThisDevice();
    facts.model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (facts.model.empty()) facts.model = "PC";
    // Zeroed and one byte longer than the call is told, so the name stays terminated even if it is
    // cut.
    char host[256] = {};
    facts.name = ::gethostname(host, sizeof host - 1) == 0 ? host : "localhost";
    facts.type = "Desktop";
    struct utsname system {};
    if (::uname(&system) == 0) {
        facts.operatingSystem = std::string(system.sysname) + " " + system.release;
        facts.operatingSystemFamily = system.sysname;
    } else {
        facts.operatingSystem = facts.operatingSystemFamily = "Linux";
    }
    // The library may report 0 when the count is not known.
    facts.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    facts.processorType = ProcessorType();
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it cannot tell; the size then stays 0.
    if (pages > 0 && pageSize > 0) {
        // Multiplied in 64 bits before the division: 4194304 pages of 4096 bytes give 16384 MB.
        facts.systemMemorySize = static_cast<int>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
    }
    return facts;
}

std::optional<DeviceFacts>& Current() {
    static std::optional<DeviceFacts> facts;
    return facts;
}

}  // namespace

const DeviceFacts& Device::Facts() {
    auto& facts = Current();
    if (!facts) facts = ReadFacts();
    return *facts;
}

void Device::SetFacts(DeviceFacts facts) { Current() = std::move(facts); }

void Device::ResetFacts() { Current().reset(); }

}  // namespace Platform
