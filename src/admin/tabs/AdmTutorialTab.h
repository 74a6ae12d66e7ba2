#pragma once
// The admin panel's "Tutorial" tab: the player's tutorial progress and its one-off
// flags, the device switch for lessons that start by themselves, and buttons that
// start any lesson at once with its admin set-up: the developer and live-feature
// lessons, and the lessons of the current hotel with the level each belongs to.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "admin/AdmPopup.h"
#include "admin/AdmTab.h"
#include "admin/gui/Fields.h"
#include "common/TutorialIds.h"

namespace Core {
class App;
}

namespace View::Adm {

class AdmTutorialTab final : public AdmTab {
public:
    struct LessonInfo {
        Core::AppModule::Tutorial::LessonId lessonId;
        std::string title;
        std::function<void()> postLessonStart;  // may be empty
        Core::AppModule::Tutorial::LessonStartTriggerEvent startTriggerEvent;
    };

    AdmTutorialTab(Core::App& app, std::function<void()> hideAdm, AdmPopup::HideMainScreenWhile hideMainScreenWhile);

    std::string GetName() const override { return "Tutorial"; }
    void OnGuiTab() override;

    // The lesson's button caption: its member name without "tutorial", blanks for "_",
    // and the level when one is given.
    static std::string Title(Core::AppModule::Tutorial::LessonId lessonId, std::optional<int> levelNum);
    void SetupTutorialsInfo();
    const std::vector<LessonInfo>& specialLessons() const { return specialLessonsInfo; }
    const std::vector<std::vector<LessonInfo>>& hotelLessons() const { return lessonsInfo; }

private:
    using BoolField = Components::ImmediateGUI::BoolField;

    void GuiPlayerTutorial();
    void GuiStartTutorial();
    void AddSpecialLesson(Core::AppModule::Tutorial::LessonId lessonId);
    void AddLesson(Core::AppModule::Tutorial::LessonId lessonId, std::optional<int> hotelId, std::optional<int> levelNum,
                   std::function<void()> postLessonStart, Core::AppModule::Tutorial::LessonStartTriggerEvent startEvent);
    void ShowSpecialTutorialPane(const LessonInfo& info);
    void ShowTutorialPane(const LessonInfo& info);
    void StartLesson(const LessonInfo& info);
    bool CanStart(Core::AppModule::Tutorial::LessonId lessonId) const;
    void SetTutorialData(std::optional<Core::AppModule::Tutorial::LessonId> lesson, std::optional<bool> secondChance);
    void ToggleRow(BoolField& field, const std::string& text, bool value, const std::function<void(bool)>& apply);

    Core::App& app;
    std::function<void()> hideAdm;
    AdmPopup::HideMainScreenWhile hideMainScreenWhile;
    bool showTutorialProgress = true;
    BoolField autoStartEnabledField{std::nullopt, std::nullopt, false, true};
    BoolField secondChanceTutorialCompleteField{std::nullopt, std::nullopt, false, true};
    BoolField achievementBookCompleteField{std::nullopt, std::nullopt, false, true};
    BoolField marathonStartCompleteField{std::nullopt, std::nullopt, false, true};
    BoolField marathonQualifiedCompleteField{std::nullopt, std::nullopt, false, true};
    BoolField wardrobeFirstAvatarField{std::nullopt, std::nullopt, false, true};
    BoolField wardrobeFirstSuitField{std::nullopt, std::nullopt, false, true};
    BoolField seasonPassTutorialCompleteField{std::nullopt, std::nullopt, false, true};
    bool showStartTutorial = true;
    std::vector<std::vector<LessonInfo>> lessonsInfo;
    std::vector<LessonInfo> specialLessonsInfo;
};

}  // namespace View::Adm
