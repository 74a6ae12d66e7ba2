#include "data/player/PlayerFile.h"

#include <filesystem>

#include "foundation/core/crypto/EncryptHelper.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/core/json/JsonHelper.h"
#include "foundation/core/log/Errors.h"

namespace Model::Players {

std::string PlayerFile::ToJsonText(const PlayerDto& dto) { return Core::Utils::JsonHelper::ToJson(dto); }

PlayerDto PlayerFile::FromJsonText(std::string_view text) {
    nlohmann::json json;
    try {
        json = Core::Utils::JsonHelper::Parse(text);
    } catch (const Core::Utils::JsonTextError& e) {
        throw Core::Utils::ArgumentError("The player record is not valid JSON (at byte " + std::to_string(e.byte) +
                                         ")");
    }
    return json.get<PlayerDto>();
}

std::vector<uint8_t> PlayerFile::Encode(const PlayerDto& dto, bool encrypt) {
    const std::string text = ToJsonText(dto);
    if (encrypt) return Core::Utils::Crypto::EncryptHelper::Encrypt(text);
    return std::vector<uint8_t>(text.begin(), text.end());
}

void PlayerFile::Write(const std::string& path, const PlayerDto& dto, bool encrypt) {
    if (encrypt) {
        Core::Utils::FileUtils::WriteAllBytes(path, Encode(dto, true));
    } else {
        Core::Utils::FileUtils::WriteAllText(path, ToJsonText(dto));
    }
}

std::string PlayerFile::ReadText(const std::string& path) {
    const auto bytes = Core::Utils::FileUtils::ReadAllBytes(path);
    std::vector<uint8_t> plain;
    try {
        plain = Core::Utils::Crypto::EncryptHelper::DecryptJson(bytes);
    } catch (const std::exception& e) {
        throw Core::Utils::GameError("The player file " + path + " could not be deciphered: " + e.what());
    }
    return std::string(plain.begin(), plain.end());
}

PlayerFile::KeptAside PlayerFile::KeepAside(const std::string& path, int64_t nowMillis) {
    namespace fs = std::filesystem;
    KeptAside kept;
    for (int64_t at = nowMillis;; ++at) {
        kept.path = path + ".unreadable-" + std::to_string(at);
        if (!fs::exists(fs::symlink_status(kept.path))) break;
    }
    fs::rename(path, kept.path, kept.error);
    return kept;
}

}  // namespace Model::Players
