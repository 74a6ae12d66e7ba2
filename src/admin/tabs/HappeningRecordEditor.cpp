/*
 * Draws the editor of one event record and turns clicks and entries into commands. The record
 * arrives const and is never written directly: a change is wrapped in a function, put into a
 * command with the record's id, and run by the commands module on the record the command supplies.
 * The season pass part adds a second wrapper that narrows the change to the pass state. Changes to
 * the golden ticket or the safe also ask the season pass controller to update, after the command
 * has run.
 */
#include "admin/tabs/HappeningRecordEditor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/HappeningModule.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "platform/gui/Gui.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmActionCommands.h"
#include "progress/commands/adm/AdmRemoveHappeningCommand.h"

namespace View::Adm {
namespace {

using Core::Commands::Adm::AdmPlayerHappeningCommand;
using Model::Players::SubStates::PlayerHappening;
using Model::Players::SubStates::PlayerHappeningSeasonPassState;
using Model::Players::SubStates::StartScreenType;
using Platform::Gui;

}  // namespace

// The sum is made in 64 bits, so a step cannot overflow before the clamp: 5 tokens with step -10
// give 0, and INT32_MAX with step 10 stays INT32_MAX.
int32_t HappeningRecordEditor::StepTokens(int32_t tokens, int32_t step) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{tokens} + step, 0, INT32_MAX));
}

// A negative maxLevel counts as 0, because std::clamp requires its lower bound not to exceed the
// upper one.
int32_t HappeningRecordEditor::ClampLevel(int64_t level, int32_t maxLevel) {
    return static_cast<int32_t>(std::clamp<int64_t>(level, 0, std::max(0, maxLevel)));
}

