// hotel-dev command: runs one command on a player file through the command module.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "data/tables/Upgrades.h"
#include "dev/DevCommand.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/json/JsonHelper.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/text/ParseUtils.h"
#include "platform/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/files/WriteQueue.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/level/BuySecondChanceCommand.h"
#include "progress/commands/level/GameLoseCommand.h"
#include "progress/commands/level/GameStartCommand.h"
#include "progress/commands/level/GameWinCommand.h"
#include "progress/commands/level/UseBoosterCommand.h"
#include "progress/commands/main/AchievementCommands.h"
#include "progress/commands/main/AdvReelCommands.h"
#include "progress/commands/main/DailyBonusCommands.h"
#include "progress/commands/main/HotelCommands.h"
#include "progress/commands/main/InAppPurchaseCommand.h"
#include "progress/commands/main/ItemCommands.h"
#include "progress/commands/main/RewardCommand.h"
#include "progress/commands/main/SettingsCommands.h"
#include "progress/commands/main/SocialCommands.h"
#include "progress/commands/main/UpgradeCommands.h"
#include "progress/commands/main/WardrobeOfferCommands.h"
#include "services/achievements/AchievementsModule.h"

namespace Dev {
namespace {

using Core::Commands::Command;
using Model::Players::PlayerItemId;
using CommandPtr = std::unique_ptr<Command>;

// Marks a mistake in the typed arguments, as opposed to a command that was refused or failed.
// RunCommand turns it into a usage error instead of exit code 3, and has to catch it before
// std::exception, its base class.
class UsageProblem : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The arguments of one command, read in order.
class Reader {
public:
    // Keeps a reference to the argument list, which must outlive the reader. RunCommand passes 2
    // as the start, past the player file and the command name.
    Reader(const Args& args, size_t from) : args(args), at(from) {}
    // Hands out the next argument and moves on, so the order of calls decides which argument is
    // which. The name given is used just for the message, as in "missing COINS". The result refers
    // into the argument list and is not a copy.
    const std::string& Text(const char* what) {
        if (at >= args.size()) throw UsageProblem(std::string("missing ") + what);
        return args[at++];
    }
    // The argument is fetched outside the try, so a missing one keeps its own message and is not
    // reported as a bad number.
    int32_t Int(const char* what) {
        const std::string& text = Text(what);
        try {
            return Core::Utils::ParseUtils::ParseInt(text);
        } catch (const std::exception&) {
            throw UsageProblem(std::string(what) + " is not a whole number: " + text);
        }
    }
    // Accepts exactly these six spellings; "TRUE" or "yes" is a usage error and does not count as
    // false.
    bool Bool(const char* what) {
        const std::string& text = Text(what);
        if (text == "true" || text == "True" || text == "1") return true;
        if (text == "false" || text == "False" || text == "0") return false;
        throw UsageProblem(std::string(what) + " is not true or false: " + text);
    }
    // Takes the next argument whenever there is one, so it fits only the last place in a command.
    // A word there that is no flag is an error and does not fall back to the default.
    bool OptionalBool(bool otherwise) { return at < args.size() ? Bool("flag") : otherwise; }
    template <class E>
    E Enum(const char* what) {
        const std::string& text = Text(what);
        if (auto value = Core::Utils::TryParse<E>(text)) return *value;
        throw UsageProblem(std::string("unknown ") + what + ": " + text);
    }
    // Catches leftover arguments. RunCommand calls it after the command is built but before it is
    // executed, so a surplus word stops the run with the player untouched.
    void End() const {
        if (at < args.size()) throw UsageProblem("unexpected argument: " + args[at]);
    }

private:
    const Args& args;
    size_t at;
};

// A level's rewards in the tool: a win gives the coins given (twice on a hard
// level), a loss half of them.
class ToolLevelResults final : public Core::Commands::GameLevel::LevelResults {
public:
    ToolLevelResults(int32_t coins, bool hard) : coins(coins), hard(hard) {}
    bool baseRewardsEvaluated() const override { return base.has_value(); }
    bool videoAdsRewardEvaluated() const override { return video; }
    // Stores the result and returns it in one step. With 25 coins a win gives 25, a hard win 50
    // and a loss 12, as the division drops the remainder. The optional tells a result of 0 from
    // one not evaluated yet.
    int32_t EvaluateBaseRewards(bool win) override { return *(base = win ? coins * (hard ? 2 : 1) : coins / 2); }
    // Grants the base reward a second time, or 0 when the base has not been evaluated before.
    int32_t EvaluateVideoAdsReward() override {
        video = true;
        return base.value_or(0);
    }

private:
    int32_t coins;
    bool hard;
    std::optional<int32_t> base;
    bool video = false;
};

// One row of the command table. The usage text goes into the help listing, with an empty string
// for a command without arguments. The function reads its arguments from the reader and builds the
// command without running it; wrong arguments leave it as a UsageProblem.
struct Maker {
    const char* usage;  // the arguments
    std::function<CommandPtr(Reader&, Core::App&)> make;
};

// Seconds, not milliseconds: the commands below that take a time are given this unit.
int64_t Now() { return Core::Utils::ServerTime::GetTimeUnixSeconds(); }

// Describes the level the player stands at in the current hotel, so the win and loss commands need
// no hotel or level argument. The fields not set here keep the defaults of LevelSummary.
Core::Commands::GameLevel::LevelSummary Level(Core::App& app, bool hard) {
    const auto& hotel = app.player()->progress.hotels.GetCurrentPlayerHotel();
    Core::Commands::GameLevel::LevelSummary level;
    level.hotelId = hotel.id;
    level.levelNum = hotel.level;
    level.hard = hard;
    return level;
}

// The table from typed name to Maker, used both to find a command and to list them in the help.
// C++ does not fix the order in which the arguments of one call are evaluated, so a maker that
// reads several values puts the earlier ones into locals and leaves at most one read inside the
// final call. Keep to this in new entries, or the values may swap places.
const std::map<std::string, Maker>& Makers() {
    using namespace Core::Commands::Main;
    using namespace Core::Commands::GameLevel;
    using Model::GameData::UpgradeId;
    // Built on the first call, so it does not depend on the start-up order of other globals. The
    // map is sorted by name, which also sorts the help listing.
    static const std::map<std::string, Maker> makers = {
        {"GameStartCommand", {"[TUTORIAL_LIFE]", [](Reader& r, Core::App&) -> CommandPtr {
             return std::make_unique<GameStartCommand>(r.OptionalBool(false), Now());
         }}},
        {"GameWinCommand", {"COINS [HARD]", [](Reader& r, Core::App& app) -> CommandPtr {
             const int32_t coins = r.Int("COINS");
             const bool hard = r.OptionalBool(false);
             // The hard flag goes to both sides: the level summary that the command sees and the
             // results object that doubles the coins.
             return std::make_unique<GameWinCommand>(Level(app, hard), std::make_shared<ToolLevelResults>(coins, hard));
         }}},
        {"GameLoseCommand", {"COINS", [](Reader& r, Core::App& app) -> CommandPtr {
             const int32_t coins = r.Int("COINS");
             // A loss pays half the coins whatever the difficulty, so no hard flag is read and
             // false is passed to both.
             return std::make_unique<GameLoseCommand>(Level(app, false), std::make_shared<ToolLevelResults>(coins, false));
         }}},
        {"BuySecondChanceCommand", {"DEFEAT_NUMBER", [](Reader& r, Core::App&) -> CommandPtr {
             return std::make_unique<BuySecondChanceCommand>(r.Int("DEFEAT_NUMBER"));
         }}},
        {"UseBoosterCommand", {"ITEM", [](Reader& r, Core::App&) -> CommandPtr {
             return std::make_unique<UseBoosterCommand>(r.Enum<PlayerItemId>("ITEM"));
         }}},
        {"SpendItemCommand", {"ITEM AMOUNT", [](Reader& r, Core::App&) -> CommandPtr {
             const PlayerItemId item = r.Enum<PlayerItemId>("ITEM");
             return std::make_unique<SpendItemCommand>(item, r.Int("AMOUNT"));
         }}},
        {"BuyBoosterCommand", {"BOOSTER GEM_COST COUNT", [](Reader& r, Core::App&) -> CommandPtr {
             Model::GameData::BoosterInfo info;
             info.boosterId = r.Enum<PlayerItemId>("BOOSTER");
             info.boosterGemCost = r.Int("GEM_COST");
             info.countByPurchase = r.Int("COUNT");
             // The text stands where the command takes its context, so a purchase made by the tool
             // carries the tool's name; InAppPurchaseCommand below gets the same through
             // uiContext.
             return std::make_unique<BuyBoosterCommand>(info, "hotel-dev");
         }}},
        {"BuyLifeCommand", {"GEMS", [](Reader& r, Core::App&) -> CommandPtr {
             return std::make_unique<BuyLifeCommand>(r.Int("GEMS"));
         }}},
        {"LiveRewardedVideoCommand", {"", [](Reader&, Core::App&) -> CommandPtr {
             return std::make_unique<LiveRewardedVideoCommand>();
         }}},
        {"IncrementAdvWatchCounterCommand", {"cinema|upgrades|doubleReward|noLives", [](Reader& r, Core::App&) -> CommandPtr {
             return std::make_unique<IncrementAdvWatchCounterCommand>(r.Enum<AdsCounter>("COUNTER"), Now());
         }}},
        {"TutorialAddGemsCommand", {"GEMS", [](Reader& r, Core::App&) -> CommandPtr {
             return std::make_unique<TutorialAddGemsCommand>(r.Int("GEMS"));
         }}},
        {"RewardCommand", {"REWARD_TYPE ITEM COUNT", [](Reader& r, Core::App&) -> CommandPtr {
             const RewardType type = r.Enum<RewardType>("REWARD_TYPE");
             const PlayerItemId item = r.Enum<PlayerItemId>("ITEM");
             return std::make_unique<RewardCommand>(type, Model::Rewards::Reward(item, r.Int("COUNT")));
         }}},
        {"InAppPurchaseCommand", {"PRODUCT_ID", [](Reader& r, Core::App&) -> CommandPtr {
             Core::AppModule::Purchasing::SimpleProduct sp;
             sp.inAppProductId = r.Text("PRODUCT_ID");
             sp.uiContext = "hotel-dev";
             return std::make_unique<InAppPurchaseCommand>(sp);
         }}},
        {"BuyUpgradeCommand", {"HOTEL UPGRADE COST_COINS COST_GEMS", [](Reader& r, Core::App& app) -> CommandPtr {
             const int32_t hotel = r.Int("HOTEL");
             const UpgradeId id = r.Enum<UpgradeId>("UPGRADE");
             const int32_t coins = r.Int("COST_COINS");
             const int32_t gems = r.Int("COST_GEMS");
             // The upgrade's present tier comes from the loaded player, so this maker needs the
             // player set in the app before it runs.
             const auto& record = app.player()->progress.hotels.Get(hotel).upgrades.at(id);
             const auto& meta = Model::GameData::Upgrades::Get(id);
             // Passes the data of the next tier, capped at the last one: with a maximum of 5, tier
             // 2 gives tier 3, and tier 5 gives tier 5 again. The two costs are the typed ones and
             // are not looked up in the table.
             return std::make_unique<BuyUpgradeCommand>(hotel, meta.Get(std::min(record.tier + 1, meta.maxTier)), coins, gems);
         }}},
        {"BuyDeliverySpeedupCommand", {"HOTEL UPGRADE GEMS FULL", [](Reader& r, Core::App&) -> CommandPtr {
             const int32_t hotel = r.Int("HOTEL");
             const UpgradeId id = r.Enum<UpgradeId>("UPGRADE");
             const int32_t gems = r.Int("GEMS");
             return std::make_unique<BuyDeliverySpeedupCommand>(hotel, id, gems, r.Bool("FULL"));
         }}},
        {"ActivateUpgradeCommand", {"HOTEL UPGRADE", [](Reader& r, Core::App&) -> CommandPtr {
             const int32_t hotel = r.Int("HOTEL");
             return std::make_unique<ActivateUpgradeCommand>(hotel, r.Enum<UpgradeId>("UPGRADE"));
         }}},
        {"ApplyUpgradeVisualTierCommand", {"HOTEL UPGRADE", [](Reader& r, Core::App&) -> CommandPtr {
             const int32_t hotel = r.Int("HOTEL");
             return std::make_unique<ApplyUpgradeVisualTierCommand>(hotel, r.Enum<UpgradeId>("UPGRADE"));
         }}},
        {"HotelChapterUpdateCommand", {"HOTEL", [](Reader& r, Core::App&) -> CommandPtr {
             return std::make_unique<HotelChapterUpdateCommand>(r.Int("HOTEL"));
         }}},
        {"UnlockNextHotelCommand", {"", [](Reader&, Core::App& app) -> CommandPtr {
             return std::make_unique<UnlockNextHotelCommand>(app);
         }}},
        {"SetCurrentHotelCommand", {"HOTEL", [](Reader& r, Core::App&) -> CommandPtr {
             return std::make_unique<SetCurrentHotelCommand>(r.Int("HOTEL"));
         }}},
        {"SetLangCommand", {"LANG", [](Reader& r, Core::App&) -> CommandPtr {
             const std::string& code = r.Text("LANG");
             const auto lang = Core::Nls::ParseLang(code);
             // An unknown code is reported as a wrong argument, before any command exists.
             if (!lang) throw UsageProblem("unknown language: " + code);
             return std::make_unique<SetLangCommand>(*lang);
         }}},
        {"MuteMusicCommand", {"MUTE", [](Reader& r, Core::App&) -> CommandPtr {
             return std::make_unique<MuteMusicCommand>(r.Bool("MUTE"));
         }}},
        {"MuteSoundCommand", {"MUTE", [](Reader& r, Core::App&) -> CommandPtr {
             return std::make_unique<MuteSoundCommand>(r.Bool("MUTE"));
         }}},
        {"MuteNotificationsCommand", {"MUTE", [](Reader& r, Core::App&) -> CommandPtr {
             return std::make_unique<MuteNotificationsCommand>(r.Bool("MUTE"));
         }}},
        {"RateUsCommand", {"", [](Reader&, Core::App&) -> CommandPtr { return std::make_unique<RateUsCommand>(); }}},
        {"SetSocialNickCommand", {"NICK [BY_USER]", [](Reader& r, Core::App&) -> CommandPtr {
             // The nick is read before the flag, which defaults to true when left out.
             const std::string nick = r.Text("NICK");
             return std::make_unique<SetSocialNickCommand>(nick, r.OptionalBool(true));
         }}},
        {"FacebookLoginRewardCommand", {"", [](Reader&, Core::App&) -> CommandPtr {
             return std::make_unique<FacebookLoginRewardCommand>();
         }}},
        {"DailyBonusCollectCommand", {"", [](Reader&, Core::App&) -> CommandPtr {
             return std::make_unique<DailyBonusCollectCommand>(Now());
         }}},
        {"DailyBonusStartOverCommand", {"", [](Reader&, Core::App&) -> CommandPtr {
             return std::make_unique<DailyBonusStartOverCommand>();
         }}},
        {"UpdateAdvReelCurrentSlotIdCommand", {"SLOT", [](Reader& r, Core::App&) -> CommandPtr {
             return std::make_unique<UpdateAdvReelCurrentSlotIdCommand>(r.Int("SLOT"));
         }}},
        {"ChangeWardrobeOfferStatusCommand", {"ACTIVE", [](Reader& r, Core::App&) -> CommandPtr {
             return std::make_unique<ChangeWardrobeOfferStatusCommand>(r.Bool("ACTIVE"));
         }}},
        {"AchievementProgressUpdateCommand", {"ACHIEVEMENT PROGRESS add|set", [](Reader& r, Core::App&) -> CommandPtr {
             const auto id = r.Enum<Model::AchievementsModel::AchievementId>("ACHIEVEMENT");
             const int32_t progress = r.Int("PROGRESS");
             // The name passed here appears in the error text, so a wrong word yields "unknown
             // add|set: " followed by that word.
             return std::make_unique<AchievementProgressUpdateCommand>(id, progress, r.Enum<AchievementUpdateType>("add|set"));
         }}},
        {"AchievementCompleteStageCommand", {"ACHIEVEMENT", [](Reader& r, Core::App&) -> CommandPtr {
             return std::make_unique<AchievementCompleteStageCommand>(r.Enum<Model::AchievementsModel::AchievementId>("ACHIEVEMENT"));
         }}},
        {"AchievementSetNotifiedCommand", {"ACHIEVEMENT NOTIFIED", [](Reader& r, Core::App&) -> CommandPtr {
             const auto id = r.Enum<Model::AchievementsModel::AchievementId>("ACHIEVEMENT");
             return std::make_unique<AchievementSetNotifiedCommand>(id, r.Bool("NOTIFIED"));
         }}},
    };
    return makers;
}

// Members that identify the player are named, their values not printed.
bool Private(const std::string& path) {
    // The search is case-sensitive, which is why playGamesUserId has its own test: its capital U
    // keeps "userId" from matching. The first three match anywhere in the path, while "/facebook"
    // must open it and so covers that member and everything below it.
    return path.find("userId") != std::string::npos || path.find("advertisingId") != std::string::npos ||
           path.find("playGamesUserId") != std::string::npos || path.rfind("/facebook", 0) == 0;
}

// Prints the JSON Patch that leads from one record to the other, one operation per line, such as
// "replace /a/b 120". Arrays are compared by position, so dropping the first of several entries
// shows up as replacements followed by a removal at the end.
void PrintChanges(const nlohmann::json& before, const nlohmann::json& after) {
    const nlohmann::json difference = nlohmann::json::diff(before, after);
    if (difference.empty()) std::printf("no change\n");
    for (const auto& change : difference) {
        const std::string path = change["path"].get<std::string>();
        std::string line = change["op"].get<std::string>() + " " + path;
        // A "remove" operation has no value, so the test also keeps the lookup from failing on it.
        if (change.contains("value") && !Private(path)) line += " " + change["value"].dump();
        std::printf("%s\n", line.c_str());
    }
}

// Runs in stages: split the arguments, load tables and player, set up an app with its modules,
// then build and execute the command. The file is written back as the last step of the try block,
// so an error while building or executing the command skips the write.
int RunCommand(const Args& args) {
    std::string sourceDir;
    Args positional;
    // --source may stand anywhere among the arguments and takes the next word as its value,
    // whatever that looks like. Given twice, the last one counts. Everything else keeps its order.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--source") {
            if (i + 1 == args.size()) return UsageError("command: --source needs a value");
            sourceDir = args[++i];
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() < 2) return UsageError("command: expected PLAYER_FILE NAME [ARGS...]");
    const std::string file = positional[0];
    // The name is checked before any table or player file is read, so a typing mistake costs
    // nothing.
    const auto maker = Makers().find(positional[1]);
    if (maker == Makers().end()) return UsageError("command: unknown command '" + positional[1] + "' (see --help)");

