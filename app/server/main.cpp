// hotel-server: the reference game server.
//
//   hotel-server --db FILE --port P [--host 127.0.0.1] [--store-keys FILE] [--for-tests]
//       serves the game-server protocol over HTTP, players kept in the SQLite file.
//       --store-keys names the server's settings file of the stores' receipt keys;
//       --for-tests (the game's embedded server) also takes the test store's receipts.
//       Port 0 takes a free port; the line "listening on HOST:PORT" tells which.
//       Stops cleanly on SIGTERM or SIGINT.
//       With --happenings FILE it also serves the live-event definitions of FILE at
//       GET .../events/happenings.json, dates like "day+3" counted from the day it started.
//       It always serves the generated competitors' stock portraits at
//       GET .../avatars/male/N.jpg and .../avatars/female/N.jpg, drawn by the server.
//       It always serves the marathon groups' score tables (POST .../marathon_group-scores
//       and .../marathon_group-players) and places qualified players into groups.
//       With --dev-clock a developer tool may move its clock forward (POST .../dev/clock).
//   hotel-server marathon --db FILE
//       lists the marathon groups and their tables.
//   hotel-server happenings --happenings FILE list | put EVENT_JSON | remove ID | check
//       lists or edits the events of a definitions file, or names those the game would skip.
//   hotel-server order --db FILE PLAYER_ID KIND [JSON]
//       queues an order for the player (KIND: inAppPurchase, rewardItems,
//       assignCompetitionGroup, giveGoldenTicket; JSON: its data object, {} by
//       default); the next replies carry it until the player has executed it.
//   hotel-server analytics --db FILE
//       prints the analytics events kept, counted by event name, and the last
//       batch id taken from each device.
//   hotel-server support --db FILE PLAYER_ID COUNT
//       sets the player's number of unread support replies.
//   hotel-server social-account --db FILE ID FIRST_NAME
//       makes an account of the stand-in social login provider and prints its password.
//   hotel-server app-update --db FILE none|flexible|immediate [VERSION_CODE TOTAL_BYTES]
//       sets the newer version the store's update check offers the game, and how.
//
// For fault tests, HOTEL_SERVER_KILL_AT=STAGE:N (STAGE "received" or "committed")
// makes the server kill itself when the Nth write of a player reaches that point:
// its request read and checked but not committed, or committed but not answered.
#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/json/BoundedJson.h"
#include "platform/time/Clock.h"
#include "server/AnalyticsHandler.h"
#include "server/AnalyticsStore.h"
#include "server/AppUpdateSetting.h"
#include "server/DevClock.h"
#include "server/GameServer.h"
#include "server/MarathonGroups.h"
#include "server/HappeningsFile.h"
#include "server/HappeningsHandler.h"
#include "server/DeveloperGrants.h"
#include "server/HttpListener.h"
#include "server/PlayerStore.h"
#include "server/SupportStore.h"
#include "server/PurchaseReceipts.h"
#include "server/SocialAccounts.h"
#include "server/StockPortraits.h"

