/*
 * Turns a text script of timed taps into clicks in a running level. Read checks the form of each
 * target up front, and Deliver relies on that when it unpacks the target without testing it again.
 * DeliverDue moves the cursor `next` through the taps in order as the level's ticks advance. A tap
 * that finds nothing to hit leaves a note and does not stop the script.
 */
#include "level/runtime/headless/LevelTapScript.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "foundation/core/EnumNames.h"
#include "foundation/core/text/ParseUtils.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/flow/TapHandlers.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/rooms/OrderPlaceCtl.h"
#include "level/runtime/stations/EntityCtl.h"

namespace Model::Game {

using namespace Model::GameEvents::Events;
template <class E>
using Channel = Model::GameEvents::GameEvents<E>;

namespace {

struct Target {
    std::string kind;
    std::string value;
};

// Cuts at the first colon: "guest:12" gives guest and 12, and "view:a:b" gives view and "a:b".
// "guest", ":5" and "guest:" give nothing.
std::optional<Target> Split(const std::string& target) {
    const auto colon = target.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == target.size()) return std::nullopt;
    return Target{target.substr(0, colon), target.substr(colon + 1)};
}

std::optional<int32_t> Number(const std::string& text) {
    // Only digits pass, so signs and spaces are refused. Nine digits at most keep the value within
    // int32_t: 999999999 is below 2147483647.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) return std::nullopt;
    return Core::Utils::ParseUtils::ParseIntSafe(text, 0);
}

}  // namespace

// An empty result means the target is well formed. Whether guest 12 is in the level is not known
// until Deliver looks for it.
std::optional<std::string> LevelTapScript::CheckTarget(const std::string& target) {
    const auto split = Split(target);
    if (!split) return target + " is not KIND:VALUE";
    const auto& [kind, value] = *split;
    if (kind == "guest" || kind == "room" || kind == "seat") {
        if (!Number(value)) return kind + " needs a number, not " + value;
        return std::nullopt;
    }
    if (kind == "station") {
        if (!Core::Utils::TryParse<Model::Director::EntityId>(value)) return "no station " + value;
        return std::nullopt;
    }
    if (kind == "desk") {
        if (value != "checkIn" && value != "checkOut") return "the desk has checkIn and checkOut, not " + value;
        return std::nullopt;
    }
    if (kind == "view" || kind == "shot") return std::nullopt;
    if (kind == "player") {
        // The number is tested first, so the dereference is reached only when there is one;
        // "player:0" is refused.
        if (!Number(value) || *Number(value) < 1) return "a player plays through a level's number, not " + value;
        return std::nullopt;
    }
    if (kind == "win") {
        if (value != "continue") return "the win screen has continue, not " + value;
        return std::nullopt;
    }
    return "unknown target kind " + kind + " (guest, room, seat, station, desk, view, shot, win, player)";
}

// Taps are appended to what `taps` holds. On a problem, those from the lines before it stay in the
// vector.
std::optional<std::string> LevelTapScript::Read(const std::string& path, std::vector<Tap>& taps) {
    std::ifstream in(path);
    if (!in) return "cannot read " + path;
    std::string line;
    int number = 0;
    // The hotel view's steps and the win screen's taps keep clocks of their own.
    float lastLevelTime = 0, lastViewTime = 0, lastWinTime = 0, lastPlayerTime = 0;
    while (std::getline(in, line)) {
        ++number;
        // A line with only a remark becomes blank here and is skipped below, yet it still counts
        // in the line numbers of messages.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::stringstream fields(line);
        std::string time;
        Tap tap;
        if (!(fields >> time)) continue;
        if (!(fields >> tap.target)) return fmt::format("{0}:{1}: a tap is TIME TARGET", path, number);
        if (std::string extra; fields >> extra)
            return fmt::format("{0}:{1}: a tap is TIME TARGET, but \"{2}\" follows the target", path, number, extra);
        try {
            tap.time = Core::Utils::ParseUtils::ParseFloat(time);
        } catch (const std::exception&) {
            return fmt::format("{0}:{1}: {2} is not a time in seconds", path, number, time);
        }
        // rfind with position 0 tests for a prefix. The reference picks one of four clocks, so
        // after "30 seat:2" a "5 view:x" is accepted but a "5 guest:1" is refused. Shots run on
        // the level's clock.
        float& last = tap.target.rfind("view:", 0) == 0 ? lastViewTime
                      : tap.target.rfind("win:", 0) == 0  ? lastWinTime
                      : tap.target.rfind("player:", 0) == 0 ? lastPlayerTime
                                                          : lastLevelTime;
        // Equal times are allowed, and such taps keep their order in the script.
        if (tap.time < 0 || tap.time < last)
            return fmt::format("{0}:{1}: times start at 0 and do not go back", path, number);
        last = tap.time;
        if (auto problem = CheckTarget(tap.target))
            return fmt::format("{0}:{1}: {2}", path, number, *problem);
        taps.push_back(tap);
    }
    return std::nullopt;
}