    using Model::GameData::TableSource;
    // The reader has to be in place before Init loads the tables, otherwise the folder would not
    // be used for them.
    if (!sourceDir.empty()) TableSource::SetReader(TableSource::FromDirectory(sourceDir));
    Model::GameData::DesignTables::Init();
    Core::Utils::ServerTime::RunOnStart();

    // This stands outside the try below, so an exception from reading or parsing the file leaves
    // RunCommand and does not become exit code 3.
    const std::string text = Model::Players::PlayerFile::ReadText(file);
    // Looks at the raw first byte of the file to remember its form for the write at the end. Just
    // a '{' in that very place counts as plain JSON; with a blank before it, or in an empty file,
    // the result is false.
    const bool wasPlainJson = [&] {
        std::FILE* in = std::fopen(file.c_str(), "rb");
        if (!in) return false;
        const int first = std::fgetc(in);
        std::fclose(in);
        return first == '{';
    }();

    Core::App app;
    app.playerProxy->SetPlayer(std::make_shared<Model::Players::Player>(Model::Players::PlayerFile::FromJsonText(text)));
    // The proxy holds a bare pointer to the local app, so neither it nor the modules built on it
    // may be used after this function returns.
    auto proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
    app.achievementModule = std::make_shared<Core::AppModule::AchievementModule::AchievementsModule>(proxy);
    // The module saves into a folder of its own; the file named is written only
    // when the command ran.
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / ("hotel-dev-command-" + std::to_string(::getpid()));
    // The process id in the folder name keeps two runs at the same time apart. The data folder is
    // redirected before the commands module is created, so that its saves cannot land in the usual
    // place.
    std::filesystem::create_directories(scratch);
    Platform::DataFolder::SetPath(scratch.string());
    app.commands = std::make_shared<Core::Commands::CommandsModule>(proxy);

