/*
 * Keeps a player's secret in a file beside the player file, as JSON that ties it to a user id.
 * Save queues the write, encrypted when the constant says so; Load answers the secret only for the
 * id it was saved with.
 */
#include "progress/sync/PlayerSecretFile.h"

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/Constants.h"
#include "foundation/core/crypto/EncryptHelper.h"
#include "foundation/core/files/FileUtils.h"
#include "platform/json/BoundedJson.h"

namespace Core::Managers {

std::string PlayerSecretFile::Path() {
    return (std::filesystem::path(Core::Constants::playerPath()).parent_path() / "Player.secret").string();
}

std::optional<std::string> PlayerSecretFile::Load(const std::string& userId) {
    using Core::Utils::FileUtils;
    if (!FileUtils::Exists(Path())) return std::nullopt;
    try {
        const auto bytes = Core::Utils::Crypto::EncryptHelper::DecryptJson(FileUtils::ReadAllBytes(Path()));
        const auto json = ::Platform::ParseBoundedJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        // The path is the same for every user, so the stored id tells whose secret this is. A
        // member of the wrong type throws and ends in the catch.
        if (json.value("userId", std::string()) != userId) return std::nullopt;
        std::string secret = json.value("secret", std::string());
        if (secret.empty()) return std::nullopt;
        return secret;
    } catch (const std::exception&) {
        // Failures in reading, decrypting or parsing look to the caller just like a missing file.
        return std::nullopt;
    }
}

void PlayerSecretFile::Save(const std::string& userId, const std::string& secret) {
    const std::string text = nlohmann::json{{"userId", userId}, {"secret", secret}}.dump();
    std::vector<uint8_t> bytes = Core::Constants::encryptPlayerFile
                                     ? Core::Utils::Crypto::EncryptHelper::Encrypt(text)
                                     : std::vector<uint8_t>(text.begin(), text.end());
    // The lambda owns the bytes, so they last until the queue asks for them.
    Core::Utils::FileUtils::QueueWrite(Path(), [bytes = std::move(bytes)] { return bytes; },
                                       ::Platform::Files::FileAccess::ownerOnly);
}

}  // namespace Core::Managers