namespace {

// The kinds QueueOrder accepts. The chosen name is queued exactly as typed here, so a new kind has
// to be added to this list before it can be queued, and to the list in the help text.
constexpr std::array<const char*, 4> orderKinds{"inAppPurchase", "rewardItems", "assignCompetitionGroup",
                                                "giveGoldenTicket"};

// Printed alone to stderr by Usage after a wrong argument, and to stdout ahead of the longer help
// when help is asked for, so it ends with a newline and the help begins with a blank line.
constexpr const char* usage =
    "usage: hotel-server --db FILE --port P [--host 127.0.0.1] [--happenings FILE] [--store-keys FILE] [--for-tests]\n"
    "                    [--dev-clock]\n"
    "       hotel-server marathon --db FILE\n"
    "       hotel-server happenings --happenings FILE list | put EVENT_JSON | remove ID | check\n"
    "       hotel-server order --db FILE PLAYER_ID KIND [JSON]\n"
    "       hotel-server analytics --db FILE\n"
    "       hotel-server support --db FILE PLAYER_ID COUNT\n"
    "       hotel-server purchases --db FILE\n"
    "       hotel-server app-update --db FILE none|flexible|immediate [VERSION_CODE TOTAL_BYTES]\n"
    "       hotel-server social-account --db FILE ID FIRST_NAME\n"
    "       hotel-server admin-grant --db FILE PLAYER_ID --hours N\n";

// Several limits in this text repeat checks made in the code below, such as the 1 to 8760 hours of
// admin-grant and the four order kinds. A change to one of those checks has to be made here too.
constexpr const char* help =
    "\n"
    "Serves the game-server protocol over HTTP, the players kept in the SQLite file FILE.\n"
    "Port 0 takes a free port; the line \"listening on HOST:PORT\" tells which. Stops\n"
    "cleanly on SIGTERM or SIGINT.\n"
    "\n"
    "--store-keys names the server's own settings of the stores' receipt keys: a JSON file\n"
    "{\"receiptKeys\": {\"STORE\": \"KEY\"}} (keys of 32 characters or more). Receipts of a store\n"
    "without a key are refused. The test store's receipts (store \"test\") can be signed by\n"
    "anyone holding the game, so they are taken only with --for-tests, which the game's own\n"
    "embedded server sets and a deployed server never has.\n"
    "\n"
    "--happenings serves the live-event definitions of FILE at GET .../events/happenings.json;\n"
    "a date written \"day+3\" or \"day-1T18:30\" counts from the day the server started (UTC).\n"
    "happenings lists the events of FILE, puts one in (replacing the one of its id), removes\n"
    "one, or checks which the game would skip.\n"
    "\n"
    "The generated competitors' portraits are served at GET .../avatars/male/N.jpg (N up to\n"
    "695) and .../avatars/female/N.jpg (up to 896): JPEG pictures the server draws itself.\n"
    "\n"
    "The marathon groups: a player whose uploaded record has qualified for a marathon (its\n"
    "qualification reward claimed) is placed into a group of that marathon when the server\n"
    "next answers the player, with the assignCompetitionGroup order in that answer. A group\n"
    "holds the group size of its marathon's definition in --happenings (50 without one): up\n"
    "to 10 players, and generated competitors in the places they leave, whose scores grow\n"
    "with the server's clock (three of them cheaters); a player goes into the oldest group\n"
    "with room, or a new one. POST .../marathon_group-scores and .../marathon_group-players\n"
    "answer a member with the sync's auth. marathon lists the groups and their tables.\n"
    "\n"
    "--dev-clock lets a developer tool move the server's clock forward: POST .../dev/clock\n"
    "{\"advanceSeconds\": N} (for playing the days of a live event in minutes).\n"
    "\n"
    "order queues an order for the player: KIND is inAppPurchase, rewardItems,\n"
    "assignCompetitionGroup or giveGoldenTicket, JSON its data object ({} by default).\n"
    "The next replies carry it until the player has executed it; the order's id is printed.\n"
    "\n"
    "analytics prints the analytics events the server took, as \"event NAME COUNT\" lines\n"
    "by event name, then \"device ID last batch N\" lines, one per sending device.\n"
    "\n"
    "support sets the player's number of unread support replies, which the game asks for.\n"
    "\n"
    "purchases lists the store purchases whose receipts the server verified, oldest first:\n"
    "verified time (UTC), order id, player id, product id, store, transaction id, and\n"
    "\"credited\" once the player has run the order that credits it, else \"queued\".\n"
    "\n"
    "app-update sets what the store's update check answers the game (it stands in for\n"
    "the store): no newer version, or one of VERSION_CODE and TOTAL_BYTES bytes offered as\n"
    "a flexible update (downloaded while the game runs) or an immediate one.\n"
    "\n"
    "social-account makes an account of the social login provider the server stands in\n"
    "for (or gives an existing one a new password), and prints its password: the game\n"
    "logs in with the id and password, and the server then vouches for that account.\n"
    "\n"
    "admin-grant gives the player the developer tools for N hours (1 to 8760) from now: the\n"
    "player's next initial load carries the grant, and the game opens its admin panel to\n"
    "that player until the grant ends. A later grant replaces the earlier one.\n"
    "\n"
    "Routes. Every call of the game-server protocol (POST /api/v1/player/..., the receipt\n"
    "check /api/v1/purchase/verify, the support counts /api/v1/support/...) names its\n"
    "player by a signed id and proves it with the secret the server issued; the others are\n"
    "open, and why:\n"
    "  POST /api/v1/push (analytics batches): the analytics service's own protocol, which\n"
    "    carries no credential (a device sends before it has a player). Its player and\n"
    "    device ids are labels that are only counted; nothing is credited from it or served back.\n"
    "  GET /api/v1/app/qv/user/ID/max-gross: the analytics API's protocol, asked without\n"
    "    a credential. It tells only the dearest product price a player paid in the last\n"
    "    30 days (which picks the bank's offers), never what or when.\n"
    "  POST /api/v1/stand-in/social/login and .../me, GET .../social/picture/ID: the social\n"
    "    login provider's stand-in, proved by the account's password and its token.\n"
    "  GET .../events/happenings.json, the portraits, /api/v1/stand-in/app-update: public\n"
    "    content, the same for every player.\n"
    "Every body is read through the bounded JSON reader (nesting and size refused before\n"
    "anything is built); one address may hold at most 256 connections still sending.\n"
    "\n"
    "Exit code: 0 when done, 1 when the server or the order failed, 2 for wrong arguments.\n";

// Returns 2, the exit code for wrong arguments, so that a caller can end with "return Usage(...)".
// Failures met after the arguments were accepted give 1 instead, which lets a script tell the two
// apart.
int Usage(const std::string& message) {
    std::cerr << "hotel-server: " << message << "\n" << usage;
    return 2;
}

// Looks at every argument before Read takes them apart, so help wins wherever it stands: "order
// --db FILE -h" prints the help and queues nothing, and so does a "-h" standing where an option's
// value would be.
bool WantsHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

// The command line after Read. One set of fields serves all subcommands; which of them are
// required is decided by each subcommand, not while reading.
struct Options {
    std::string db;
    std::string host = "127.0.0.1";
    std::string happenings;
    std::string storeKeys;
    bool forTests = false;
    // -1 means that no port was given. 0 cannot play that part, because it is a valid request for
    // a free port.
    int port = -1;
    bool devClock = false;
    // Empty when --hours is absent, so that GrantDeveloperTools can answer a missing value with
    // the expected form and a value such as 0 with the allowed range.
    std::optional<int64_t> hours;
    // The arguments that are neither options nor their values, in order. The first is the
    // subcommand's name, so its own arguments start at index 1 and the size checks below count the
    // name as well.
    std::vector<std::string> positional;
};

// Fills options from the arguments, which may come in any order, before or after the subcommand.
// On false, error holds the message for Usage. An option given twice keeps its last value.
bool Read(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--for-tests") {
            options.forTests = true;
        } else if (arg == "--dev-clock") {
            options.devClock = true;
        } else if (arg == "--db" || arg == "--port" || arg == "--host" || arg == "--happenings" || arg == "--store-keys" ||
                   arg == "--hours") {
            // An option at the very end has nothing after it to take. Without this check the next
            // read would go to argv[argc], a null pointer, from which no string can be made.
            if (i + 1 == argc) {
                error = arg + " needs a value";
                return false;
            }
            // Steps i past the value, so the loop does not see it again as an argument of its own.
            // The value is taken as it stands, even when it begins with dashes.
            const std::string value = argv[++i];
            if (arg == "--db") options.db = value;
            else if (arg == "--store-keys") options.storeKeys = value;
            else if (arg == "--happenings") options.happenings = value;
            else if (arg == "--host") options.host = value;
            else if (arg == "--hours") {
                try {
                    // stoll stops at the first character that is not part of the number and
                    // reports how far it got. For "12x" used is 2 while the size is 3, so the
                    // throw sends it to the same handler as text with no number at all.
                    size_t used = 0;
                    options.hours = std::stoll(value, &used);
                    if (used != value.size()) throw std::invalid_argument(value);
                } catch (const std::exception&) {
                    error = "--hours needs a number";
                    return false;
                }
            } else {
                try {
                    // Only the conversion is checked here: text without a leading number, or a
                    // number too large for int, throws. The range 0 to 65535 is checked by Serve,
                    // the one subcommand that uses the port.
                    options.port = std::stoi(value);
                } catch (const std::exception&) {
                    error = "--port needs a number";
                    return false;
                }
            }
        } else {
            // Anything unrecognised lands here, a mistyped option too. Without a subcommand, main
            // then refuses the first such argument by name.
            options.positional.push_back(arg);
        }
    }
    return true;
}

