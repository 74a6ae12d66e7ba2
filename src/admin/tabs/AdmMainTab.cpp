/*
 * Draws the main admin tab anew on each OnGuiTab call and turns clicks into changes of the loaded
 * player. The section methods run from top to bottom, reading the player's state directly for
 * display. Player edits mostly become command objects handed to Run, while some controls act
 * without one, such as the progress save, the ad reel's slot and the simulated network errors.
 * What must outlast a single draw, such as open sections, pending confirmations and half-typed
 * numbers, is kept in members. OnGuiTab needs a loaded player, because the sections dereference
 * app.player() without checking it again.
 */
#include "admin/tabs/AdmMainTab.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>

#include "admin/gui/GUITools.h"
#include "common/App.h"
#include "common/Constants.h"
#include "common/SegmentationModule.h"
#include "common/AppRoutines.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "data/tables/Hotels.h"
#include "data/tables/LevelMetas.h"
#include "events/seasonpass/SeasonPassCtlImpl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/core/platform/PlatformSettings.h"
#include "foundation/texts/TimeFormatUtils.h"
#include "platform/device/Device.h"
#include "platform/gui/Gui.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/Texture.h"
#include "progress/commands/ArgText.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/SettingsCommands.h"
#include "progress/commands/adm/AdmAdvReelResetCommand.h"
#include "progress/commands/adm/AdmAdvReelSetLastActivation.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "progress/commands/adm/AdmLockAllNextHotelsCommand.h"
#include "progress/commands/adm/AdmSetItemsCommand.h"
#include "progress/commands/adm/AdmSetLevelCommand.h"
#include "progress/commands/adm/AdmSetLivesCommand.h"
#include "progress/commands/adm/AdmUnlockNextHotelCommand.h"
#include "progress/commands/adm/AdmWardrobeOfferResetCommand.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "progress/sync/HttpClient.h"
#include "progress/sync/SyncSwitches.h"

