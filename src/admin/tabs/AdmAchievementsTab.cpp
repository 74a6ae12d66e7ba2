/*
 * Prints the achievements module's flags, resolves the search text to a record and edits it, then
 * draws the list with its own row editor. The list's titles and order come from a cache that is
 * filled when found empty; the buttons above the list empty it, while an edit of one record leaves
 * the cached titles as they were. Search and row selection displace each other, because both open
 * the same editor with the same field members. Changes to records run as commands, apart from the
 * module's own refresh.
 */
#include "admin/tabs/AdmAchievementsTab.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/ServerTime.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/GameEvents.h"
#include "foundation/texts/TimeFormatUtils.h"
#include "platform/gui/Gui.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmAchievementSkipMinutesToReset.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "progress/commands/adm/AdmUpdateAchievement.h"
#include "progress/commands/main/AchievementCommands.h"
#include "services/achievements/AchievementsModule.h"

namespace View::Adm {
namespace {

using Model::AchievementsModel::achievementIdNames;
using Platform::Gui;

// Texts in the order a reader expects: letters without regard to case.
bool ReadsBefore(std::string_view a, std::string_view b) {
    // The bytes go through unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for text outside ASCII. Without the folding "Beta" would come before
    // "alpha", since 'B' is 66 and 'a' is 97.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

// A skip button of the editor: only minutes reaches the command, so it has to agree with the title
// by hand.
struct Skip {
    const char* title;
    int width;
    int minutes;
};
constexpr Skip skips[] = {{"Skip 1 min", 80, 1},   {"Skip 5 min", 80, 5},    {"Skip 10 min", 80, 10},
                          {"Skip 30 min", 90, 30}, {"Skip 1 hour", 80, 60}, {"Skip 2 hours", 90, 120}};

}  // namespace

std::string AdmAchievementsTab::PreviewText(const Record& record) {
    const std::string name(achievementIdNames.NameOf(record.id));
    if (record.isCompleted()) return "$ " + name;
    if (!record.isAnyStageCompleted()) return name;
    // Stages count from the definition's first stage: with a first stage of 1 and a current stage
    // of 3 the text is "** " and the name. A negative difference is raised to 0 before the cast,
    // since as a size_t it would ask for an enormous string.
    const int stars = record.stage - record.achievementMeta->FirstStage();
    return std::string(size_t(std::max(0, stars)), '*') + " " + name;
}

void AdmAchievementsTab::OnGuiTab() {
    auto* player = app.player();
    // GuiAchievementList and FillPreviews use app.player() without a check of their own and rely
    // on this return.
    if (!player) return;
    if (auto* module = app.achievementModule.get()) {
        Gui::Text("isAchievementBookBtnAvailable = " + TrueFalse(module->isAchievementBookBtnAvailable()));
        Gui::Text("isUnlockedByLevel = " + TrueFalse(module->isUnlockedByLevel()));
        Gui::Text("isAnyRewardAvailable = " + TrueFalse(module->isAnyRewardAvailable()));
        Gui::Text("isAnyAchievementCollected = " + TrueFalse(module->isAnyAchievementCollected()));
    }
    // The text is parsed when it is edited, as a name or a number; if it is neither, the id
    // becomes empty and the "Nothing found!" label appears. The lambda captures nothing because
    // the selection is static.
    achievementIdField.RenderField(selectedAchievementIdStr, [](std::string text) {
        selectedAchievementIdStr = text;
        selectedAchievementId = Core::Utils::TryParseNameOrNumber<AchievementId>(text);
    }, 150);
    const Record* searched =
        selectedAchievementId ? player->achievements.GetPlayerAchievement(*selectedAchievementId) : nullptr;
    if (searched) {
        // A found record closes the row editor, as both would draw the same field members in one
        // pass.
        selectedPlayerAchievement.reset();
        Gui::PushId("Searched");
        AchievementEdit(*searched);
        Gui::PopId();
    } else if (!selectedAchievementIdStr.empty()) {
        Gui::Label("Nothing found!");
    }
    GuiAchievementList();
}

void AdmAchievementsTab::GuiAchievementList() {
    // The cache is emptied only at the end of the method: the resets take their ids from it and
    // the loop below walks through it. The next pass then builds it again from the changed
    // records.
    bool changed = false;
    if (Gui::Button("Update Info", 150)) changed = true;
    Gui::SameLine();
    if (Gui::Button("Refresh state", 150)) {
        if (app.achievementModule) app.achievementModule->AdmRefresh();
        changed = true;
    }
    Gui::SameLine();
    if (Gui::Button("Reset full", 150)) {
        ResetAll(true);
        changed = true;
    }
    Gui::SameLine();
    if (Gui::Button("Reset stages", 150)) {
        ResetAll(false);
        changed = true;
    }
    Gui::Space(10);
    // An empty cache is the sign to rebuild, so the first pass and the pass after a button both
    // come here.
    if (achievementsPreview.empty()) FillPreviews();
    auto& records = app.player()->achievements;
    for (const auto& [text, id] : achievementsPreview) {
        const Record* record = records.GetPlayerAchievement(id);
        // The cache holds ids, not records, so a record that has gone since the titles were built
        // is passed over. The stage and progress beside the title are read anew in each pass.
        if (!record) continue;
        const std::string name(achievementIdNames.NameOf(id));
        Gui::PushId(name);
        Gui::Label(text, 150);
        Gui::Label("| " + std::to_string(record->stage) + " in " + std::to_string(record->achievementMeta->FirstStage()) +
                       "-" + std::to_string(record->achievementMeta->LastStage()) + " | " +
                       std::to_string(record->progress) + " from " + std::to_string(record->nextGoal()) +
                       " | c:" + TrueFalse(record->isCompleted()) + " | n:" + TrueFalse(record->notified),
                   300);
        if (Gui::Button("edit", 70)) {
            // The search has to be cleared too, or the next pass would find its record again and
            // drop the row chosen here.
            selectedAchievementId.reset();
            selectedAchievementIdStr.clear();
            selectedPlayerAchievement = id;
        }
        // Tested after the button, so the editor opens in the same pass as the click.
        if (selectedPlayerAchievement == id) AchievementEdit(*record);
        Gui::PopId();
    }
    if (changed) achievementsPreview.clear();
}

void AdmAchievementsTab::FillPreviews() {
    auto& records = app.player()->achievements;
    for (const auto id : records.GetAllPlayerAchievementIds())
        achievementsPreview.emplace_back(PreviewText(*records.GetPlayerAchievement(id)), id);
    // With names that begin with a letter, the prefixes set the order: "$ " (36) comes first, then
    // stars (42), then plain names. Among starred titles "* x" stands before "** a", because the
    // blank after the single star is lower than a second star. The stable sort keeps the records'
    // own order for titles that differ only in case.
    std::stable_sort(achievementsPreview.begin(), achievementsPreview.end(),
                     [](const auto& a, const auto& b) { return ReadsBefore(a.first, b.first); });
}

// The command carries all four values at once, so a caller that edits one must hand over the
// record's present values for the rest.
void AdmAchievementsTab::Update(const Record& record, int32_t progress, int32_t stage, bool resetAfterRestart,
                                bool notified) {
    Core::Commands::Adm::AdmUpdateAchievement command(record.id, progress, stage, resetAfterRestart,
                                                      notified);
    app.commands->ExecuteOrFail(command);
}

void AdmAchievementsTab::AchievementEdit(const Record& record) {
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    const auto id = record.id;
    // Each action takes the record's values as they are when the control is used.
    progressField.RenderField(record.GetProgress(now), [this, &record](int v) {
        Update(record, v, record.safeStage(), record.resetAfterRestart, record.notified);
    }, 100);
    stageField.RenderField(record.stage, [this, &record](int v) {
        Update(record, record.progress, v, record.resetAfterRestart, record.notified);
    }, 100);
    resetAfterRestartField.RenderField(record.resetAfterRestart, "", [this, &record](bool v) {
        Update(record, record.progress, record.stage, v, record.notified);
    });
    std::string left = "None";
    if (record.resetTimeEnd)
        left = Core::Utils::TimeFormatUtils::FormatTotalHourMinSec(
            std::chrono::seconds(std::max<int64_t>(0, *record.resetTimeEnd - now)));
    Gui::Label("Time until reset = " + left, 200);
    for (const Skip& skip : skips) {
        Gui::SameLine();
        if (Gui::Button(skip.title, float(skip.width))) {
            Core::Commands::Adm::AdmAchievementSkipMinutesToReset command(id, skip.minutes);
            app.commands->ExecuteOrFail(command);
        }
    }
    completedField.RenderField(record.isCompleted(), "", [this, &record](bool v) {
        // A value equal to the record's state sends no command, so the stage is not rewritten when
        // nothing changes.
        if (v == record.isCompleted()) return;
        const int32_t last = record.achievementMeta->LastStage();
        // Completed is written as a stage beyond the last one: with a last stage of 5, ticking
        // stores 6 and unticking stores 5. Unticking therefore returns to the last stage, not to
        // the stage held before the tick.
        Update(record, record.progress, v ? last + 1 : last, record.resetAfterRestart, record.notified);
    });
    notifiedField.RenderField(record.notified, "", [this, &record](bool v) {
        if (v == record.notified) return;
        // This flag has a command of its own, which leaves the record's progress and stage out of
        // the call.
        Core::Commands::Main::AchievementSetNotifiedCommand command(record.id, v);
        app.commands->ExecuteOrFail(command);
    });
    if (Gui::Button("Close", 90)) {
        // The editor may have been opened by the search or by a row, so both selections are
        // cleared whichever it was.
        selectedAchievementIdStr.clear();
        selectedAchievementId.reset();
        selectedPlayerAchievement.reset();
    }
}

// Works on the ids in the cached list, so it covers the records listed there and does nothing
// while the cache is empty. The ids are copied into the command, which then looks each record up
// in the player it is given.
void AdmAchievementsTab::ResetAll(bool full) {
    std::vector<AchievementId> ids;
    for (const auto& entry : achievementsPreview) ids.push_back(entry.second);
    Core::Commands::Adm::AdmAnyActionCommand command([ids, full](Model::Players::Player& p) {
        for (const auto id : ids) {
            auto* record = p.achievements.GetPlayerAchievement(id);
            if (!record) continue;
            if (full) record->AdmResetFull();
            else record->AdmResetStage();
            // Fired after the reset, so listeners receive the new stage and progress, once for
            // each record found.
            Model::GameEvents::GameEvents<Model::GameEvents::Events::AchievementChangedEvent>::Fire(
                Model::GameEvents::Events::AchievementChangedEvent(id, record->stage, record->progress));
        }
    });
    app.commands->ExecuteOrFail(command);
}

}  // namespace View::Adm