void LevelTapScript::DeliverDue(Game& game) {
    // Ticks become seconds: at 10 ticks per second, tick 25 is 2.5 s. A tap at 2.5 is due then,
    // and one at 2.55 waits for tick 26. The small margin keeps float rounding from delaying a tap
    // by a tick.
    const float now = static_cast<float>(game.ticks()) / static_cast<float>(game.cs->timings().ticksPerSecond());
    while (next < taps.size() && taps[next].time <= now + 1e-4f) {
        // The cursor moves on before the delivery, so a failed tap is noted once and not tried
        // again.
        const Tap& tap = taps[next++];
        if (auto problem = Deliver(game, tap.target)) notes_.push_back(fmt::format("{0} {1}: {2}", tap.time, tap.target, *problem));
    }
}

void LevelTapScript::NoteUndelivered(const std::string& why) {
    // The cursor ends behind the last tap, so a second call adds no notes.
    for (; next < taps.size(); ++next) notes_.push_back(fmt::format("{0} {1}: {2}", taps[next].time, taps[next].target, why));
}

std::optional<std::string> LevelTapScript::Deliver(Game& game, const std::string& target) {
    // The target must have passed CheckTarget, as the results of Split, Number and TryParse are
    // dereferenced unchecked here. An empty return says that the click was sent, not that the game
    // acted on it.
    const Target t = *Split(target);
    if (t.kind == "guest") {
        const int32_t id = *Number(t.value);
        for (const auto& guest : game.guests.all) {
            // A guest with the right id is passed over unless isGameState holds. The return right
            // after the event also means the loop does not go on over a list that listeners may
            // have changed.
            if (guest->id() == id && guest->isGameState()) {
                Channel<GuestOrderClickedEvent>::Fire(GuestOrderClickedEvent(guest.get()));
                return std::nullopt;
            }
        }
        return "no such guest in the level now";
    }
    if (t.kind == "room") {
        Rooms::CheckinableCtl* place = game.FindCheckinable(*Number(t.value));
        if (!place) return "no such room or capsule";
        Channel<CheckinableClickedEvent>::Fire(CheckinableClickedEvent(place));
        return std::nullopt;
    }
    if (t.kind == "seat") {
        OrderPlaceCtl* place = game.FindOrderPlace(*Number(t.value));
        if (!place) return "no such order place";
        Channel<OrderPlaceClickedEvent>::Fire(OrderPlaceClickedEvent(place));
        return std::nullopt;
    }
    if (t.kind == "station") {
        Entities::EntityCtl* entity = game.FindEntity(*Core::Utils::TryParse<Model::Director::EntityId>(t.value));
        if (!entity) return "the level has no such station";
        Channel<EntityClickedEvent>::Fire(EntityClickedEvent(entity));
        return std::nullopt;
    }
    // Read accepts these four kinds, but in a level they only produce a note.
    if (t.kind == "view") return "a step in the hotel view: only the window plays those, before the level";
    if (t.kind == "shot") return "a picture of the frame: only the window takes those";
    if (t.kind == "win") return "a tap on the win screen: only the window makes those, after the level";
    if (t.kind == "player") return "a player's levels: only the window plays those";
    // Only "desk" is left at this point, and CheckTarget has limited its value to two words, so
    // anything but checkIn is checkOut. The desk is tapped through its handlers directly, not
    // through an event.
    if (t.value == "checkIn") LevelTapHandlers::OnReceptionCheckInClicked(game);
    else LevelTapHandlers::OnReceptionCheckOutClicked(game);
    return std::nullopt;
}

}  // namespace Model::Game