namespace View::Adm {
namespace {

using Model::Players::PlayerItemId;
using Platform::Gui;
using Components::ImmediateGUI::GUISection;
using Core::Commands::ArgText::Of;

// Takes whole seconds; callers holding another duration convert first, as the refresh period does
// in GuiSegmentation.
std::string Clock(int64_t seconds) {
    return Core::Utils::TimeFormatUtils::FormatTotalHourMinSec(std::chrono::seconds(seconds));
}

// Only a missing value becomes "[null]"; a text that is present but empty stays empty, so the two
// can be told apart on screen.
std::string OrNull(const std::optional<std::string>& text) { return text ? *text : "[null]"; }

}  // namespace

// The daily bonus panel is given this->hideAdm because the parameter of the same name has already
// been moved from. That needs hideAdm to be declared before dailyBonusCtlAdm in the class, since
// members are initialized in declaration order. The three toggles are built on the switch files
// that the sync and season pass code expose.
AdmMainTab::AdmMainTab(Core::App& app, std::function<void()> hideAdm)
    : app(app),
      hideAdm(std::move(hideAdm)),
      useZeroPlayer(Core::Managers::SyncSwitches::useZeroPlayerFile),
      noServerSync(Core::Managers::SyncSwitches::noServerSyncFile),
      seasonPassSlowAssets(Core::AppModule::Happenings::SeasonPass::SeasonPassCtlImpl::slowAssetsFile),
      dailyBonusCtlAdm(app, this->hideAdm) {}

// The single way from this tab into app.commands. Callers pass a command living on their own
// stack, so the reference is valid only until the calling block ends.
void AdmMainTab::Run(Core::Commands::Command& command) { app.commands->ExecuteOrFail(command); }

// With add true the value is an amount to add, otherwise it is the new total: (item, 10, true)
// gives ten more, (item, 0, false) empties the item.
void AdmMainTab::SetItemsCmd(PlayerItemId item, int value, bool add) {
    Core::Commands::Adm::AdmSetItemsCommand command(item, value, add);
    Run(command);
}

// addLives is a difference, not a target, and may be negative; addUnlimited is in seconds. Callers
// pass 0 and false for the parts they leave alone.
void AdmMainTab::SetLivesCmd(int addLives, int addUnlimited, bool clearUnlimited) {
    Core::Commands::Adm::AdmSetLivesCommand command(addLives, addUnlimited, clearUnlimited);
    Run(command);
}

// Applies to the hotel the player is in at the moment of the click; other hotels' levels can't be
// reached from here.
void AdmMainTab::SetLevelCmd(int level) {
    Core::Commands::Adm::AdmSetLevelCommand command(app.shortcuts->hotelId(), level);
    Run(command);
}

// Uses the generic action command, with the field written inside its callback. chapterLevel is
// captured by value, and the hotel is looked up again when the callback runs.
void AdmMainTab::SetChapterLevelCmd(int chapterLevel) {
    Core::Commands::Adm::AdmAnyActionCommand command(
        [this, chapterLevel](Model::Players::Player&) { app.shortcuts->playerHotel().chapterLevel = chapterLevel; });
    Run(command);
}

void AdmMainTab::OnGuiTab() {
    // Without this check the first item row would already dereference a null player.
    if (!app.player()) {
        Gui::Text("No player loaded.");
        return;
    }
    GuiPlayerItem(PlayerItemId::coin1, true);
    GuiPlayerItem(PlayerItemId::coin2, true);
    GuiPlayerItem(PlayerItemId::gem, true);
    GuiLives();
    GuiLevel();
    GuiHotels();
    GuiItems();
    GuiSocial();
    GuiPlayer();
    GuiDailyBonus();
    GuiWardrobeOffer();
    GuiAdvReel();
    GuiSeasonPass();
    GuiAbTests();
    GuiNetwork();
    GuiAnalytics();
    GuiSegmentation();
    GuiUtils();
    GuiBuildInfo();
}

// One row: the name, an editable total and quick buttons. The item's name serves as the id scope,
// since "+1" or "= 0" appears in every such row and the labels alone would not tell the buttons
// apart.
void AdmMainTab::GuiPlayerItem(PlayerItemId item, bool shortLabel) {
    const std::string name(Model::Players::playerItemIdNames.NameOf(item));
    Gui::PushId(name);
    Gui::Label(name, shortLabel ? 100 : 150);
    // try_emplace creates the field on the first draw and returns the same one later, so the edit
    // state survives between frames. The map is keyed by item alone, so an item drawn in two
    // places shares one field.
    auto field = playerItemFields.try_emplace(item, std::nullopt).first;
    // The typed number replaces the total (add is false), whereas the plus buttons below add to
    // it.
    field->second.RenderFieldNoHorizontalLayout(
        app.player()->items.GetAmount(item), [this, item](int value) { SetItemsCmd(item, value, false); }, 50);
    const std::pair<const char*, int> adds[] = {{"+1", 1}, {"+10", 10}, {"+100", 100}, {"+1k", 1000}};
    for (const auto& [label, amount] : adds) {
        Gui::SameLine();
        if (Gui::Button(label, amount == 1 ? 30 : 50)) SetItemsCmd(item, amount, true);
    }
    Gui::SameLine();
    if (Gui::Button("= 0", 50)) SetItemsCmd(item, 0, false);
    Gui::PopId();
}

// The state text shows the unlimited time left, or the count with the wait for the next life. With
// 3 of 5 lives and 90 seconds to go it is "3" followed by the formatted 90 seconds; at 5 of 5 it
// is "5 (full)".
void AdmMainTab::GuiLives() {
    const auto lives = app.shortcuts->LivesContextNow();
    const int current = lives.GetCurrentLives();
    std::string state;
    if (lives.IsUnlimitedLives()) {
        state = "unlimited " + Clock(lives.GetSecondsOfRemainUnlimited());
    } else {
        state = std::to_string(current);
        // The wait is optional, so value_or(0) keeps the text printable when there is none.
        const auto next = lives.GetSecondsLeftToNextLife();
        state += current < lives.maxLives ? " (" + Clock(next.value_or(0)) + ")" : " (full)";
    }
    Gui::PushId("Lives");
    Gui::Label("Lives", 100);
    Gui::Label(state, 120);
    // The command takes a difference, so zero is reached by subtracting the current count: with 3
    // lives it sends -3.
    if (Gui::Button("= 0", 30)) SetLivesCmd(-current, 0, false);
    Gui::SameLine();
    if (Gui::Button("-1", 30)) SetLivesCmd(-1, 0, false);
    Gui::SameLine();
    if (Gui::Button("+1", 30)) SetLivesCmd(1, 0, false);
    Gui::SameLine();
    // Sends the missing part only: with 3 of 5 lives it adds 2, and with a full set it adds 0.
    if (Gui::Button("full", 40)) SetLivesCmd(lives.maxLives - current, 0, false);
    Gui::SameLine();
    Gui::Label("unlimited:", 70);
    // 1800 seconds are the 30 minutes of the label.
    if (Gui::Button("+30m", 50)) SetLivesCmd(0, 1800, false);
    Gui::SameLine();
    if (Gui::Button("end", 50)) SetLivesCmd(0, 0, true);
    Gui::SameLine();
    Gui::Label("15s to refill:", 90);
    if (Gui::Button("1", 30)) {
        // The lives context is fetched inside the callback instead of reusing the const one above,
        // which was read for display before the click.
        Core::Commands::Adm::AdmAnyActionCommand command(
            [this](Model::Players::Player&) { app.shortcuts->LivesContextNow().SetTimeToRefill(15); });
        Run(command);
    }
    Gui::SameLine();
    if (Gui::Button("all", 40)) {
        // Both calls go through one context within one command; the lives are set first and the 15
        // second wait after them.
        Core::Commands::Adm::AdmAnyActionCommand command([this](Model::Players::Player&) {
            auto context = app.shortcuts->LivesContextNow();
            context.SetMaxLives();
            context.SetTimeToRefill(15);
        });
        Run(command);
    }
    Gui::PopId();
}

// Edits the level of the current hotel, by number or by jumping to the points of interest: the
// first level, the start of the loop and the level after levelForNextHotel.
void AdmMainTab::GuiLevel() {
    const auto& hotel = app.shortcuts->playerHotel();
    Gui::PushId("Level");
    Gui::Label("Level (hotel " + std::to_string(hotel.id) + ")", 100);
    levelField.RenderFieldNoHorizontalLayout(hotel.level, [this](int level) { SetLevelCmd(level); }, 50);
    Gui::SameLine();
    if (Gui::Button("= 1", 40)) SetLevelCmd(1);
    Gui::SameLine();
    // The table's loop-start index counts rows from 0; the player's level counts from 1.
    const int loop = Model::Level::LevelMetas::GetStartLoopIdx(hotel.id) + 1;
    // The button shows the level it will set: a start index of 40 gives "= 41 (start loop)" and
    // sends 41.
    if (Gui::Button("= " + std::to_string(loop) + " (start loop)", 120)) SetLevelCmd(loop);
    Gui::SameLine();
    const int next = hotel.levelForNextHotel + 1;
    if (Gui::Button("= " + std::to_string(next) + " (next hotel)", 120)) SetLevelCmd(next);
    // The button shows the flag's present value, and a click picks the chapter level from it: at
    // level 12 it writes 12 when the flag is true and 11 when it is false.
    const bool changed = hotel.IsChapterChanged();
    if (Gui::Button(std::string("IsChapterChanged (") + (changed ? "True" : "False") + ")", 250))
        SetChapterLevelCmd(changed ? hotel.level : hotel.level - 1);
    Gui::PopId();
}

// Draws a button for each hotel up to the player's highest, then one to unlock the next. With a
// highest hotel of 3 the row is 1, 2, 3, "Lock 3", "Unlock 4". When the highest equals the table's
// last hotel, the loop ends without an unlock button.
void AdmMainTab::GuiHotels() {
    const int m = app.player()->progress.hotels.maxHotelId;
    const int currentHotel = app.shortcuts->hotelId();
    Gui::PushId("Hotels");
    Gui::Label("Hotels:", 100);
    for (int a = 1; a <= Model::GameData::Hotels::maxHotelId(); ++a) {
        if (a > 1) Gui::SameLine();
        if (a > m) {
            if (Gui::Button("Unlock " + std::to_string(a), 100)) {
                Core::Commands::Adm::AdmUnlockNextHotelCommand command(app);
                Run(command);
            }
            // Only the first hotel beyond the highest is offered, so hotels are unlocked one at a
            // time and in order.
            break;
        }
        if (Gui::Button(std::to_string(a), 30)) {
            // The panel is hidden before the switch starts. The switch is asynchronous and its
            // result is not awaited; with no main object nothing beyond the hiding happens.
            hideAdm();
            if (auto* main = app.main()) main->SwitchHotel(a, Core::SwitchHotelContext::adm).Forget();
            // Leaves the loop rather than the method, so that PopId below still runs.
            break;
        }
        // Only the highest hotel can be locked, and never hotel 1, so at least one stays open.
        if (a == m && a > 1) {
            Gui::SameLine();
            // The lock is disabled while the player is in the hotel that would lose its progress;
            // they must first switch to a lower one.
            const bool enabled = currentHotel < a;
            // Locking takes two clicks: the first only sets approveHotelLock, which turns the
            // button into the question on later draws.
            if (!approveHotelLock) {
                if (Gui::Button("Lock " + std::to_string(a), 100, enabled)) approveHotelLock = true;
            } else if (Gui::Button("Remove all progress for hotel " + std::to_string(a) + " ?", 300, enabled)) {
                approveHotelLock = false;
                // The argument is the last hotel to keep: locking hotel 3 passes 2.
                Core::Commands::Adm::AdmLockAllNextHotelsCommand command(a - 1);
                Run(command);
            }
        }
    }
    Gui::PopId();
    Gui::Space(10);
}

void AdmMainTab::GuiItems() {
    // A closed section returns before PushId, which keeps pushes and pops balanced. The other
    // collapsible sections follow the same pattern.
    if (!GUISection::Title("Items", 150, showItems)) return;
    Gui::PushId("Items");
    // Rows come from the name table, so a value added there appears here by itself unless it joins
    // the exclusions below.
    for (const auto& entry : Model::Players::playerItemIdNames.entries()) {
        const PlayerItemId item = entry.value;
        if (item == PlayerItemId::skin || item == PlayerItemId::avatar || item == PlayerItemId::goldenPassAvatar ||
            item == PlayerItemId::goldenPassLives || item == PlayerItemId::goldenPassDelivery)
            continue;
        GuiPlayerItem(item, false);
    }
    Gui::PopId();
    Gui::Space(10);
}

void AdmMainTab::GuiSocial() {
    if (!GUISection::Title("Social", 150, showSocial)) return;
    Gui::PushId("Social");
    const auto& social = app.player()->social;
    Gui::Label("nick: " + OrNull(social.nick));
    // The optional number is turned into optional text first, so that a missing avatar shows as
    // "[null]" like a missing nick.
    Gui::Label("avatarEmbedded: " +
               OrNull(social.avatarEmbedded ? std::optional(std::to_string(*social.avatarEmbedded)) : std::nullopt));
    Gui::Label("fbAvatarSelected: " + Of(social.useSocialAvatar));
    // The clear button exists only while the flag is set; otherwise there is nothing to undo.
    if (!social.updatedByUser) {
        Gui::Label("updatedByUser: False");
    } else {
        Gui::Label("updatedByUser: True", 130);
        if (Gui::Button("clear", 50)) {
            Core::Commands::Adm::AdmAnyActionCommand command(
                [](Model::Players::Player& player) { player.social.updatedByUser = false; });
            Run(command);
        }
    }
    if (Gui::Button("Clear social", 100)) {
        Core::Commands::Adm::AdmAnyActionCommand command([](Model::Players::Player& player) { player.social.Clear(); });
        Run(command);
    }
    Gui::PopId();
    Gui::Space(10);
}

void AdmMainTab::GuiPlayer() {
    if (!GUISection::Title("Player", 150, showPlayer)) return;
    Gui::PushId("Player");
    useZeroPlayer.GuiLayoutToggle("Use zero player (no synchronization, start from zero, need restart)");
    noServerSync.GuiLayoutToggle("No server sync (no synchronization)");
    Gui::Space(5);
    // Overwriting the server's progress needs a second click. The request stays pending across
    // draws until it is confirmed or cancelled.
    if (!approveReplaceProgress) {
        if (Gui::Button("Replace player progress on server", 300)) approveReplaceProgress = true;
    } else {
        if (Gui::Button("Replace the server's progress with this device's?", 300)) {
            approveReplaceProgress = false;
            // The save is called on the player directly and not through Run. The pending flag is
            // cleared first, so the next draw shows the initial button again.
            app.player()->SavePlayerProgress(true, true, true);
            playerProgressReplaced = true;
        }
        Gui::SameLine();
        if (Gui::Button("Cancel", 80)) approveReplaceProgress = false;
    }
    // Nothing in these methods clears the flag, so the note remains after the first replacement;
    // it does not report the outcome of a later one.
    if (playerProgressReplaced) {
        Gui::SameLine();
        Gui::Label("Done. Player progress replaced.");
    }
    Gui::Space(5);
    auto& tracking = app.player()->tracking;
    if (Gui::Button(std::string("Toggle isPayer = ") + (tracking.isPayer ? "True" : "False"), 200)) {
        // The callback flips the value the player has when the command runs, not the one printed
        // on the button.
        Core::Commands::Adm::AdmAnyActionCommand command(
            [](Model::Players::Player& player) { player.tracking.isPayer = !player.tracking.isPayer; });
        Run(command);
    }
    Gui::PopId();
    Gui::Space(10);
}

void AdmMainTab::GuiDailyBonus() {
    if (!GUISection::Title("Daily bonus", 150, showDailyBonus)) return;
    Gui::PushId("Daily bonus");
    dailyBonusCtlAdm.GuiDailyBonus();
    Gui::PopId();
    Gui::Space(10);
}

void AdmMainTab::GuiWardrobeOffer() {
    if (!GUISection::Title("Wardrobe Offer", 150, showWardrobeOffer)) return;
    Gui::PushId("Wardrobe Offer");
    const auto& offer = app.player()->wardrobeOffer;
    Gui::Label("Is Active: " + Of(offer.isActive));
    Gui::Label("Last activation time(UTC): " + Of(offer.lastActivation));
    // Calculated here for display from the last activation plus 3 hours: 10:00 is shown as 13:00.
    // The resets below change the offer through their command and do not use this figure.
    Gui::Label("Next activation time(UTC): " + Of(offer.lastActivation + std::chrono::hours(3)));
    const std::pair<const char*, int32_t> resets[] = {{"Reset", 0}, {"Reset 5 sec", 5}, {"Reset 15 sec", 15}};
    for (const auto& [label, seconds] : resets) {
        // The entry with 0 seconds starts the row, and the others continue it.
        if (seconds > 0) Gui::SameLine();
        if (Gui::Button(label, 100)) {
            Core::Commands::Adm::AdmWardrobeOfferResetCommand command(seconds);
            Run(command);
        }
    }
    Gui::PopId();
    Gui::Space(10);
}

// Makes time appear to have passed by moving the last activation into the past. Skipping 600
// seconds subtracts 600,000 milliseconds and keeps the time zone offset. A reel that was never
// activated has no time to move, so the call does nothing.
void AdmMainTab::SkipAdvReel(int64_t seconds) {
    const auto& activation = app.player()->advReel.lastActivation;
    if (!activation) return;
    Core::Commands::Adm::AdmAdvReelSetLastActivation command(
        Core::Utils::DateTimeOffset{activation->unixMillis - seconds * 1000, activation->offsetMinutes});
    Run(command);
}

void AdmMainTab::GuiAdvReel() {
    if (!GUISection::Title("Adv Reel", 150, showAdvReel)) return;
    Gui::PushId("Adv Reel");
    const auto& reel = app.player()->advReel;
    // Has three outcomes: active, inactive, or unknown when the routines are absent or give no
    // answer. Unknown prints an empty state.
    const auto active = app.appRoutines ? app.appRoutines->isAdvReelActive() : std::nullopt;
    Gui::Label("state: " + std::string(active ? (*active ? "active" : "inactive") : ""));
    Gui::Label("lastActivation: " + Of(reel.lastActivation));
    Gui::Label("isPopupOnceShown: " + Of(reel.isPopupOnceShown));
    Gui::Label("lastCooldown: " + Of(reel.lastCooldown));
    Gui::Label("rewardsReceived: " + Of(reel.rewardsReceived));
    Gui::Label("rewardsApplied: " + Of(reel.rewardsApplied));
    if (!reel.itemId.empty() && !reel.itemCount.empty()) {
        Gui::Label("Boosters:", 100);
        // Always prints three slots. The two lists are checked separately because their lengths
        // may differ: with two items and three counts, slot 3 shows an empty item beside its
        // count.
        for (size_t slot = 0; slot < 3; ++slot) {
            const std::string item =
                slot < reel.itemId.size() ? Of(static_cast<PlayerItemId>(reel.itemId[slot])) : std::string();
            const std::string count = slot < reel.itemCount.size() ? Of(reel.itemCount[slot]) : std::string();
            Gui::Label(fmt::format("{0}: {1} count: {2}", slot + 1, item, count), slot < 2 ? 200 : 0);
        }
    } else {
        Gui::Label("Boosters: null");
    }
    Gui::Label("Current slot:", 100);
    advReelCurrentSlotField.RenderFieldNoHorizontalLayout(
        reel.currentSlotId,
        [this](int slot) {
            // Goes to the app routines, not through a command, so without them the typed slot is
            // dropped.
            if (app.appRoutines) app.appRoutines->SetAdvReelSkippedCurrentSlotId(slot);
        },
        50);
    using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;
    // All entries convert to seconds, which is what SkipAdvReel expects: 10 minutes is 600, and 12
    // hours less 15 seconds is 43,185.
    const std::pair<const char*, seconds> skips[] = {
        {"Skip 10min", minutes(10)}, {"Skip 12h - 15sec", hours(12) - seconds(15)}, {"Skip 24h", hours(24)}};
    for (const auto& [label, skip] : skips) {
        if (skip != minutes(10)) Gui::SameLine();
        if (Gui::Button(label, skip == hours(24) ? 100 : 120)) SkipAdvReel(skip.count());
    }
    if (Gui::Button("Reset", 50)) {
        Core::Commands::Adm::AdmAdvReelResetCommand command;
        Run(command);
    }
    Gui::PopId();
    Gui::Space(10);
}

void AdmMainTab::GuiSeasonPass() {
    if (!GUISection::Title("SeasonPass", 150, showSeasonPass)) return;
    Gui::PushId("SeasonPass");
    seasonPassSlowAssets.GuiLayoutToggle("SeasonPass slow asset loading (delay 5 seconds)");
    Gui::PopId();
    Gui::Space(10);
}

void AdmMainTab::GuiAbTests() {
    if (GUISection::Title("A/B Tests", 150, showAbTests)) abTestAdm.GuiAbTests();
}

void AdmMainTab::GuiAnalytics() {
    if (GUISection::Title("Analytics", 150, showAnalytics)) statsAdm.GuiAnalytics();
}

// Picks how many network errors the HTTP client simulates. The titles and values arrays are
// matched by index, so they must keep the same order and length.
void AdmMainTab::GuiNetwork() {
    if (!GUISection::Title("Network", 150, showNetwork)) return;
    Gui::PushId("Network");
    static const std::vector<std::string> titles{"no errors", "1 error", "5 errors"};
    constexpr int values[] = {0, 1, 5};
    const auto client = Core::Managers::Network::HttpClient::instance();
    const int simulated = client->GetSimulateNetworkErrors();
    // Stays -1 when the client's count is not among the choices, for example 3, so no button is
    // taken as selected.
    int selected = -1;
    for (int i = 0; i < 3; ++i)
        if (values[i] == simulated) selected = i;
    Gui::Label("Network errors:", 100);
    const int chosen = Gui::Toolbar(selected, titles);
    // The client is called only when the choice changes, not on every draw. The range check also
    // keeps -1 from indexing values.
    if (chosen != selected && chosen >= 0 && chosen < 3) client->SimulateNetworkErrors(values[chosen]);
    Gui::PopId();
    Gui::Space(10);
}

// Hands over segment, maxGross and time together. A caller changing one must pass the current
// values of the other two.
void AdmMainTab::SetSegment(std::optional<std::string> segment, std::optional<float> maxGross,
                            std::chrono::sys_seconds maxGrossTime) {
    Core::Commands::Main::SetUserSegmentCommand command(std::move(segment), maxGross, maxGrossTime);
    Run(command);
}

void AdmMainTab::GuiSegmentation() {
    if (!GUISection::Title("Segmentation", 150, segmentation)) return;
    Gui::PushId("Segmentation");
    const auto& tracking = app.player()->tracking;
    using std::chrono::sys_seconds;
    // Server time comes in milliseconds and is rounded down to whole seconds, the precision of the
    // segment time.
    const sys_seconds now = std::chrono::floor<std::chrono::seconds>(
        sys_seconds::clock::time_point(std::chrono::milliseconds(Core::Utils::ServerTime::GetUtcNow().unixMillis)));
    // Used by buttons that should leave the time alone. The command needs a definite time, so a
    // player without one gets the present moment.
    const sys_seconds keep = tracking.segmentTime.value_or(now);
    // Copied, not referenced, because a click below can change tracking in the middle of the draw;
    // later buttons then still work with the values read at the start.
    const std::optional<std::string> segment = tracking.segment;
    const std::optional<float> maxGross = tracking.maxGross;

    Gui::Label("Segment: " + segment.value_or("null"), 120);
    for (const char* value : {"0", "1", "2", "3", "4"}) {
        if (value[0] != '0') Gui::SameLine();
        if (Gui::Button(value, 20)) SetSegment(value, maxGross, keep);
    }
    Gui::Label("maxGross: " + (maxGross ? fmt::format("{}", *maxGross) : std::string("null")), 120);
    static constexpr float maxGrossList[] = {0, 1, 2.5f, 6, 10, 19, 24, 38, 48, 70, 95, 120};
    for (const float value : maxGrossList) {
        if (value > 0) Gui::SameLine();
        if (Gui::Button(fmt::format("{:.1f}", value), 40)) SetSegment(segment, value, keep);
    }
    // Unlike the buttons above, this writes maxGross alone and leaves segment and time untouched.
    // The field holds whole numbers, so 2.5 is shown as 2.
    maxGrossField.RenderField(maxGross ? static_cast<int>(*maxGross) : 0, [this](int value) {
        Core::Commands::Adm::AdmAnyActionCommand command(
            [value](Model::Players::Player& player) { player.tracking.maxGross = static_cast<float>(value); });
        Run(command);
    });
    Gui::Label("Segment Time: " + Of(tracking.segmentTime), 300);
    if (Gui::Button("Set Now", 100)) SetSegment(segment, maxGross, now);
    Gui::SameLine();
    if (Gui::Button("5sec refresh", 100)) {
        // Dates the segment one full refresh period and 5 seconds back, so that its age already
        // exceeds the period. If the period were 60 minutes, the time would be 60 minutes and 5
        // seconds ago.
        SetSegment(segment, maxGross, now - Core::Constants::segmentRefreshPeriodMinutes - std::chrono::seconds(5));
        // This early exit skips the end of the method, so it has to close the id scope itself.
        Gui::PopId();
        hideAdm();
        return;
    }
    Gui::Label("Refresh Period: " + Clock(std::chrono::seconds(Core::Constants::segmentRefreshPeriodMinutes).count()));
    if (app.segmentation) Gui::Label("Status: " + app.segmentation->AdmGetStatus(), 170);
    if (Gui::Button("Clear data (reload from server)", 200)) {
        // Empties all three values first and then starts the segmentation update without waiting
        // for it. Without a segmentation module the values are just cleared.
        Core::Commands::Adm::AdmAnyActionCommand command([](Model::Players::Player& player) {
            player.tracking.segment.reset();
            player.tracking.maxGross.reset();
            player.tracking.segmentTime.reset();
        });
        Run(command);
        if (app.segmentation) app.segmentation->UpdatePeriodically().Forget();
    }
    Gui::PopId();
    Gui::Space(10);
}

void AdmMainTab::GuiUtils() {
    if (!GUISection::Title("Utils", 150, utils)) return;
    Gui::PushId("Utils");
    if (Gui::Button("Check sprites", 150)) CheckSprites();
    Gui::PopId();
}

// Writes one log line for each textured sprite of the main sheet, with its page's size, format and
// whether both sides are powers of two. It changes nothing and shows nothing on screen.
void AdmMainTab::CheckSprites() {
    static const auto log = Core::Utils::Log::create("AdmMainTab");
    const auto yes = [](bool value) { return value ? "True" : "False"; };
    // A power of two has a single bit set, so clearing the lowest one leaves 0: 256 & 255 is 0,
    // while 300 & 299 is 296. The side > 0 test is needed because 0 would pass the bit check.
    const auto powerOfTwo = [](int side) { return side > 0 && (side & (side - 1)) == 0; };
    const auto& sheet = Platform::SpriteSheet::Main();
    for (const std::string& key : sheet.Keys()) {
        const Platform::Sprite* sprite = sheet.Find(key);
        // Sprites that can't be found or have no texture are skipped, as the lines below
        // dereference both.
        if (!sprite || !sprite->texture) continue;
        const Platform::Texture& texture = *sprite->texture;
        // Packed: the sprite shares its page with others rather than filling a texture of its own.
        const bool packed = static_cast<int>(sprite->rect.width) < texture.width() ||
                            static_cast<int>(sprite->rect.height) < texture.height();
        // The engine's textures carry no mipmaps, so none is a non-power-of-two texture with mips.
        log->info(fmt::format("Sprite:{0} Tex:{1} packed:{2} size: {3} {4} {5} pot:{6} mips:{7}", sprite->name.empty() ? key : sprite->name, texture.name,
                              yes(packed), texture.width(), texture.height(), Platform::ToString(texture.format()),
                              yes(powerOfTwo(texture.width()) && powerOfTwo(texture.height())), yes(false)));
    }
}

void AdmMainTab::GuiBuildInfo() {
    using Core::Managers::Platform;
    Gui::Space(10);
    Gui::Label("[BuildInfo]");
    Gui::Label(std::string("version: ") + Core::Constants::clientVersionText);
    Gui::Label("identifier: " + Core::Utils::Platform::PlatformSettings::applicationIdentifier);
    // The leading :: is required: the using declaration above makes plain Platform mean the
    // manager class inside this method, not the global namespace.
    Gui::Label("deviceUniqueIdentifier: " + ::Platform::Device::UniqueIdentifier());
    Gui::Label("platform: " + Platform::platform);
    Gui::Label("isDev: " + Of(Platform::isDev));
    Gui::Label("showFacebookConnect: " + Of(Platform::showFacebookConnect));
}

}  // namespace View::Adm
