#pragma once
// Facts about the device the game runs on, as the analytics, support and
// crash-report code read them. Read from the system once; tests set their own.

#include <string>

namespace Platform {

struct DeviceFacts {
    // Stable for this device and this game; "n/a" when the device has none.
    std::string uniqueIdentifier;
    std::string model;
    std::string name;
    std::string type;  // "Desktop"
    std::string operatingSystem;
    std::string operatingSystemFamily;  // "Linux"
    int processorCount = 0;
    std::string processorType;
    int systemMemorySize = 0;  // MB
};

class Device {
public:
    static const DeviceFacts& Facts();
    static const std::string& UniqueIdentifier() { return Facts().uniqueIdentifier; }
    static void SetFacts(DeviceFacts facts);
    // Back to the facts read from the system.
    static void ResetFacts();
};

}  // namespace Platform