    // Taken from the loaded player and not from the file's text, and after the modules are set up.
    // The comparison then shows what the command changed, not what loading or setup did to the
    // record.
    const nlohmann::json before = Core::Utils::JsonHelper::Parse(Model::Players::PlayerFile::ToJsonText(app.player()->ToDto()));
    std::vector<std::string> journal;
    // Collects the journal lines from the log: entries without a tag whose message starts with
    // this prefix. The listener refers to the local journal, so it must be removed before this
    // function ends.
    const int listener = Platform::AddLogListener([&journal](const Platform::LogEntry& entry) {
        if (entry.tag.empty() && entry.message.rfind("| Command: ", 0) == 0) journal.push_back(entry.message);
    });
    int code = 0;
    try {
        Reader reader(positional, 2);
        // Building reads the arguments, and End then checks that none is left. Both come before
        // the command runs, so a usage error cannot leave it half done.
        CommandPtr command = maker->second.make(reader, app);
        reader.End();
        // Throws when the command is refused or fails, which skips the journal, the list of
        // changes and the write below.
        app.commands->ExecuteOrFail(*command);
        for (const std::string& line : journal) std::printf("%s\n", line.c_str());
        PrintChanges(before, Core::Utils::JsonHelper::Parse(Model::Players::PlayerFile::ToJsonText(app.player()->ToDto())));
        // Writes the file in the form it was found in: the last argument is true when it did not
        // start as plain JSON.
        Model::Players::PlayerFile::Write(file, app.player()->ToDto(), !wasPlainJson);
    } catch (const UsageProblem& e) {
        code = UsageError(std::string("command: ") + e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-dev: %s\n", e.what());
        std::fprintf(stderr, "hotel-dev: the player file is unchanged\n");
        code = 3;
    }
    // Reached after success and after either kind of error, since both handlers fall through to
    // here and just set the code.
    Platform::RemoveLogListener(listener);
    // The module's saves into the scratch folder are written before it goes.
    Platform::Files::WriteQueue::Shared().WaitAll();
    // With an error code passed in, remove_all reports a failure there and does not throw, so a
    // folder that cannot be deleted does not change the exit code.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return code;
}

// Ends with the heading "Commands:" because the lines below it come from CommandList, which is
// registered along with this text.
constexpr std::string_view help =
        "usage: hotel-dev command PLAYER_FILE NAME [ARGS...] [--source FOLDER]\n"
        "\n"
        "Runs one command on the player file through the command module, as the game does:\n"
        "the command is checked, run, journalled and saved. Prints the journal line and\n"
        "every member of the stored record that changed (\"add\", \"remove\" or \"replace\",\n"
        "its JSON pointer and new value; the values of the player's ids are not printed),\n"
        "then writes the file back (enciphered unless it was plain JSON).\n"
        "A refused command prints \"Command ... validation failed\", and a command that\n"
        "fails prints its error; either way the file is left as it was.\n"
        "GameWinCommand and GameLoseCommand play the current level of the current hotel\n"
        "for COINS coins (a hard win doubles them, a loss gives half).\n"
        "--source FOLDER reads the plain design tables of a folder instead of the bundle.\n"
        "Exit code: 0 when the command ran, 3 when it was refused or failed, 1 when the\n"
        "file cannot be read, 2 for wrong arguments.\n"
        "\n"
        "Commands:\n";

// The commands the tool can run, one line each, from the table of makers.
std::string CommandList() {
    std::string list;
    // The space after the name is added only when there is a usage text, so "RateUsCommand" ends
    // its line without a trailing blank while "GameWinCommand COINS [HARD]" is spaced.
    for (const auto& [name, maker] : Makers()) list += "  " + name + (*maker.usage ? " " : "") + maker.usage + "\n";
    return list;
}

// A global object whose constructor runs at program start and registers the command, so nothing in
// this namespace has to be called by name from elsewhere. The command list is passed as a
// function, not as finished text.
const DevCommand::Registrar commandRegistrar({
    "command",
    "run one command on a player file and print its journal line and what changed",
    help,
    RunCommand,
    CommandList,
});

}  // namespace
}  // namespace Dev