// Checks the arguments and the JSON before it opens the database, so a mistyped command never
// touches the file. The player has to exist already. The order is only stored here; the running
// server delivers it.
int QueueOrder(const Options& options) {
    if (options.db.empty() || options.positional.size() < 3 || options.positional.size() > 4)
        return Usage("order: expected --db FILE PLAYER_ID KIND [JSON]");
    const std::string& playerId = options.positional[1];
    const std::string& kind = options.positional[2];
    // The list holds plain character pointers, but kind is a std::string, so each comparison is of
    // the text and not of the addresses.
    if (std::find(orderKinds.begin(), orderKinds.end(), kind) == orderKinds.end())
        return Usage("order: unknown kind " + kind);
    const std::string dataText = options.positional.size() == 4 ? options.positional[3] : "{}";
    // The parser hands back a discarded value for bad input instead of throwing, hence the test on
    // the next line. The ordered type keeps the object's keys in the order typed, so the dump
    // stored below differs from the input only in its formatting: { "b": 1, "a": 2 } becomes
    // {"b":1,"a":2}.
    const auto data = ::Platform::ParseBoundedJsonOrDiscarded<nlohmann::ordered_json>(dataText);
    if (data.is_discarded() || !data.is_object()) return Usage("order: the data must be a JSON object");
    Server::PlayerStore store(options.db);
    if (!store.Find(playerId)) {
        std::cerr << "hotel-server: order: no player " << playerId << "\n";
        // 1 and not 2: the command was well formed, but the player it names is not in this
        // database.
        return 1;
    }
    // The order's id is the only thing written to stdout, so a script can capture it directly.
    std::cout << store.QueueOrder(playerId, kind, data.dump(), Platform::Clock::UtcNowMillis()) << "\n";
    return 0;
}

