/*
 * Shows the player's tutorial progress with switches to change it, and starts lessons on demand.
 * Changes to the progress run as admin commands and are not written to the player directly from
 * the drawing code. The lesson lists are built once, when the start section is first drawn, from a
 * fixed set of special lessons and a table of hotel lessons. Each list entry becomes a button that
 * is enabled only while CanStart agrees, and a press starts the lesson, runs its follow-up if it
 * has one and closes the panel.
 */
#include "admin/tabs/AdmTutorialTab.h"

#include <fmt/format.h>

#include "admin/gui/GUITools.h"
#include "common/App.h"
#include "common/LessonStartContext.h"
#include "common/TutorialModule.h"
#include "data/player/Player.h"
#include "data/tables/Hotels.h"
#include "foundation/core/EnumNames.h"
#include "foundation/events/EventsTutorial.h"
#include "platform/gui/Gui.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "progress/commands/adm/AdmSetTutorialDataCommand.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "tutorial/LessonsMeta.h"

namespace View::Adm {
namespace {

using Core::AppModule::Tutorial::LessonId;
using Core::AppModule::Tutorial::LessonStartTriggerEvent;
using Components::ImmediateGUI::GUISection;
using Platform::Gui;
using Model::Players::SubStates::PlayerTutorial;

constexpr LessonId lastLesson305 = LessonId(305);

void OpenStartLevelPopup() {
    Model::GameEvents::Events::TutorialActionEvent::Fire(Core::AppModule::Tutorial::TutorialActionId::openStartLevelPopup);
}

void LevelWinPopupClosed() {
    Model::GameEvents::Events::TutorialTriggerEvent::Fire(Core::AppModule::Tutorial::TutorialTriggerId::levelWinPopupClosed);
}

// A hotel's lesson row: the lesson, its level ("-": 0), what runs after its start and
// the start event it is handed.
struct HotelLesson {
    int hotelId;
    int lessonId;
    int levelNum;
    void (*post)() = nullptr;
    LessonStartTriggerEvent event = LessonStartTriggerEvent::none;
};

// The order of rows is the order of buttons. The level number goes only into the title and does
// not choose a level to load. Lesson 70 appears twice, for levels 8 and 9, because each row hands
// it a different start event; the level in the title also keeps the two buttons' ids apart.
const std::vector<HotelLesson>& HotelLessons() {
    using E = LessonStartTriggerEvent;
    static const std::vector<HotelLesson> rows{
        {1, 10, 1}, {1, 20, 0}, {1, 30, 2}, {1, 40, 3}, {1, 50, 6}, {1, 65, 7, OpenStartLevelPopup},
        {1, 70, 8, LevelWinPopupClosed, E::levelWin}, {1, 70, 9, nullptr, E::metaOpened}, {1, 80, 9},
        {1, 90, 0, LevelWinPopupClosed}, {1, 100, 10}, {1, 105, 11}, {1, 110, 13, OpenStartLevelPopup},
        {1, 120, 16, OpenStartLevelPopup}, {1, 130, 21}, {1, 140, 24}, {1, 150, 27, OpenStartLevelPopup},
        {1, 170, 28, OpenStartLevelPopup}, {1, 180, 38}, {1, 190, 39},
        {2, 210, 1}, {2, 220, 2}, {2, 230, 4}, {2, 250, 6, OpenStartLevelPopup}, {2, 260, 8}, {2, 280, 14}, {2, 290, 21},
        {3, 310, 1}, {3, 320, 3}, {3, 330, 4}, {3, 340, 7}, {3, 350, 13}, {3, 360, 15}, {3, 370, 20}, {3, 380, 23},
        {4, 410, 1}, {4, 420, 3}, {4, 430, 5}, {4, 440, 7}, {4, 450, 9}, {4, 460, 13}, {4, 470, 16}, {4, 480, 21},
        {4, 510, 81},
        {5, 520, 1}, {5, 530, 3}, {5, 540, 4}, {5, 550, 7}, {5, 560, 9}, {5, 570, 13}, {5, 580, 20},
        {6, 610, 1}, {6, 620, 2}, {6, 630, 3}, {6, 640, 4}, {6, 650, 6}, {6, 660, 12}, {6, 670, 17},
        {7, 710, 1}, {7, 720, 3}, {7, 730, 4}, {7, 740, 6}, {7, 750, 9}, {7, 760, 12},
        {8, 810, 1}, {8, 820, 2}, {8, 830, 3}, {8, 840, 4}, {8, 850, 6}, {8, 860, 8}, {8, 870, 12}, {8, 880, 14},
    };
    return rows;
}

}  // namespace

AdmTutorialTab::AdmTutorialTab(Core::App& app, std::function<void()> hideAdm,
                               AdmPopup::HideMainScreenWhile hideMainScreenWhile)
    : app(app), hideAdm(std::move(hideAdm)), hideMainScreenWhile(std::move(hideMainScreenWhile)) {}

// Makes a button label from the enum's name. If the name is "tutorialLesson_TestSkins", the result
// is "Lesson TestSkins", and a level of 8 would add " (level 8)". The search is case-sensitive, so
// a capitalised "Tutorial" inside a name stays.
std::string AdmTutorialTab::Title(LessonId lessonId, std::optional<int> levelNum) {
    std::string title = Core::Utils::EnumToString(lessonId);
    // The search resumes where the last piece was cut out, so repeated occurrences go too; 8 is
    // the length of "tutorial".
    for (size_t at = title.find("tutorial"); at != std::string::npos; at = title.find("tutorial", at)) title.erase(at, 8);
    for (char& c : title)
        if (c == '_') c = ' ';
    if (levelNum) title += fmt::format(" (level {0})", *levelNum);
    return title;
}

void AdmTutorialTab::SetTutorialData(std::optional<LessonId> lesson, std::optional<bool> secondChance) {
    Core::Commands::Adm::AdmSetTutorialDataCommand command(lesson, secondChance);
    app.commands->CheckAndExecute(command);
}

void AdmTutorialTab::OnGuiTab() {
    // The sections below read the player without checking again and rely on this return.
    if (!app.player()) return;
    if (Gui::Button("Set last lesson = 305", 200)) SetTutorialData(lastLesson305, std::nullopt);
    if (GUISection::Title("Tutorial Progress", 200, showTutorialProgress)) GuiPlayerTutorial();
    if (GUISection::Title("Start Tutorial", 200, showStartTutorial)) GuiStartTutorial();
}

// The text is both label and id, so it has to be unique among the rows drawn together. The field
// object must belong to one row, and the value is passed in afresh on each pass.
void AdmTutorialTab::ToggleRow(BoolField& field, const std::string& text, bool value,
                               const std::function<void(bool)>& apply) {
    Gui::PushId(text);
    field.RenderField(value, text, apply);
    Gui::PopId();
}

void AdmTutorialTab::GuiPlayerTutorial() {
    PlayerTutorial& tutorial = app.player()->tutorial;
    Gui::Label(fmt::format("Last Competed Tutorial = {0}",
                           Core::Utils::EnumToString(static_cast<LessonId>(tutorial.lastCompletedLessonId))));
    Gui::Space(10);
    // Hands over only the last lesson and the second chance flag; the other flags listed below are
    // not part of this command.
    if (Gui::Button("Reset", 100)) SetTutorialData(LessonId::none, false);
    Gui::Space(10);
    auto* module = app.tutorialModule.get();
    if (module) {
        ToggleRow(autoStartEnabledField, "Auto Start Enabled", module->autoStartEnabled(), [this, module](bool on) {
            // The switch belongs to the tutorial module, not the player record, so the action
            // ignores the player it is given. It still goes through a command like the other rows.
            Core::Commands::Adm::AdmAnyActionCommand command(
                [module, on](Model::Players::Player&) { module->setAutoStartEnabled(on); });
            app.commands->CheckAndExecute(command);
        });
    }
    ToggleRow(secondChanceTutorialCompleteField, "Second Chance Tutorial Complete", tutorial.secondChanceTutorialComplete,
              [this](bool on) {
                  Core::Commands::Adm::AdmSetTutorialDataCommand command(std::nullopt, on);
                  app.commands->ExecuteOrFail(command);
              });
    // One pointer to a member serves for both reading and writing, so a new flag needs just a
    // field and a line below. The write goes to the player handed in by the command, not to the
    // one read for display. The pointer is captured by value because the parameter is gone once
    // flagRow returns.
    const auto flagRow = [this](BoolField& field, const std::string& text, bool PlayerTutorial::*flag) {
        ToggleRow(field, text, app.player()->tutorial.*flag, [this, flag](bool on) {
            Core::Commands::Adm::AdmAnyActionCommand command(
                [flag, on](Model::Players::Player& player) { player.tutorial.*flag = on; });
            app.commands->ExecuteOrFail(command);
        });
    };
    flagRow(achievementBookCompleteField, "Achievement Book Complete", &PlayerTutorial::achievementBookComplete);
    flagRow(marathonStartCompleteField, "MarathonStart Complete", &PlayerTutorial::marathonStartComplete);
    flagRow(marathonQualifiedCompleteField, "MarathonQualified Complete", &PlayerTutorial::marathonQualifiedComplete);
    flagRow(wardrobeFirstAvatarField, "WardrobeFirstAvatar Complete", &PlayerTutorial::wardrobeAvatars);
    flagRow(wardrobeFirstSuitField, "WardrobeFirstSuit Complete", &PlayerTutorial::wardrobeFirstSuit);
    flagRow(seasonPassTutorialCompleteField, "Season Pass Tutorial Complete", &PlayerTutorial::seasonPassStart);
}

void AdmTutorialTab::SetupTutorialsInfo() {
    // Makes one empty list per hotel, with hotel 1 at index 0. This must come before the lessons
    // are added, since AddLesson checks hotel ids against this size. The special list is not
    // cleared here, so a second call would list those lessons twice.
    lessonsInfo.assign(static_cast<size_t>(Model::GameData::Hotels::maxHotelId()), {});
    for (const LessonId id :
         {LessonId::tutorialLesson_TestWithSync, LessonId::tutorialLesson_TestWithoutSync, LessonId::tutorialLesson_TestItems,
          LessonId::tutorialLesson_TestSkins, LessonId::tutorialLesson_MarathonStartLikes,
          LessonId::tutorialLesson_MarathonStartSmiles, LessonId::tutorialLesson_MarathonQualified,
          LessonId::tutorialLesson_SeasonPassStartCabaret, LessonId::tutorialLesson_SeasonPassStartHalloween,
          LessonId::tutorialLesson_WardrobeFirstSuit, LessonId::tutorialLesson_Demo, LessonId::tutorialLesson_TalksDemo,
          LessonId::tutorialLesson_TestTutorialHighlight}) {
        AddSpecialLesson(id);
    }
    // A level of 0 in the table becomes no level at all, so the title of {1, 20, 0} ends without a
    // level.
    for (const HotelLesson& row : HotelLessons()) {
        AddLesson(static_cast<LessonId>(row.lessonId), row.hotelId,
                  row.levelNum > 0 ? std::optional<int>(row.levelNum) : std::nullopt, row.post, row.event);
    }
}

void AdmTutorialTab::AddSpecialLesson(LessonId lessonId) {
    specialLessonsInfo.push_back({lessonId, Title(lessonId, std::nullopt), nullptr, LessonStartTriggerEvent::none});
}

// A lesson without a hotel is added to every hotel's list. With one, hotel 8 goes to index 7, and
// an id beyond the known hotels is dropped silently.
void AdmTutorialTab::AddLesson(LessonId lessonId, std::optional<int> hotelId, std::optional<int> levelNum,
                               std::function<void()> postLessonStart, LessonStartTriggerEvent startEvent) {
    const LessonInfo info{lessonId, Title(lessonId, levelNum), std::move(postLessonStart), startEvent};
    if (!hotelId) {
        for (auto& list : lessonsInfo) list.push_back(info);
        return;
    }
    if (*hotelId >= 1 && static_cast<size_t>(*hotelId) <= lessonsInfo.size()) lessonsInfo[*hotelId - 1].push_back(info);
}

// Asked for each button on each pass, so a button follows the present state of the module and the
// lesson data. It also keeps StartLesson from being reached without a tutorial module.
bool AdmTutorialTab::CanStart(LessonId lessonId) const {
    // Lessons whose script the game does not carry yet show greyed out.
    auto lessons = app.resolver ? app.Resolve<Core::AppModule::Tutorial::LessonsMeta>() : nullptr;
    return app.tutorialModule && lessons && lessons->CanCreate(lessonId);
}

// Needs the tutorial module to exist and does not check it; both callers pass CanStart as the
// enabled flag of the button that leads here.
void AdmTutorialTab::StartLesson(const LessonInfo& info) {
    app.tutorialModule->StartLesson(
        info.lessonId, std::make_shared<const Core::AppModule::Tutorial::LessonStartContext>(info.startTriggerEvent,
                                                                                              std::nullopt, true));
}

void AdmTutorialTab::GuiStartTutorial() {
    Gui::Label("--- Tutorials ---");
    // An empty list means the tables were not built yet, which ties the building to the first time
    // the section is open.
    if (lessonsInfo.empty()) SetupTutorialsInfo();
    Gui::PushId("special");
    for (const LessonInfo& info : specialLessonsInfo) ShowSpecialTutorialPane(info);
    Gui::PopId();
    const int hotelId = app.shortcuts->hotelId();
    // A hotel outside the lists still shows the special lessons, but no hotel lessons.
    if (hotelId < 1 || static_cast<size_t>(hotelId) > lessonsInfo.size()) return;
    Gui::Label(fmt::format("--- Hotel {0} ---", hotelId));
    for (const LessonInfo& info : lessonsInfo[hotelId - 1]) ShowTutorialPane(info);
}

void AdmTutorialTab::ShowSpecialTutorialPane(const LessonInfo& info) {
    if (!Gui::Button(info.title, 250, CanStart(info.lessonId))) return;
    StartLesson(info);
    hideAdm();
}

void AdmTutorialTab::ShowTutorialPane(const LessonInfo& info) {
    Gui::PushId(info.title);
    if (Gui::Button(info.title, 300, CanStart(info.lessonId))) {
        StartLesson(info);
        // The follow-up comes after the start: row {1, 65, 7} first starts lesson 65 and then
        // fires the action that opens the start level popup. Many rows have none, hence the check.
        if (info.postLessonStart) info.postLessonStart();
        // Closes the row's scope before the early return, matching the pop at the end of the
        // normal path.
        Gui::PopId();
        hideAdm();
        return;
    }
    Gui::SameLine();
    // The player stores the lesson as a plain number, so the id is cast to compare. The lesson
    // already stored has its button greyed out; both rows of lesson 70 grey out together because
    // they share the id.
    const bool notLast = static_cast<int32_t>(info.lessonId) != app.player()->tutorial.lastCompletedLessonId;
    if (Gui::Button("Set as last completed", 150, notLast)) {
        Core::Commands::Adm::AdmSetTutorialDataCommand command(info.lessonId, std::nullopt);
        // Setting the mark leaves the panel open, so a lesson can be started right afterwards.
        app.commands->ExecuteOrFail(command);
    }
    Gui::PopId();
}

}  // namespace View::Adm
