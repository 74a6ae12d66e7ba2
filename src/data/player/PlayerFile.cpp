/*
 * Turns a player record into file bytes and back, and moves those bytes to and from the disk.
 * Writing goes from record to JSON text to optional cipher, then either straight to the file or
 * through the shared write queue, whose ticket the status queries take later. Reading runs the
 * other way: ReadText yields the text, FromJsonText the record. No state is held here.
 */
#include "data/player/PlayerFile.h"

#include <filesystem>

#include "foundation/core/crypto/EncryptHelper.h"
#include "foundation/core/crypto/KeySettings.h"
#include "foundation/core/files/FileUtils.h"
#include "platform/files/WriteQueue.h"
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
    // The conversion stays outside the try, so an error naming a wrong member reaches the caller
    // unchanged.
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

PlayerFile::QueuedWrite PlayerFile::Queue(const std::string& path, std::shared_ptr<const PlayerDto> dto,
                                          bool encrypt) {
    // The cipher's key is read (loaded the first time) here, so that the writer
    // thread only reads it.
    if (encrypt) (void)Core::Utils::Crypto::KeySettings::Current();
    // The job shares ownership of the record, so the caller may drop its pointer; the record must
    // not change after queuing, because it is encoded later on another thread.
    const auto ticket =
        Core::Utils::FileUtils::QueueWrite(path, [dto = std::move(dto), encrypt] { return Encode(*dto, encrypt); });
    return QueuedWrite{path, ticket};
}

PlayerFile::QueuedWrite PlayerFile::LastQueued(const std::string& path) {
    return QueuedWrite{path, Platform::Files::WriteQueue::Shared().LastQueued(path)};
}

bool PlayerFile::IsOnDisk(const QueuedWrite& write) {
    return Platform::Files::WriteQueue::Shared().IsDurable(write.path, write.ticket);
}

bool PlayerFile::HasRun(const QueuedWrite& write) {
    return Platform::Files::WriteQueue::Shared().IsDone(write.ticket);
}

bool PlayerFile::WaitOnDisk(const QueuedWrite& write) {
    return Platform::Files::WriteQueue::Shared().Wait(write.path, write.ticket);
}

std::string PlayerFile::ReadText(const std::string& path) {
    // Only deciphering is wrapped below, so a failed read keeps its own error type.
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
        // symlink_status does not follow links, so a dangling link also counts as taken. The
        // search matters because a rename can replace an existing file: started at 1000 with 1000
        // and 1001 taken, it settles on 1002.
        if (!fs::exists(fs::symlink_status(kept.path))) break;
    }
    // A failed move is reported in error, not thrown; path is filled in either way.
    fs::rename(path, kept.path, kept.error);
    return kept;
}

}  // namespace Model::Players
