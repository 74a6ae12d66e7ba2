// hotel-dev player new|show|check: writes, prints and checks player files.
#include <algorithm>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "dev/DevCommand.h"
#include "foundation/core/json/JsonHelper.h"
#include "platform/json/BoundedJson.h"

namespace Dev {
namespace {

using Model::Players::Player;
using Model::Players::PlayerFile;

// The action name stays in positional as its first entry, which is why show and check ask for
// exactly two: "show save.json" gives show and save.json.
struct PlayerOptions {
    Args positional;
    std::string id;
    std::string out;
    std::string sourceDir;
    bool plain = false;
};

// Fills the options; returns a usage message when they are wrong.
std::string ReadOptions(const Args& args, PlayerOptions& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The three options share one branch: the reference picks the field by name, and taking
        // args[++i] skips the value so that the loop does not read it as a positional. The test
        // before it keeps that index inside args when the option comes last.
        if (arg == "--id" || arg == "--out" || arg == "--source") {
            if (i + 1 == args.size()) return "player: " + arg + " needs a value";
            std::string& value = arg == "--id" ? options.id : arg == "--out" ? options.out : options.sourceDir;
            value = args[++i];
        } else if (arg == "--plain") {
            options.plain = true;
        } else {
            options.positional.push_back(arg);
        }
    }
    return {};
}

void LoadTables(const PlayerOptions& options) {
    using Model::GameData::TableSource;
    // The reader has to be in place before Init, or the tables would be loaded from the packed
    // bundle instead of the folder.
    if (!options.sourceDir.empty()) TableSource::SetReader(TableSource::FromDirectory(options.sourceDir));
    Model::GameData::DesignTables::Init();
}

int New(const PlayerOptions& options) {
    if (options.id.empty() || options.out.empty()) return UsageError("player new: expected --id ID --out FILE");
    LoadTables(options);
    const Player player(options.id);
    // --plain can only turn enciphering off: with the constant false the file is plain JSON either
    // way.
    PlayerFile::Write(options.out, player.ToDto(), Core::Constants::encryptPlayerFile && !options.plain);
    return 0;
}

int Show(const PlayerOptions& options) {
    if (options.positional.size() != 2) return UsageError("player show: expected FILE");
    const std::string text = PlayerFile::ReadText(options.positional[1]);
    // Deciphering a damaged file gives bytes of the cipher key, not a record: only a
    // text the record's reader takes is printed, and its error names no content.
    PlayerFile::FromJsonText(text);
    // The game server's credential is not shown: the record's copy, nor the secret
    // file's own (Player.secret deciphers as a record too).
    nlohmann::json record = ::Platform::ParseBoundedJson(text);
    bool hidden = false;
    for (const char* credential : {"serverSecret", "secret"}) {
        if (record.is_object() && record.contains(credential)) {
            // The value is replaced and the key kept, so the output still tells that the file
            // holds a credential.
            record[credential] = "(kept, not shown)";
            hidden = true;
        }
    }
    // When nothing was hidden the file's own text goes out. Otherwise the record is written anew
    // by dump, on one line and with its keys in sorted order, so the layout can differ from the
    // file's.
    std::printf("%s\n", hidden ? record.dump().c_str() : text.c_str());
    return 0;
}

// The lists the record keeps in no particular order, sorted, so that order alone
// is no difference.
nlohmann::json Normalized(nlohmann::json stored) {
    // The argument is a copy, so the caller's value keeps its order. find gives end() for a
    // missing member and for a value that is no object, so such a record comes back as it was.
    if (auto sets = stored.find("itemSets"); sets != stored.end() && sets->is_object()) {
        for (auto& [name, list] : sets->items()) {
            // The diff compares lists index by index: [b, a] against [a, b] would give two replace
            // entries, at /0 and /1, though the set is the same.
            if (list.is_array()) std::sort(list.begin(), list.end());
        }
    }
    return stored;
}

// Takes the file's text two ways: through the record and back to text, and as bare JSON. What the
// record does not carry is still in the bare copy and so shows up in the difference.
int Check(const PlayerOptions& options) {
    if (options.positional.size() != 2) return UsageError("player check: expected FILE");
    const std::string text = PlayerFile::ReadText(options.positional[1]);
    // The record's own reader first: its errors name only the place and the member.
    const Model::Players::PlayerDto dto = PlayerFile::FromJsonText(text);
    const nlohmann::json stored = Normalized(Core::Utils::JsonHelper::Parse(text));
    // The tables come in after the text has been read as a record, so a damaged file fails first,
    // and before the Player is built from the dto.
    LoadTables(options);
    const Player player(dto);
    const nlohmann::json written = Normalized(Core::Utils::JsonHelper::Parse(PlayerFile::ToJsonText(player.ToDto())));
    // The patch leads from the file to the rewritten record: "remove" is a member the file had and
    // the record lost, "add" is one the record writes and the file lacks.
    const nlohmann::json difference = nlohmann::json::diff(stored, written);
    if (difference.empty()) {
        std::printf("same: the record writes back as it was read\n");
        return 0;
    }
    for (const auto& change : difference) {
        std::printf("%s %s\n", change["op"].get<std::string>().c_str(), change["path"].get<std::string>().c_str());
    }
    return 3;
}

// No action catches exceptions, so one thrown while reading or parsing passes through here to the
// caller. The return value is the command's exit code.
int RunPlayer(const Args& args) {
    PlayerOptions options;
    if (const std::string wrong = ReadOptions(args, options); !wrong.empty()) return UsageError(wrong);
    if (options.positional.empty()) return UsageError("player: expected new, show or check");
    const std::string& action = options.positional[0];
    if (action == "new") return New(options);
    if (action == "show") return Show(options);
    if (action == "check") return Check(options);
    return UsageError("player: unknown action '" + action + "'");
}

const DevCommand::Registrar playerRegistrar({
    "player",
    "write a new player's file, print a player file, check that it reads and writes back",
    "usage: hotel-dev player new --id ID --out FILE [--plain] [--source FOLDER]\n"
    "       hotel-dev player show FILE\n"
    "       hotel-dev player check FILE [--source FOLDER]\n"
    "\n"
    "new    writes the file of a new player with the user id ID, enciphered as the game\n"
    "       writes it (--plain: as plain JSON).\n"
    "show   prints the JSON text of a player file, deciphered (plain JSON passes through);\n"
    "       a file that does not read as the player record is an error, nothing printed.\n"
    "check  reads the file into the player record as the game does, writes the record\n"
    "       back (in memory; the file is not changed) and lists every member that\n"
    "       differs, as \"add\", \"remove\" or \"replace\" with its JSON pointer. Members that\n"
    "       are not part of the record, unknown names and expired entries drop out; the\n"
    "       order of the skin and avatar sets is no difference.\n"
    "--source FOLDER reads the plain design tables of a folder (such as content/secure)\n"
    "instead of the packed bundle.\n"
    "The record holds the player's ids: show prints them, check prints member paths only;\n"
    "show never prints the game server's credential the file keeps.\n"
    "Exit code: 0 when done (check: no difference), 3 when check finds differences,\n"
    "1 when a file cannot be read, deciphered or parsed, 2 for wrong arguments.",
    RunPlayer,
});

}  // namespace
}  // namespace Dev
