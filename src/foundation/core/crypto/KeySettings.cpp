/*
 * Holds one process-wide set of keys behind a mutex. Current loads it from the resource when none
 * is held, Set replaces it and Reset empties it so that the next Current loads again. Both Parse
 * and Set go through Validate, so unfit values never come into force.
 */
#include "foundation/core/crypto/KeySettings.h"

#include <nlohmann/json.hpp>
#include <mutex>
#include <optional>

#include "foundation/core/log/Errors.h"
#include "platform/json/BoundedJson.h"
#include "platform/resources/Resources.h"

namespace Core::Utils::Crypto {
namespace {

// Touch this only with LoadedMutex held; empty means that the next Current must load.
std::optional<KeySettings>& Loaded() {
    static std::optional<KeySettings> settings;
    return settings;
}

// The first reader loads the settings while others may be asking (the texts read
// aside decrypt beside the start-up's first use): one loads, the others wait for it.
std::mutex& LoadedMutex() {
    static std::mutex mutex;
    return mutex;
}

uint32_t ReadWord(const nlohmann::json& json, const char* name) {
    auto it = json.find(name);
    if (it == json.end() || !it->is_number_integer()) {
        throw ArgumentError(std::string("The key settings lack the whole number \"") + name + "\"");
    }
    // Read as signed 64-bit so that both ends can be checked before narrowing: -1 and 4294967296
    // are refused rather than wrapped.
    const auto value = it->get<int64_t>();
    if (value < 0 || value > int64_t{UINT32_MAX}) {
        throw ArgumentError(std::string("The key setting \"") + name + "\" is not a 32-bit unsigned number");
    }
    return static_cast<uint32_t>(value);
}

}  // namespace

KeySettings KeySettings::Parse(const std::string& text) {
    // The parser's own messages quote the text around an error, so they are not passed on.
    auto json = ::Platform::ParseBoundedJsonOrDiscarded(text);
    if (!json.is_object()) throw ArgumentError("The key settings are not a JSON object");
    KeySettings settings;
    auto message = json.find("alienMessage");
    if (message == json.end() || !message->is_string()) {
        throw ArgumentError("The key settings lack the text \"alienMessage\"");
    }
    settings.alienMessage = message->get<std::string>();
    settings.signatureSeed = ReadWord(json, "signatureSeed");
    settings.signatureMultiplier = ReadWord(json, "signatureMultiplier");
    settings.Validate();
    return settings;
}

void KeySettings::Validate() const {
    bool printable = alienMessage.size() == cipherKeyLength;
    for (unsigned char c : alienMessage) printable = printable && c >= 0x20 && c < 0x7f;
    if (!printable) throw ArgumentError("The key setting \"alienMessage\" must be 46 printable ASCII characters");
    // Multiplying by an odd number modulo 2^32 can be undone; an even one loses bits. With 2, both
    // 0 and 0x80000000 would give 0.
    if (signatureMultiplier % 2 == 0) throw ArgumentError("The key setting \"signatureMultiplier\" must be odd");
}

const KeySettings& KeySettings::Current() {
    std::lock_guard lock(LoadedMutex());
    auto& loaded = Loaded();
    if (!loaded) {
        auto text = Platform::Resources::LoadText(resourcePath);
        if (!text) throw InvalidOperationError(std::string("Cannot read the key settings ") + resourcePath);
        try {
            // When Parse throws, nothing is stored, so the next call tries the resource again.
            loaded = Parse(*text);
        } catch (const ArgumentError& e) {
            throw InvalidOperationError(std::string(e.what()) + " (" + resourcePath + ")");
        }
    }
    return *loaded;
}

void KeySettings::Set(KeySettings settings) {
    // Checked before the swap, so an unfit value leaves the settings in force untouched.
    settings.Validate();
    std::lock_guard lock(LoadedMutex());
    Loaded() = std::move(settings);
}

void KeySettings::Reset() {
    std::lock_guard lock(LoadedMutex());
    Loaded().reset();
}

}  // namespace Core::Utils::Crypto
