/*
 * Edits a preset for the current hotel and turns it into a custom level start. The presets live in
 * one static dictionary keyed by hotel id, shared by all instances of the tab, so choices outlast
 * the tab object. Start builds the level start from the preset, closes the panel and hands the
 * start to the main object.
 */
#include "admin/tabs/AdmStartLevelTab.h"

#include <random>

#include "common/App.h"
#include "common/Main.h"
#include "data/player/hotels/PlayerHotel.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "platform/gui/Gui.h"
#include "progress/shortcuts/PlayerShortcuts.h"

namespace View::Adm {
namespace {

using Platform::Gui;

}  // namespace

AdmStartLevelTab::AdmStartLevelTab(Core::Main& main, std::function<void()> hideAdm)
    : main(main), hideAdm(std::move(hideAdm)) {
    auto& presets = presetDict().hotelPresets;
    // Only a hotel without a preset gets one, at the player's current level; building the tab
    // again keeps earlier edits.
    if (!presets.contains(hotelId())) {
        StartLevelPreset fresh;
        fresh.levelNumPreset = main.app().shortcuts->playerHotel().level;
        presets[hotelId()] = fresh;
    }
}

StartLevelPresetDict& AdmStartLevelTab::presetDict() {
    static StartLevelPresetDict dict;
    return dict;
}

int AdmStartLevelTab::hotelId() const { return main.app().shortcuts->hotelId(); }

Model::Level::CustomLevelStart AdmStartLevelTab::MakeStart(bool autoPlay) {
    auto& p = preset();
    if (p.randomSeed == 0) {
        // The seed played is the seed shown: a drawn one stays in the preset.
        std::random_device device;
        // The range starts at 1 because 0 means "draw a seed". Once drawn, the seed is reused by
        // later starts until the field is set back to 0.
        p.randomSeed = int(std::uniform_int_distribution<int>(1, 999999)(device));
    }
    // The field accepts any number, so 0 or a negative level is played as level 1.
    const int level = std::max(1, p.levelNumPreset);
    Model::Level::CustomLevelStart start;
    start.levelMeta = Model::Level::LevelMetas::Get(hotelId(), level);
    start.levelNum = level;
    start.randomSeed = p.randomSeed;
    start.autoPlay = autoPlay;
    // The level gets the upgrades recommended for it, not those the player owns, and both fields
    // receive the same set.
    start.activeUpgrades = start.recommendUpgrades = Model::Director::Upgrades::ActiveUpgrades(
        Model::GameData::Upgrades::GetRecommendUpgrades(hotelId(), level));
    start.boosters = Model::Game::ActiveBoosters{p.speedBooster, p.timerBooster, p.moneyBooster};
    start.admTweaks = Model::Game::GameAdmTweaks{p.turboGuests, p.impatientGuests};
    return start;
}

void AdmStartLevelTab::Start(bool autoPlay) {
    auto start = MakeStart(autoPlay);
    hideAdm();
    // The start is moved in as a complete value, so later edits of the preset do not affect it.
    main.StartCustomLevel(std::move(start)).Forget();
}

void AdmStartLevelTab::OnGuiTab() {
    if (Gui::Button("Start level", 150)) {
        Start(false);
        return;
    }
    Gui::SameLine();
    if (Gui::Button("Autoplay", 80)) {
        Start(true);
        return;
    }
    Gui::SameLine();
    if (Gui::Button("Save preset", 90)) presetDict().Save();
    Gui::SameLine();
    if (Gui::Button("Load preset", 90)) {
        // A failed load leaves the presets as they are.
        if (auto loaded = StartLevelPresetDict::Load()) presetDict() = std::move(*loaded);
    }
    // Loading replaces the presets: the one shown is taken after it.
    auto& shown = preset();
    Gui::PushId("Level");
    Gui::Label("Load level preset", 100);
    // The setter asks for the preset again instead of capturing the reference, so it does not hold
    // on to an entry that a load may replace.
    levelNumPresetField.RenderFieldNoHorizontalLayout(
        shown.levelNumPreset, [this](int level) { preset().levelNumPreset = level; }, 50);
    Gui::SameLine();
    Gui::Label("Hotel " + std::to_string(hotelId()), 100);
    Gui::Text("");
    Gui::PopId();
    Gui::PushId("Seed");
    Gui::Label("Random seed", 100);
    seedField.RenderFieldNoHorizontalLayout(shown.randomSeed, [this](int seed) { preset().randomSeed = seed; }, 80);
    Gui::SameLine();
    Gui::Label("(0: drawn at the start)", 0);
    Gui::PopId();
    Gui::PushId("Boosters");
    Gui::Label("Boosters", 100);
    // Checkboxes write straight into the preset, unlike the number fields, which go through a
    // setter.
    Gui::Checkbox("speed", shown.speedBooster);
    Gui::SameLine();
    Gui::Checkbox("timer", shown.timerBooster);
    Gui::SameLine();
    Gui::Checkbox("money", shown.moneyBooster);
    Gui::PopId();
    Gui::PushId("Guests");
    Gui::Label("Guests", 100);
    Gui::Checkbox("turbo", shown.turboGuests);
    Gui::SameLine();
    Gui::Checkbox("impatient", shown.impatientGuests);
    Gui::PopId();
}

}  // namespace View::Adm
