#pragma once
// The keys of the player-file and bundle cipher and of the progress signature.
//
// They are settings, not code: read from the resource "settings/keys" (a JSON
// object with "alienMessage", "signatureSeed" and "signatureMultiplier"), so a
// build can put its own file in its resources folder. Changing the cipher key
// makes every stored player file and the packed bundle unreadable; the signature
// values are shared with the game server. No message of this code - log line or
// error - ever contains a key.

#include <cstdint>
#include <string>

namespace Core::Utils::Crypto {

struct KeySettings {
    static constexpr const char* resourcePath = "settings/keys";
    static constexpr size_t cipherKeyLength = 46;

    std::string alienMessage;  // 46 printable ASCII characters
    uint32_t signatureSeed = 0;
    uint32_t signatureMultiplier = 1;  // odd

    // The settings in force, read from the resource on first use. A missing or
    // malformed resource is an InvalidOperationError.
    static const KeySettings& Current();
    // Checked like the resource; ArgumentError when a value is unfit.
    static void Set(KeySettings settings);
    // Read the resource again on next use.
    static void Reset();

    // From the text of a settings file; the errors never quote the text.
    static KeySettings Parse(const std::string& text);
    // ArgumentError naming the first unfit value (never the value itself).
    void Validate() const;
};

}  // namespace Core::Utils::Crypto