// A size of 1 means the subcommand's name and nothing after it, so stray arguments are refused
// rather than ignored.
int PrintAnalytics(const Options& options) {
    if (options.db.empty() || options.positional.size() != 1) return Usage("analytics: expected --db FILE");
    Server::AnalyticsStore store(options.db);
    for (const auto& count : store.CountsByEventType()) std::cout << "event " << count.eventType << " " << count.count << "\n";
    for (const auto& device : store.LastBatchIds())
        std::cout << "device " << device.device << " last batch " << device.lastBatchId << "\n";
    return 0;
}

// Three positional arguments: the name, the player and the count. The count replaces the stored
// number; it is not added to it.
int SetSupportUnread(const Options& options) {
    if (options.db.empty() || options.positional.size() != 3) return Usage("support: expected --db FILE PLAYER_ID COUNT");
    int64_t count = 0;
    try {
        count = std::stoll(options.positional[2]);
    } catch (const std::exception&) {
        return Usage("support: COUNT must be a number");
    }
    // stoll reads "-3" without complaint, so the sign needs a check of its own.
    if (count < 0) return Usage("support: COUNT must not be negative");
    Server::SupportStore store(options.db);
    store.SetUnread(options.positional[1], count);
    return 0;
}

// Stores a grant that a running server finds through the hook set in Serve. The player is looked
// up first, so a mistyped id ends with exit code 1 instead of a grant for nobody.
int GrantDeveloperTools(const Options& options) {
    if (options.db.empty() || options.positional.size() != 2 || !options.hours)
        return Usage("admin-grant: expected --db FILE PLAYER_ID --hours N");
    // 8760 is 365 days of 24 hours. The bound also keeps the multiplication below far from
    // overflow, since hours has so far been limited only by the 64-bit type.
    if (*options.hours < 1 || *options.hours > 8760) return Usage("admin-grant: N must be from 1 to 8760 hours");
    const std::string& playerId = options.positional[1];
    Server::PlayerStore players(options.db);
    if (!players.Find(playerId)) {
        std::cerr << "hotel-server: admin-grant: no player " << playerId << "\n";
        return 1;
    }
    Server::DeveloperGrants grants(options.db);
    // The system clock, which is also what Serve compares grants with. The two run in separate
    // processes, so they have to measure by the same clock for the hours to come out right.
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    grants.Grant(playerId, *options.hours, now);
    // The end is worked out in 64 bits from the same now that was passed to Grant. For 24 hours,
    // 24 * 3600 * 1000 adds 86,400,000 ms; the largest grant adds 31,536,000,000 ms, more than 32
    // bits could hold.
    std::cout << "granted until " << Server::DeveloperGrants::UtcText(now + *options.hours * 3600 * 1000) << "\n";
    return 0;
}

