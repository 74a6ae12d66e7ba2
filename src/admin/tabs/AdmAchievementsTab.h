#pragma once
// The admin panel's "Achievements" tab: the achievements module's state, a search by
// id, every achievement's stage and progress with an editor of one, and the bulk
// resets.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "admin/AdmTab.h"
#include "admin/gui/Fields.h"
#include "common/AchievementId.h"

namespace Core {
class App;
}
namespace Model::Players::SubStates {
class PlayerAchievement;
}

namespace View::Adm {

class AdmAchievementsTab final : public AdmTab {
public:
    AdmAchievementsTab(Core::App& app, std::function<void()> hideAdm) : app(app), hideAdm(std::move(hideAdm)) {}

    std::string GetName() const override { return "Achievements"; }
    void OnGuiTab() override;

    // The list's text of a record: "$ " and the name once completed, else a star per
    // completed stage and a blank before the name, else the name.
    static std::string PreviewText(const Model::Players::SubStates::PlayerAchievement& record);

private:
    using AchievementId = Model::AchievementsModel::AchievementId;
    using Record = Model::Players::SubStates::PlayerAchievement;

    void GuiAchievementList();
    void AchievementEdit(const Record& record);
    void FillPreviews();
    void Update(const Record& record, int32_t progress, int32_t stage, bool resetAfterRestart, bool notified);
    // Both resets run as one command: the records are reset whole or not at all.
    void ResetAll(bool full);

    Core::App& app;
    std::function<void()> hideAdm;
    Components::ImmediateGUI::StringField achievementIdField{"Search by id:", 80};
    Components::ImmediateGUI::IntField progressField{"Progress = ", 70};
    Components::ImmediateGUI::IntField stageField{"Stage = ", 60};
    Components::ImmediateGUI::BoolField resetAfterRestartField{"Is reset after restart = ", 150, false, true};
    Components::ImmediateGUI::BoolField completedField{"Is completed = ", 90, false, true};
    Components::ImmediateGUI::BoolField notifiedField{"Is notified = ", 90, false, true};
    std::vector<std::pair<std::string, AchievementId>> achievementsPreview;

    // The selection is kept for the run, across openings of the panel.
    static inline std::string selectedAchievementIdStr;
    static inline std::optional<AchievementId> selectedAchievementId;
    static inline std::optional<AchievementId> selectedPlayerAchievement;
};

}  // namespace View::Adm
