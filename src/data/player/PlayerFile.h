#pragma once
// The player file: the stored record as compact JSON text, enciphered with its
// tag byte or plain, replaced whole on every write.

#include <cstdint>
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
