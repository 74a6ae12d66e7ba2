/*
 * Turns the stored object of a live event into a checked definition and answers whether, and for
 * how long, a player may take part. The constructor reads the dates, then builds the sections
 * present through the local helpers; a missing required part throws, while an unknown kind, skin
 * or target falls back to a default. CanBeUsed then tests the device and build,
 * CanActivateNewEvent the dates and the player's level, and GetFinishTime and IsFinished work from
 * the player's own activation. The comparer and the date functions keep no state.
 */
#include "data/player/happenings/HappeningMeta.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningsMetaDto.h"
#include "data/player/happenings/PlayerHappening.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/core/text/StringUtils.h"

namespace Model::Happenings {
namespace {

using Core::Utils::ArgumentError;
using Core::Utils::DateTimeOffset;
using Model::Players::PlayerItemId;
using Model::Rewards::Reward;

const Core::Utils::Log& engineLog() {
    static const Core::Utils::Log logger("HappeningMeta");
    return logger;
}

std::vector<Reward> RewardsOf(const std::vector<Model::Rewards::RewardDto>& list) { return Reward::FromDtos(list); }

// The lambda takes unsigned char because std::tolower is undefined for negative char values, which
// bytes outside ASCII can be.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// A missing date is reported with the event id and the key; an unreadable one throws from
// ParseDateTimeOffset, whose message holds only the text.
DateTimeOffset RequiredDate(const std::optional<std::string>& text, const char* key, int32_t id) {
    if (!text) throw ArgumentError(fmt::format("Event {0} has no {1}", id, key));
    return ParseDateTimeOffset(*text);
}

GoalRewards GoalOf(const GoalRewardDto& dto) { return GoalRewards{dto.goal, RewardsOf(dto.rewards)}; }

// An unknown target is only logged and leaves the default, likes. Missing leagues, or a league
// without a rewards list, end the whole definition with an error.
HappeningMetaMarathon MarathonOf(const MarathonDto& dto) {
    HappeningMetaMarathon section;
    section.kind = dto.kind;
    section.groupSize = dto.groupSize;
    if (dto.target == "likes") section.target = MarathonTarget::likes;
    else if (dto.target == "smiles") section.target = MarathonTarget::smiles;
    else engineLog().warn("Unknown competition target: " + dto.target);
    if (dto.minGoal) section.minGoal = GoalOf(*dto.minGoal);
    for (const auto& goal : dto.personalGoals) section.personalGoals.push_back(GoalOf(goal));
    if (!dto.leagues) throw ArgumentError("A marathon has no leagues");
    for (const auto& leagueDto : *dto.leagues) {
        League league{leagueDto.num, leagueDto.placeUp, leagueDto.placeDown, {}};
        if (!leagueDto.rewards) throw ArgumentError(fmt::format("League {0} has no rewards", leagueDto.num));
        for (const auto& reward : *leagueDto.rewards) {
            // IntRange refuses a maximum below the minimum.
            league.rewards.push_back(LeagueReward{Core::Utils::IntRange(reward.placeMin, reward.placeMax),
                                                  RewardsOf(reward.rewards), reward.hideReward});
        }
        section.leagues.push_back(std::move(league));
    }
    return section;
}

HappeningMetaSeasonPass SeasonPassOf(const SeasonPassDto& dto) {
    HappeningMetaSeasonPass section;
    bool known = false;
    for (const auto& entry : seasonPassSkinNames.entries()) {
        // Names match without regard to case. The entry none is passed over, so a file that names
        // it is treated like one with an unknown skin.
        if (entry.value != SeasonPassSkin::none && Lower(entry.name) == Lower(dto.skin)) {
            section.skin = entry.value;
            known = true;
        }
    }
    if (!known) engineLog().warn("Unknown season pass skin: " + dto.skin);
    section.tokensPerLevelWin = dto.tokensPerLevelWin;
    section.tokensPerHardLevelWin = dto.tokensPerHardLevelWin;
    if (!dto.levels) throw ArgumentError("A season pass has no levels");
    if (!dto.goldenSafe) throw ArgumentError("A season pass has no golden safe");
    for (const auto& level : *dto.levels)
        section.levels.push_back(SeasonPassLevel{level.goal, RewardsOf(level.freeRewards), RewardsOf(level.goldRewards)});
    section.goldenSafe = SeasonPassGoldenSafe{dto.goldenSafe->goal, RewardsOf(dto.goldenSafe->rewards)};
    if (dto.promo) {
        const auto& promo = *dto.promo;
        // The offers are told apart by position alone: the first becomes the best offer, the
        // second the player's choice, and further ones are ignored.
        if (promo.offers.size() < 2) throw ArgumentError("A season-pass promo needs two offers");
        section.promo = SeasonPassPromo{RewardsOf(promo.offers[0].items), RewardsOf(promo.offers[1].items),
                                        promo.delayMinutes,       promo.durationMinutes,
                                        promo.offers[0].productId, promo.offers[1].productId};
    }
    section.zeroLevelGoldReward = {Reward(PlayerItemId::goldenPassAvatar, 1), Reward(PlayerItemId::goldenPassLives, 1),
                                   Reward(PlayerItemId::goldenPassDelivery, 1)};
    section.zeroLevelFreeReward = {Reward(PlayerItemId::unlimitedLives, 15)};
    return section;
}

HappeningMetaGoldKitty GoldKittyOf(const GoldKittyDto& dto) {
    // The score item is not in the file; it is derived from the product, so the two cannot
    // disagree.
    return HappeningMetaGoldKitty{dto.minValue,  dto.maxValue, dto.scorePerLevel, dto.scorePerHardLevel,
                                  dto.productId, HappeningMetaGoldKitty::ScoreItemOf(dto.productId), dto.skinId};
}

HappeningMetaCascade CascadeOf(const CascadeDto& dto) {
    HappeningMetaCascade section;
    if (dto.type == "monoRoomColor") section.type = CascadeType::monoRoomColor;
    else if (dto.type == "multi") section.type = CascadeType::multi;
    else engineLog().warn("Unknown competition target: " + dto.type);
    // The lookup runs only for a known type, so code that reads cascadeInfo has to allow for null.
    if (section.type) section.cascadeInfo = Core::AppModule::Happenings::Cascade::Cascades::GetCascadeByType(*section.type);
    return section;
}

// Digits at text[at, at + count), or -1.
int ReadDigits(std::string_view text, size_t at, size_t count) {
    // The length is checked before a character is read, so callers may ask for positions past the
    // end and get -1. A sign or a blank is no digit either, so "+1" also gives -1.
    if (at + count > text.size()) return -1;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

// Where ranges overlap, the order of the list decides. The pointer leads into this league's own
// list and is valid only while that list is unchanged.
const LeagueReward* League::GetReward(int32_t place) const {
    for (const auto& reward : rewards) {
        if (reward.placeRange.Contains(place)) return &reward;
    }
    return nullptr;
}

bool League::HasVisibleReward(int32_t place) const {
    const LeagueReward* reward = GetReward(place);
    return reward && !reward->hideReward;
}

// League numbers are compared, not list positions. An unknown league throws, but a known league
// with no reward for the place returns null, so callers have to test the result.
const LeagueReward* HappeningMetaMarathon::GetFinalReward(int32_t leagueNum, int32_t place) const {
    for (const auto& league : leagues) {
        if (league.num == leagueNum) return league.GetReward(place);
    }
    throw ArgumentError(fmt::format("Invalid league {0} (Parameter 'leagueNum')", leagueNum));
}

PlayerItemId HappeningMetaGoldKitty::ScoreItemOf(std::string_view productId) {
    if (productId == "qv.piggy_for_5") return PlayerItemId::piggyScore5;
    if (productId == "qv.piggy_for_10") return PlayerItemId::piggyScore10;
    if (productId == "qv.piggy_for_12") return PlayerItemId::piggyScore12;
    // Any other product id, an unknown one included, gets this item instead of an error.
    return PlayerItemId::piggyScore3;
}

// A kind that does not parse becomes unsupported instead of failing, so the definition still loads
// and CanBeUsed refuses it later.
HappeningMeta::HappeningMeta(const HappeningMetaDto& dto)
    : id(dto.id), fake(dto.fake), tpe(Core::Utils::TryParse<HappeningType>(dto.tpe).value_or(HappeningType::unsupported)),
      name(dto.name) {
    start = RequiredDate(dto.start, "start", id);
    end = RequiredDate(dto.end, "end", id);
    // Without a pass date, the event can be activated until its end.
    pass = dto.pass ? ParseDateTimeOffset(*dto.pass) : end;
    if (!dto.duration) throw ArgumentError(fmt::format("Event {0} has no duration", id));
    durationMinutes = dto.duration->minutes;
    durationTillEnd = dto.duration->tillEnd;
    minClientVersion = Model::Players::Version::Parse(dto.minClientVersion.value_or("0.0.0"));
    levelCond = GetLevelCond(tpe, dto);
    // Sections are built whenever the file has them, whatever the kind. Only a season pass must
    // have its own, so readers of the other sections check that they are present.
    if (dto.marathon) marathon = MarathonOf(*dto.marathon);
    if (dto.seasonPass) seasonPass = SeasonPassOf(*dto.seasonPass);
    else if (tpe == HappeningType::seasonPass) throw ArgumentError(fmt::format("Season pass {0} has no section", id));
    if (dto.goldKitty) goldKitty = GoldKittyOf(*dto.goldKitty);
    if (dto.cascade) cascade = CascadeOf(*dto.cascade);
}

Model::GameData::LevelCond HappeningMeta::GetLevelCond(HappeningType tpe, const HappeningMetaDto& dto) {
    switch (tpe) {
        case HappeningType::seasonPass:
            // Only a season pass can bring its own condition from the file; the other kinds use
            // the fixed hotel and level pairs below.
            if (dto.seasonPass && dto.seasonPass->levelCond)
                return {dto.seasonPass->levelCond->hotel, dto.seasonPass->levelCond->level};
            return {2, 35};
        case HappeningType::goldKitty: return {2, 2};
        case HappeningType::marathon: return {1, 22};
        default: return {1, 1};
    }
}

// The name comes from the definitions file: escaped, it cannot forge a log line.
std::string HappeningMeta::ToString() const {
    return fmt::format("{0}:{1}", id, Core::Utils::StringUtils::EscapeControls(name));
}

bool HappeningMeta::CanBeUsed(const Core::Utils::Log& log) const {
    using Core::Managers::Platform;
    if (tpe == HappeningType::unsupported) {
        log.info("Unknown event type for " + ToString());
        return false;
    }
    if (minClientVersion > Core::Constants::clientVersion()) {
        log.info("App version too low for " + ToString());
        return false;
    }
    // Without payments on this platform the two kinds named here are refused. The early true below
    // skips only the skin check, which concerns season passes, already refused at this point.
    if (Platform::isIg && !Platform::hasPayments) {
        if (tpe == HappeningType::goldKitty || tpe == HappeningType::seasonPass) {
            log.info(fmt::format("Ignoring '{0}' happening in Ig Ios", ToString()));
            return false;
        }
        return true;
    }
    // The section can be read without a test here, since the constructor throws for a season pass
    // that has none.
    if (tpe == HappeningType::seasonPass &&
        std::find(seasonPassSkinsWithArt.begin(), seasonPassSkinsWithArt.end(), seasonPass->skin) ==
            seasonPassSkinsWithArt.end()) {
        std::string names;
        for (SeasonPassSkin skin : seasonPassSkinsWithArt) names += (names.empty() ? "" : ", ") + Model::Happenings::ToString(skin);
        log.info("Invalid season pass skin name. Names for use " + names);
        return false;
    }
    return true;
}

HappeningMeta::Decision HappeningMeta::CanActivateNewEvent(int64_t now, Model::Players::Player& player) const {
    // Both limits are inclusive: an event can be activated in the exact millisecond of start and
    // of pass. The dates are tested first, so their message wins over the one about the level.
    if (now * 1000 < start.unixMillis) return Decision::Left("not started yet");
    if (IsPassed(now)) return Decision::Left("already passed");
    return CanActivateForPlayer(player);
}

// The dates are not looked at, so a caller that uses this alone has to check them itself. Left
// carries the reason as text; Right is always true.
HappeningMeta::Decision HappeningMeta::CanActivateForPlayer(Model::Players::Player& player) const {
    const Model::GameData::LevelCond position = player.progress.hotels.GetMaxAvailableHotel().levelCond();
    if (position >= levelCond) return Decision::Right(true);
    return Decision::Left(
        fmt::format("player level {0} not reached minimal {1}", position.ToString(), levelCond.ToString()));
}

DateTimeOffset HappeningMeta::GetFinishTime(DateTimeOffset activated) const {
    if (durationTillEnd) return end;
    // The product is taken in 64 bits because 32 would overflow above 35791 minutes, about 24.8
    // days. A duration of 1440 adds 86400000 ms. The result is not cut at end, so a late
    // activation can run past it.
    return {activated.unixMillis + int64_t{durationMinutes} * 60'000, activated.offsetMinutes};
}

DateTimeOffset HappeningMeta::GetDisplayFinishTime(DateTimeOffset activated) const {
    return tpe == HappeningType::marathon ? pass : GetFinishTime(activated);
}

bool HappeningMeta::IsFinished(const Model::Players::SubStates::PlayerHappening& state, int64_t now) const {
    // The finished mark wins over the clock. Without it, the event still runs in the exact
    // millisecond of its finish time.
    return state.finished || now * 1000 > GetFinishTime(state.activated).unixMillis;
}

int HappeningMetaComparer::Compare(const HappeningMeta* x, const HappeningMeta* y) {
    if (!x || !y) return x == y ? 0 : (x ? 1 : -1);
    if (x->id == y->id) return 0;
    // Different events with the same start also compare as equal, so a plain sort leaves their
    // order open, and a set ordered by this comparer would keep only one of them.
    if (x->start.unixMillis == y->start.unixMillis) return 0;
    return x->start.unixMillis < y->start.unixMillis ? -1 : 1;
}

// Reads the date and time at fixed positions, then the optional fraction, then the required
// offset, with at marking the next unread character. Every failure throws the same error with the
// whole text.
DateTimeOffset ParseDateTimeOffset(std::string_view text) {
    const auto bad = [&] { return ArgumentError("Not a date-time with offset: '" + std::string(text) + "'"); };
    const int year = ReadDigits(text, 0, 4), month = ReadDigits(text, 5, 2), day = ReadDigits(text, 8, 2);
    // The length test stands before the separators because they are read by index. Upper limits of
    // month and day are left to date.ok() below.
    if (year < 0 || month < 1 || day < 1 || text.size() < 19 || text[4] != '-' || text[7] != '-' ||
        (text[10] != 'T' && text[10] != 't' && text[10] != ' ') || text[13] != ':' || text[16] != ':')
        throw bad();
    const int hour = ReadDigits(text, 11, 2), minute = ReadDigits(text, 14, 2), second = ReadDigits(text, 17, 2);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) throw bad();
    size_t at = 19;
    int64_t millis = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int64_t scale = 100;
        const size_t digitsFrom = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            // The first three digits count and later ones add 0, as scale has reached 0 by then:
            // ".25" gives 200 + 50 = 250 ms, ".1239" gives 123.
            millis += (text[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == digitsFrom) throw bad();
    }
    int32_t offset = 0;
    if (at < text.size() && (text[at] == 'Z' || text[at] == 'z')) {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int oh = ReadDigits(text, at + 1, 2), om = ReadDigits(text, at + 4, 2);
        // The minutes are read past the colon before the colon itself is tested; ReadDigits gives
        // -1 if the text is too short, and at + 3 is checked before it is indexed.
        if (oh < 0 || oh > 14 || om < 0 || om > 59 || at + 3 >= text.size() || text[at + 3] != ':') throw bad();
        // The sign covers hours and minutes together: "-03:30" gives -210.
        offset = (text[at] == '-' ? -1 : 1) * (oh * 60 + om);
        at += 6;
    } else {
        throw bad();
    }
    // Anything left after the offset makes the text invalid.
    if (at != text.size()) throw bad();
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Refuses days the calendar does not have, such as 30 February or month 13.
    if (!date.ok()) throw bad();
    const int64_t wallSeconds = std::chrono::sys_days(date).time_since_epoch().count() * 86400 + hour * 3600 +
                                minute * 60 + second;
    // The text holds local time, so the offset is subtracted to get UTC: 00:00 at +02:00 is 22:00
    // UTC of the day before. The offset is kept beside the instant so the same wall clock can be
    // written again.
    return DateTimeOffset{(wallSeconds - int64_t{offset} * 60) * 1000 + millis, offset};
}

std::string FormatDateTimeOffset(DateTimeOffset value) {
    const int64_t wallMillis = value.WallClockMillis();
    // Rounding down, not toward zero, keeps times before 1970 in the right second and day, so
    // secondOfDay is never negative. Fractions of a second are lost here.
    const std::chrono::sys_seconds wallSeconds{
        std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(wallMillis))};
    const auto days = std::chrono::floor<std::chrono::days>(wallSeconds);
    const std::chrono::year_month_day date(days);
    const int64_t secondOfDay = (wallSeconds - days).count();
    // The sign is written separately, since dividing a negative offset would put a minus into both
    // parts: -90 becomes "-01:30".
    const int32_t offset = value.offsetMinutes < 0 ? -value.offsetMinutes : value.offsetMinutes;
    // The time is split from the second of the day: 45296 gives 12 hours, 754 % 60 = 34 minutes
    // and 56 seconds. An offset of 0 is written as "+00:00", not "Z".
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), secondOfDay / 3600,
                       secondOfDay / 60 % 60, secondOfDay % 60, value.offsetMinutes < 0 ? '-' : '+', offset / 60,
                       offset % 60);
}

}  // namespace Model::Happenings