// n counts the subcommand's name, so 2 is a kind alone and 4 is a kind with both numbers. 3 would
// be a version without its size and is refused.
int SetAppUpdate(const Options& options) {
    const size_t n = options.positional.size();
    if (options.db.empty() || (n != 2 && n != 4))
        return Usage("app-update: expected --db FILE none|flexible|immediate [VERSION_CODE TOTAL_BYTES]");
    // With a kind alone, the version and size stay at the defaults of AppUpdateOffer, and Set is
    // given those along with the kind.
    Server::AppUpdateOffer offer;
    offer.update = options.positional[1];
    if (!Server::AppUpdateOffer::IsKind(offer.update)) return Usage("app-update: the kind must be none, flexible or immediate");
    if (n == 4) {
        try {
            offer.versionCode = std::stoll(options.positional[2]);
            offer.totalBytes = std::stoll(options.positional[3]);
        } catch (const std::exception&) {
            return Usage("app-update: VERSION_CODE and TOTAL_BYTES must be numbers");
        }
        if (offer.versionCode < 0 || offer.totalBytes < 0) return Usage("app-update: the numbers must not be negative");
    }
    Server::AppUpdateSetting setting(options.db);
    setting.Set(offer);
    return 0;
}

// Prints the new password, which is how the caller learns it. FIRST_NAME has to be a single
// argument, so a name with a space must be quoted in the shell or the count no longer fits.
int CreateSocialAccount(const Options& options) {
    if (options.db.empty() || options.positional.size() != 3)
        return Usage("social-account: expected --db FILE ID FIRST_NAME");
    // The id becomes the last part of the account's picture path (.../social/picture/ID). A slash
    // in it would split that path into further parts, and an empty id would leave nothing to look
    // up.
    if (options.positional[1].empty() || options.positional[1].find('/') != std::string::npos)
        return Usage("social-account: the id must be a non-empty name without '/'");
    Server::SocialAccounts accounts(options.db);
    std::cout << accounts.CreateAccount(options.positional[1], options.positional[2]) << "\n";
    return 0;
}