// The offset is added to the instant first, and the shifted time is then split as if it were UTC.
// Instant 0 with offset -90 becomes -5,400,000 ms and prints as 1969-12-31T22:30:00-01:30.
std::string HappeningRecordEditor::IsoDate(int64_t unixMillis, int32_t offsetMinutes) {
    using namespace std::chrono;
    // floor rounds toward the past, so instants before 1970 land in the right second and day; a
    // plain cast would round them toward zero.
    const sys_seconds wall{floor<seconds>(milliseconds(unixMillis + int64_t{offsetMinutes} * 60'000))};
    const auto day = floor<days>(wall);
    const year_month_day date{day};
    const hh_mm_ss time{wall - day};
    // The sign is printed separately, so hours and minutes come from the absolute offset: -90
    // gives '-', 01 and 30.
    const int offset = std::abs(offsetMinutes);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()), offsetMinutes < 0 ? '-' : '+',
                  offset / 60, offset % 60);
    return text;
}

void HappeningRecordEditor::SetEditState(int32_t recordId) {
    editState = recordId;
    editStateFinished.dirty.reset();
}

bool HappeningRecordEditor::OnGui(const PlayerHappening& record, const Model::Happenings::HappeningMeta& meta) {
    // The id is copied out so that the commands name the record by id and hold no reference to it.
    const int32_t id = record.id;
    const auto run = [this, id](AdmPlayerHappeningCommand::Action action) {
        AdmPlayerHappeningCommand command(id, std::move(action));
        app.commands->ExecuteOrFail(command);
    };
    Gui::PushId("edit");
    Gui::Label("activated:", 100);
    Gui::Label(IsoDate(record.activated.unixMillis, record.activated.offsetMinutes), 200);
    if (Gui::Button("Deactivate (remove)", 150)) {
        Core::Commands::Adm::AdmRemoveHappeningCommand command(id);
        app.commands->ExecuteOrFail(command);
        editState.reset();
        Gui::PopId();
        // The record is not read again after its removal, and the caller learns from false that it
        // must not use it either. The id pushed above is popped first.
        return false;
    }
    editStateFinished.RenderField(record.finished, "finished",
                                  [&run](bool v) { run([v](PlayerHappening& ph) { ph.finished = v; }); });
    editStateForcePassed.RenderField(record.forcePassed, "forcePassed",
                                     [&run](bool v) { run([v](PlayerHappening& ph) { ph.forcePassed = v; }); });
    Gui::Label("lastPopupShownDate: " +
                   (record.lastPopupShownDate ? std::to_string(*record.lastPopupShownDate) : std::string()),
               300);
    if (Gui::Button("Reset", 100)) run([](PlayerHappening& ph) { ph.lastPopupShownDate.reset(); });
    // A record with no state shows as 0, which matches how an entered 0 is stored.
    editLastPopupState.RenderField(record.lastPopupState.value_or(0), [&run](int v) {
        // 0 stands for no state: it clears the value rather than storing 0.
        run([v](PlayerHappening& ph) {
            if (v == 0) ph.lastPopupState.reset();
            else ph.lastPopupState = v;
        });
    }, 100);
    // Both checks are needed: the type says the event is a season pass, and the pass data supplies
    // the level limit used below.
    if (meta.tpe == Model::Happenings::HappeningType::seasonPass && meta.seasonPass) GuiSeasonPassFields(record);
    if (Gui::Button("close", 100)) editState.reset();
    Gui::PopId();
    return true;
}

void HappeningRecordEditor::GuiSeasonPassFields(const PlayerHappening& record) {
    const int32_t id = record.id;
    // Looked up again through the module, since the result is captured by value in the token
    // command below and passed on to TryLevelUp.
    const auto meta = app.happeningModule->GetHappeningMeta(id);
    if (!meta || !meta->seasonPass) return;
    const int32_t maxLevel = meta->seasonPass->MaxLevel();
    Core::App& a = app;
    // Runs the change of the pass state as one command on the record.
    const auto run = [&a, id](std::function<void(PlayerHappeningSeasonPassState&)> change) {
        AdmPlayerHappeningCommand command(id, [change = std::move(change)](PlayerHappening& ph) { change(ph.seasonPass); });
        a.commands->ExecuteOrFail(command);
    };
    // The routines or the controller may be absent; the stored change then stands without a
    // controller update.
    const auto updateState = [&a] {
        if (!a.appRoutines) return;
        if (auto* ctl = a.appRoutines->seasonPassCtl()) ctl->UpdateState();
    };
    // Tokens are stored before TryLevelUp runs, within the same command, so the level is worked
    // out from the new amount. Steps down pass false: 5 tokens with -10 become 0 and the level
    // stays as it was.
    const auto tokensTo = [&a, &run, meta](int64_t tokens, bool levelUp) {
        run([&a, meta, tokens, levelUp](PlayerHappeningSeasonPassState& state) {
            state.values.tokens = static_cast<int32_t>(std::clamp<int64_t>(tokens, 0, INT32_MAX));
            if (levelUp) state.TryLevelUp(a, *meta);
        });
    };
    // Sets the level alone and leaves the tokens untouched. With a maxLevel of 30, level 28 and
    // step 10 give 30.
    const auto levelTo = [&run, maxLevel](int64_t level) {
        run([level, maxLevel](PlayerHappeningSeasonPassState& state) { state.values.level = ClampLevel(level, maxLevel); });
    };
    const auto& state = record.seasonPass;
    Gui::PushId("SeasonPass");
    Gui::Text("[SeasonPass]");
    if (Gui::Button("Reset progress and Golden Ticket", 250)) {
        // Tokens, level, both collected lists, ticket and safe are reset in one command, so no
        // half-reset pass lies between two commands.
        run([&a](PlayerHappeningSeasonPassState& s) {
            s.values.tokens = 0;
            s.values.level = 0;
            s.values.collectedLevels = {};
            s.values.collectedLevels2 = {};
            s.SetGoldenTicket(a, false);
            s.values.goldenSafeCollected = false;
        });
        updateState();
    }
    tokensField.RenderField(state.tokens(), [&tokensTo](int v) { tokensTo(v, true); }, 50);
    // The token and level rows have identical button labels, so each row gets its own id scope.
    Gui::PushId("tokens");
    for (const int step : {-10, -1, 1, 10}) {
        Gui::SameLine();
        // std::to_string writes a minus but no plus, so the plus is added by hand.
        if (Gui::Button(step > 0 ? "+" + std::to_string(step) : std::to_string(step), 35))
            tokensTo(StepTokens(state.tokens(), step), step > 0);
    }
    Gui::PopId();
    levelField.RenderField(state.level(), [&levelTo](int v) { levelTo(v); }, 50);
    Gui::PushId("level");
    for (const int step : {-10, -1, 1, 10}) {
        Gui::SameLine();
        // Widened before the addition, so the sum cannot overflow on its way to ClampLevel.
        if (Gui::Button(step > 0 ? "+" + std::to_string(step) : std::to_string(step), 35))
            levelTo(int64_t{state.level()} + step);
    }
    Gui::PopId();
    // Read once, so the label, the button text and the command agree: a click sets the opposite of
    // what was drawn.
    const bool hasTicket = state.hasGoldenTicket();
    Gui::Label(std::string("Has golden ticket: ") + (hasTicket ? "True" : "False"), 150);
    if (Gui::Button(hasTicket ? "Remove Golden Ticket" : "Apply Golden Ticket", 150)) {
        run([&a, hasTicket](PlayerHappeningSeasonPassState& s) { s.SetGoldenTicket(a, !hasTicket); });
        updateState();
    }
    // A missing value counts as not collected, and the button is then not drawn.
    if (state.values.goldenSafeCollected.value_or(false) && Gui::Button("Reset goldenSafeCollected", 250)) {
        run([](PlayerHappeningSeasonPassState& s) { s.values.goldenSafeCollected = false; });
        updateState();
    }
    // Shown at offset 0, so in UTC; a screen with no stored date gives an empty text.
    const auto shown = [](std::optional<int64_t> at) { return at ? IsoDate(*at, 0) : std::string(); };
    Gui::Text("Last startScreen shown date: " + shown(state.GetLastStartScreenShownDate(StartScreenType::start)));
    Gui::Text("Last startScreen over shown date: " + shown(state.GetLastStartScreenShownDate(StartScreenType::over)));
    Gui::PopId();
}

}  // namespace View::Adm
