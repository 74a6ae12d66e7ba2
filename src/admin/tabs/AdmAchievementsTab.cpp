#include "admin/tabs/AdmAchievementsTab.h"

#include <algorithm>
#include <cctype>

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/GameEvents.h"
#include "platform/gui/Gui.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"

namespace View::Adm {
namespace {

using Platform::Gui;

// Names in the order a reader expects: letters without regard to case.
bool ReadsBefore(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

void AdmAchievementsTab::OnGuiTab() {
    auto* player = app.player();
    if (!player) return;
    if (Gui::Button("Reset full", 120)) {
        // One command: a reset is saved whole or not at all.
        Core::Commands::Adm::AdmAnyActionCommand command([](Model::Players::Player& p) {
            for (const auto id : p.achievements.GetAllPlayerAchievementIds()) {
                auto* record = p.achievements.GetPlayerAchievement(id);
                record->progress = 0;
                record->stage = record->achievementMeta->FirstStage();
                record->resetAfterRestart = false;
                record->notified = false;
                Model::GameEvents::GameEvents<Model::GameEvents::Events::AchievementChangedEvent>::Fire(
                    Model::GameEvents::Events::AchievementChangedEvent(id, record->stage, record->progress));
            }
        });
        app.commands->ExecuteOrFail(command);
    }
    Gui::SameLine();
    if (Gui::Button("Close", 80)) {
        hideAdm();
        return;
    }
    Gui::Space(10);
    auto ids = player->achievements.GetAllPlayerAchievementIds();
    std::sort(ids.begin(), ids.end(), [](auto a, auto b) {
        return ReadsBefore(Model::AchievementsModel::achievementIdNames.NameOf(a),
                           Model::AchievementsModel::achievementIdNames.NameOf(b));
    });
    for (const auto id : ids) {
        const auto* record = player->achievements.GetPlayerAchievement(id);
        const std::string name(Model::AchievementsModel::achievementIdNames.NameOf(id));
        Gui::PushId(name);
        Gui::Label(name, 220);
        Gui::Label("stage " + std::to_string(record->stage), 80);
        Gui::Text("progress " + std::to_string(record->progress));
        Gui::PopId();
    }
}

}  // namespace View::Adm