// Formats milliseconds since the epoch as UTC text to the second. The division drops the rest:
// 90500 becomes 90 seconds and gives "1970-01-01T00:01:30Z".
std::string UtcText(int64_t unixMs) {
    const std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
    std::tm utc{};
    // gmtime_r writes into the caller's own structure, where gmtime would use one shared by the
    // whole process.
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Writes one line of seven fields for each purchase, separated by tabs so that a script can split
// them. No receipt keys are passed, unlike in Serve, because purchases already verified are only
// listed here.
int ListPurchases(const Options& options) {
    if (options.db.empty() || options.positional.size() != 1) return Usage("purchases: expected --db FILE");
    Server::PlayerStore store(options.db);
    Server::PurchaseReceipts receipts(store, options.db);
    for (const Server::VerifiedPurchase& p : receipts.List()) {
        std::cout << UtcText(p.verifiedAt) << "\t" << p.orderId << "\t" << p.playerId << "\t" << p.productId << "\t"
                  << p.store << "\t" << p.transactionId << "\t" << (p.credited ? "credited" : "queued") << "\n";
    }
    return 0;
}

// The test-only kill point of HOTEL_SERVER_KILL_AT; false when the setting is malformed.
bool InstallKillPoint(Server::GameServer& game) {
    // Unset and empty both mean that no kill point is wanted, which counts as success. Only a
    // value that is present but malformed returns false, and Serve then refuses to start.
    const char* setting = std::getenv("HOTEL_SERVER_KILL_AT");
    if (!setting || !*setting) return true;
    const std::string text = setting;
    const auto colon = text.find(':');
    // Without a colon, find returns npos and substr yields the whole text, so "received" alone
    // would pass as a stage name. The npos test on the next line is what refuses it.
    const std::string stageName = text.substr(0, colon);
    if (colon == std::string::npos || (stageName != "received" && stageName != "committed")) return false;
    int count = 0;
    try {
        count = std::stoi(text.substr(colon + 1));
    } catch (const std::exception&) {
        return false;
    }
    // The count runs from 1, the first write to reach the stage. The hook compares after adding
    // one, so a count of 0 would never match.
    if (count < 1) return false;
    using Stage = Server::GameServer::WriteStage;
    const Stage stage = stageName == "received" ? Stage::received : Stage::committed;
    // The counter is shared because the hook is a copyable function object and an atomic cannot be
    // copied: copies of the hook all point to this one count. It is atomic so that writes handled
    // on several threads are each counted once.
    auto reached = std::make_shared<std::atomic<int>>(0);
    game.SetWriteHook([stage, count, reached](Stage at) {
        // The stage is tested first, so writes at the other stage leave the counter alone. With
        // "committed:3", the first two commits raise it to 1 and 2 and the third kills the
        // process. SIGKILL cannot be caught, so no destructor or flush runs, just as in a sudden
        // crash.
        if (at == stage && ++*reached == count) ::kill(::getpid(), SIGKILL);
    });
    return true;
}

// Prints each group as a heading line with its table indented below. No group size source is
// passed, since this command asks only for groups that exist. The clock is this process's own; a
// running server's --dev-clock does not move it.
int ListMarathonGroups(const Options& options) {
    if (options.db.empty() || options.positional.size() != 1) return Usage("marathon: expected --db FILE");
    Server::PlayerStore store(options.db);
    Server::MarathonGroups groups(store, options.db, [] { return Platform::Clock::UtcNowMillis(); });
    for (const auto& group : groups.Groups()) {
        std::cout << "group " << group.groupId << " marathon " << group.marathonId << " created " << UtcText(group.createdAt)
                  << " size " << group.size << " players " << group.realPlayers << "\n";
        // Places follow the order in which Table returns the rows, starting at 1. Rows with equal
        // scores still get places of their own.
        int place = 0;
        for (const auto& row : groups.Table(group.groupId)) {
            std::cout << "  " << ++place << "\t" << row.score << "\t" << row.userId << "\t" << row.nick
                      << (row.real ? "\tplayer" : "") << (row.cheater ? "\tcheater" : "") << "\n";
        }
    }
    return 0;
}

// The current day as the happenings code numbers it, from UTC seconds. The "check" action and
// Serve both take it from here, so a date such as "day+3" means the same in both when they start
// on the same day.
int64_t Today() { return Server::HappeningsHandler::DayOf(Platform::Clock::UtcNowMillis() / 1000); }

// Runs one action on the definitions file; no database is involved. args[0] is "happenings" itself
// and args[1] the action. Each action is matched together with its exact number of arguments, so
// "put" without its JSON falls through to the usage message at the end.
int EditHappenings(const Options& options) {
    const auto& args = options.positional;
    if (options.happenings.empty() || args.size() < 2) return Usage("happenings: expected --happenings FILE and an action");
    const std::string& action = args[1];
    if (action == "list" && args.size() == 2) {
        for (const auto& line : Server::HappeningsFile::List(options.happenings)) std::cout << line << "\n";
        return 0;
    }
    if (action == "put" && args.size() == 3) {
        Server::HappeningsFile::Put(options.happenings, args[2]);
        return 0;
    }
    if (action == "remove" && args.size() == 3) {
        int id = 0;
        try {
            id = std::stoi(args[2]);
        } catch (const std::exception&) {
            return Usage("happenings remove: the id is a number");
        }
        // Remove tells whether an event with this id was there. An absent one gives exit code 1,
        // so a script notices that nothing was removed.
        if (Server::HappeningsFile::Remove(options.happenings, id)) return 0;
        std::cerr << "hotel-server: happenings: no event " << id << "\n";
        return 1;
    }
    if (action == "check" && args.size() == 2) {
        const auto problems = Server::HappeningsFile::Problems(options.happenings, Today());
        for (const auto& problem : problems) std::cout << problem << "\n";
        // Exit code 1 when there is a problem, with the details on stdout, so a script can use the
        // check as a condition.
        return problems.empty() ? 0 : 1;
    }
    return Usage("happenings: unknown action " + action);
}

// The receipt keys of the server's own settings file (none without one).
Server::ReceiptKeys ReceiptKeysOf(const Options& options) {
    Server::ReceiptKeys keys;
    // Set before the early return below, so --for-tests works without a --store-keys file as well.
    keys.acceptTestStore = options.forTests;
    if (options.storeKeys.empty()) return keys;
    std::ifstream in(options.storeKeys, std::ios::binary);
    // A file that was named but cannot be opened stops the start. Going on with no keys would let
    // the server run while it refused the receipts of every store the file was meant to cover.
    if (!in) throw std::runtime_error("cannot read the store keys " + options.storeKeys);
    try {
        keys.keys = Core::AppModule::Purchasing::StoreKeys::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    } catch (const std::exception& e) {
        // Puts the file's name before the parser's message, which reaches the user through the
        // handler in main.
        throw std::runtime_error(options.storeKeys + ": " + e.what());
    }
    return keys;
}

// Runs the server until it is stopped. The order matters: signals are blocked first, then the
// stores and handlers are built and registered, then the port is bound, and only then does the
// stopper thread start and Run take over this thread. Failures before the stopper starts can
// simply return; after that, the thread has to be joined on the way out.
int Serve(const Options& options) {
    if (options.db.empty() || options.port < 0 || options.port > 65535) return Usage("expected --db FILE --port P");
    // Request bodies of megabytes are taken from and given back to the system
    // directly: kept in each worker thread's own heap, a few of them held
    // hundreds of megabytes long after they were answered.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The signals are taken by one thread, which stops the listener.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // A new thread inherits the signal mask of its creator, so blocking here, before the objects
    // below are built, covers the threads started later. If one of them had the signals unblocked,
    // SIGTERM could be delivered there and end the process at once instead of waiting for sigwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The stores and the dev clock are declared before game, whose routes and hooks refer to them.
    // Locals are destroyed in reverse order, so these outlive it; keep them above it.
    Server::PlayerStore store(options.db);
    Server::AnalyticsStore analytics(options.db);
    Server::SupportStore support(options.db);
    Server::DeveloperGrants developerGrants(options.db);
    Server::DevClock devClock;
    // With --dev-clock, the game and the marathon groups both take their time from devClock, so
    // moving it forward moves both. Its route is registered only then; without the option the
    // clock cannot be moved from outside.
    Server::GameServer game(store, options.devClock ? devClock.Clock() : Server::GameServer::Clock{});
    if (options.devClock) devClock.RegisterWith(game);
    // A new group takes the size of its marathon's definition, read when it is made.
    Server::MarathonGroups::GroupSizeOf groupSizeOf;
    // The path is copied into the function, which therefore does not depend on options. Without
    // --happenings the function stays empty and no definition is read.
    if (!options.happenings.empty())
        groupSizeOf = [path = options.happenings](int32_t id) { return Server::HappeningsFile::MarathonGroupSize(path, id); };
    Server::MarathonGroups marathons(store, options.db,
                                     options.devClock ? devClock.Clock() : [] { return Platform::Clock::UtcNowMillis(); },
                                     std::move(groupSizeOf));
    marathons.RegisterWith(game);
    // Throws when the key file cannot be read or parsed, which ends the program with exit code 1
    // before it listens on anything.
    Server::PurchaseReceipts receipts(store, options.db, ReceiptKeysOf(options));
    // Asked with the time of each call, so a grant made by admin-grant while the server runs can
    // be found and an expired one is judged by the present. The system clock is used even with
    // --dev-clock, so playing through the days of an event does not use up a grant.
    game.SetDeveloperGrants([&developerGrants](const std::string& playerId) {
        return developerGrants.Find(playerId, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::system_clock::now().time_since_epoch())
                                                  .count());
    });
    game.AddRoute(Server::AnalyticsPaths::push, [&analytics](const std::string& body) {
        return Server::HandleAnalyticsPush(analytics, body, Platform::Clock::UtcNowMillis());
    });
    Server::AddSupportRoutes(game, support);
    receipts.RegisterWith(game);
    // Checked before the port is bound: a fault test with a mistyped setting fails at once with
    // exit code 2, rather than running on without ever being killed.
    if (!InstallKillPoint(game)) return Usage("HOTEL_SERVER_KILL_AT must be received:N or committed:N");
    Server::HttpListener http(game);
    // Declared outside the block below because the handler must still exist while Run serves
    // requests, long after that block has ended.
    std::unique_ptr<Server::HappeningsHandler> happenings;
    if (!options.happenings.empty()) {
        // Taken once and used for both the warnings and the handler. Were it read twice, a start
        // around midnight UTC could check the dates against one day and serve them for the next.
        // It stays the same for as long as the server runs.
        const int64_t today = Today();
        // Events the game would skip are reported on stderr but do not stop the server; the rest
        // of the file is still served.
        for (const auto& problem : Server::HappeningsFile::Problems(options.happenings, today))
            std::cerr << "hotel-server: " << options.happenings << ": the game skips " << problem << "\n";
        happenings = std::make_unique<Server::HappeningsHandler>(options.happenings, today);
        http.ServeGet(&Server::HappeningsHandler::Serves,
                      [&happenings](const std::string& path) { return happenings->Get(path); });
    }
    Server::SocialAccounts social(options.db);
    // Passes a plain pointer, so social has to live until Run has returned. As a local of this
    // function it does.
    game.SetSocialAccounts(&social);
    http.ServeGet(&Server::SocialAccounts::ServesPicture, [&social](const std::string& path) { return social.HandlePicture(path); });
    Server::AppUpdateSetting appUpdate(options.db);
    http.ServeGet(&Server::AppUpdateSetting::Serves, [&appUpdate](const std::string& path) { return appUpdate.Handle(path); });
    http.ServeGet(&Server::PurchaseReceipts::ServesMaxGross,
                  [&receipts](const std::string& path) { return receipts.MaxGross(path); });
    Server::StockPortraits portraits;
    http.ServeGet([&portraits](const std::string& path) { return portraits.Serves(path); },
                  [&portraits](const std::string& path) { return portraits.Get(path); });
    // Returns the port really bound, or a negative number on failure. With port 0 this is the
    // first moment the number is known, so everything that needs it comes after this line.
    const int port = http.Bind(options.host, options.port);
    if (port < 0) {
        std::cerr << "hotel-server: cannot listen on " << options.host << ":" << options.port << "\n";
        return 1;
    }
    // Registered late because the accounts need the server's base address, which holds the bound
    // port. With --port 0 the requested number would give an address nobody can reach.
    social.RegisterWith(game, "http://" + options.host + ":" + std::to_string(port));
    // This thread holds a reference to http, so it has to be joined before http is destroyed. It
    // starts only after the bind has succeeded, because returning with a thread still joinable
    // would terminate the process.
    std::thread stopper([&http, stopSignals] {
        int signal = 0;
        // Waits for either signal and takes it as an ordinary return value, so Stop is called from
        // normal code and not from a signal handler, where hardly any function may be used.
        sigwait(&stopSignals, &signal);
        http.Stop();
    });
    // Written only after the bind, so whoever reads this line can connect to the port it names.
    // endl flushes it; through a pipe it could otherwise sit in the buffer while Run blocks.
    std::cout << "listening on " << options.host << ":" << port << std::endl;
    const bool listened = http.Run();
    // Wakes the stopper when the listener ended on its own.
    if (stopper.joinable()) {
        // Sent to this one thread, where sigwait takes it as it would a real signal. When a signal
        // has already ended the wait, the thread is finished but not yet joined, and the join
        // below just collects it.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    }
    Platform::LogWrite(Platform::LogLevel::info, "GameServer", "stopped");
    // A stop by signal and a failed listener both come through here; the result of Run alone
    // decides between exit codes 0 and 1.
    return listened ? 0 : 1;
}

}  // namespace

