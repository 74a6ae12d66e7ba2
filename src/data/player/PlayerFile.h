#pragma once
// The player file: the stored record as compact JSON text, enciphered with its
// tag byte or plain, replaced whole on every write.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "data/player/PlayerDto.h"

namespace Model::Players {

class PlayerFile {
public:
    // The compact JSON text of the record.
    static std::string ToJsonText(const PlayerDto& dto);
    // The record from JSON text. A text that is no JSON fails with an argument
    // error, one that is no object or holds a member of the wrong JSON type with
    // an invalid-cast error naming the member.
    static PlayerDto FromJsonText(std::string_view text);

    // The file's bytes: the text, enciphered when asked.
    static std::vector<uint8_t> Encode(const PlayerDto& dto, bool encrypt);
    // Replaces the file through the safe write: a reader finds the old file or
    // the new one, never a partial one.
    static void Write(const std::string& path, const PlayerDto& dto, bool encrypt);

    // A write of the file queued on the writer thread (Platform::Files::WriteQueue);
    // ticket 0 is no write.
    struct QueuedWrite {
        std::string path;
        uint64_t ticket = 0;
    };
    // Queues the replacement of the file; the text and its cipher are made on the
    // writer thread, which only reads the record.
    static QueuedWrite Queue(const std::string& path, std::shared_ptr<const PlayerDto> dto, bool encrypt);
    // The newest write queued of the file.
    static QueuedWrite LastQueued(const std::string& path);
    // The file holds that write's record or a newer one.
    static bool IsOnDisk(const QueuedWrite& write);
    // The write has run: it is on the disk or it failed.
    static bool HasRun(const QueuedWrite& write);
    // Waits for the write; true when it is on the disk (false: it failed and no
    // later write of the file has succeeded).
    static bool WaitOnDisk(const QueuedWrite& write);

    // The file's JSON text, deciphered unless it is plain JSON; a file that does
    // not decipher fails with a game error. The file is not rewritten; only the
    // scratch files that cut writes left beside it are cleared.
    static std::string ReadText(const std::string& path);
    static PlayerDto Read(const std::string& path) { return FromJsonText(ReadText(path)); }

    // Moves a file that cannot be read out of the way of the next write, to
    // "PATH.unreadable-MS" (the time in milliseconds, moved on while that name is
    // taken) so that it stays for a look later; the kept path, or the error of the move.
    struct KeptAside {
        std::string path;
        std::error_code error;
    };
    static KeptAside KeepAside(const std::string& path, int64_t nowMillis);
};

}  // namespace Model::Players