// Chooses what to do by the first positional argument and serves when there is none. Help is
// handled before anything is parsed, so it works even beside arguments that Read would refuse.
int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (WantsHelp(argc, argv)) {
        std::cout << usage << help;
        return 0;
    }
    if (!Read(argc, argv, options, error)) return Usage(error);
    // The stores, the key file and the happenings file report trouble by throwing. Catching it
    // here gives every subcommand the same one-line message and exit code 1, and the locals of the
    // subcommand are destroyed on the way out.
    try {
        if (!options.positional.empty() && options.positional[0] == "order") return QueueOrder(options);
        if (!options.positional.empty() && options.positional[0] == "analytics") return PrintAnalytics(options);
        if (!options.positional.empty() && options.positional[0] == "support") return SetSupportUnread(options);
        if (!options.positional.empty() && options.positional[0] == "happenings") return EditHappenings(options);
        if (!options.positional.empty() && options.positional[0] == "marathon") return ListMarathonGroups(options);
        if (!options.positional.empty() && options.positional[0] == "purchases") return ListPurchases(options);
        if (!options.positional.empty() && options.positional[0] == "app-update") return SetAppUpdate(options);
        if (!options.positional.empty() && options.positional[0] == "social-account") return CreateSocialAccount(options);
        if (!options.positional.empty() && options.positional[0] == "admin-grant") return GrantDeveloperTools(options);
        // Has to stay after all the subcommands. It keeps a misspelt one, such as "ordr", from
        // being ignored and starting a server instead.
        if (!options.positional.empty()) return Usage("unknown argument " + options.positional[0]);
        return Serve(options);
    } catch (const std::exception& e) {
        std::cerr << "hotel-server: " << e.what() << "\n";
        return 1;
    }
}
