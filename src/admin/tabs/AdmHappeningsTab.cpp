/*
 * Draws the live-event sections one after another, having checked once for the module and the
 * player; the section methods use both without asking again. Changes to the player's marathons,
 * items and event records are sent as commands, and the marathon commands find their record by id
 * or kind when they run. The source of the definitions and the made-up tables are instead set
 * directly on the module and the fake service. One marathon editor is open at a time, chosen by
 * editCmp, and its fields serve whichever marathon that is.
 */
#include "admin/tabs/AdmHappeningsTab.h"

#include <algorithm>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningMeta.h"
#include "common/ServiceSettings.h"
#include "events/EventsHappenings.h"
#include "events/HappeningModule.h"
#include "events/marathon/FakeMarathonService.h"
#include "foundation/events/GameEvents.h"
#include "platform/device/Links.h"
#include "events/cascade/CascadeCtl.h"
#include "events/goldkitty/GoldKittyCtl.h"
#include "foundation/core/ServerTime.h"
#include "platform/gui/Gui.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmActionCommands.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "progress/commands/adm/AdmRemoveHappeningCommand.h"
#include "progress/commands/adm/AdmSetMarathonScoreCommand.h"
#include "progress/commands/happenings/CascadeCommands.h"

namespace View::Adm {
namespace {

using Core::AppModule::Happenings::HappeningMetaMode;
using Model::Happenings::HappeningType;
using Model::Players::SubStates::PlayerMarathons;
using Platform::Gui;
using Core::AppModule::Happenings::Marathon::Service::FakeMarathonService;

// The group id a fake marathon gets: a fake group needs no server's.
constexpr const char* fakeGroupId = "00000000-0000-0000-0000-000000000000";

// A help address left empty in the settings makes the click do nothing.
void OpenHelp(const std::string& url) {
    if (!url.empty()) Platform::Device::OpenUrl(url);
}

}  // namespace

void AdmHappeningsTab::OnGuiTab() {
    auto* module = app.happeningModule.get();
    if (!module || !app.player()) {
        Gui::Text("No live-event module.");
        return;
    }
    GuiHappenings();
    fakes.OnGui(*module);
    GuiMarathons();
    GuiPiggy();
    GuiActiveCascadeFields();
}

void AdmHappeningsTab::GuiPiggy() {
    Gui::Space(10);
    auto* ctl = app.appRoutines ? app.appRoutines->goldKittyCtl() : nullptr;
    // Past this point the controller and its ah() are present; otherwise only the gap above is
    // drawn.
    if (!ctl || !ctl->ah()) return;
    Gui::PushId("Piggy");
    Gui::Text("Piggy Scores:");
    // The icon's animated score only: nothing is saved.
    piggyVisualScore.RenderField(ctl->visualScoreAmount(), [ctl](int v) { ctl->SetVisualScoreAmount(v); }, 50);
    piggyRealScore.RenderField(ctl->currentScoreAmount(), [this, ctl](int v) {
        // The item is read when the edit is made and copied into the command, so the command
        // itself does not need the controller. The typed number replaces the amount rather than
        // adding to it.
        const auto item = ctl->scoreItem();
        Core::Commands::Adm::AdmAnyActionCommand command(
            [item, v](Model::Players::Player& player) { player.items.SetAmount(item, v); });
        app.commands->CheckAndExecute(command);
    }, 50);
    Gui::PopId();
}

void AdmHappeningsTab::GuiHappenings() {
    auto& module = *app.happeningModule;
    Gui::Label("[Happenings]", 300);
    Gui::Label("help:", 35);
    // The pages' addresses are settings of the build; read at the click.
    if (Gui::Button("marathon", 80)) OpenHelp(Core::ServiceSettings::Current().marathonHelpUrl);
    Gui::SameLine();
    if (Gui::Button("seasonPass", 100)) OpenHelp(Core::ServiceSettings::Current().seasonPassHelpUrl);
    Gui::Label("Use happenings.json", 140);
    // The mode is cast to a toolbar position and back, so the order of the three buttons has to
    // follow the enum's values: the first button is 0, the last is 2.
    const int mode = int(module.GetHappeningMetaMode());
    const int chosen = Gui::Toolbar(mode, {"prod", "dev", "none"});
    if (chosen != mode) module.AdmSetHappeningMetaMode(HappeningMetaMode(chosen));
    Gui::Space(10);
    Gui::Label("id", 30);
    Gui::Label("type", 80);
    Gui::Label("name", 180);
    Gui::Label("act", 30);
    Gui::Label("fin", 30);
    // The sized labels before it keep the line, and this empty text ends the header row.
    Gui::Text("");
    const auto statuses = module.AdmGetStatuses();
    if (statuses.empty()) Gui::Text("No live events.");
    for (const auto& status : statuses) {
        const auto& meta = *status.meta;
        const auto record = app.player()->happenings.GetOrNull(meta.id);
        // Every row has the same "edit" and "del" buttons; the event's id around them keeps their
        // control ids apart.
        Gui::PushId(std::to_string(meta.id));
        Gui::Label(std::to_string(meta.id), 30);
        Gui::Label(std::string(Model::Happenings::happeningTypeNames.NameOf(meta.tpe)), 80);
        Gui::Label(meta.name, 180);
        if (record) {
            // Shown only: the record's presence and its finished flag.
            bool activated = true, finished = record->finished;
            // The checkbox takes a variable it can write to, so these locals receive a click and
            // are dropped with the pass.
            Gui::Checkbox("act", activated);
            Gui::SameLine();
            Gui::Checkbox("fin", finished);
            Gui::SameLine();
            if (Gui::Button("edit", 50)) recordEditor.SetEditState(meta.id);
            Gui::SameLine();
            if (Gui::Button("del", 40)) {
                Core::Commands::Adm::AdmRemoveHappeningCommand command(meta.id);
                app.commands->ExecuteOrFail(command);
            }
        } else {
            // Ends the row for an event the player has no record of, which would otherwise run
            // into the next one.
            Gui::Text("");
        }
        // The editor is drawn under its own row and needs a record, so an id still set in it draws
        // nothing once the record is gone.
        if (record && recordEditor.editState == meta.id) recordEditor.OnGui(*record, meta);
        Gui::PopId();
    }
}

// Draws two lists that do not overlap: the marathons the player has joined, with their editor,
// then the running ones not joined yet, with a button to join. Joined marathons come from the
// player's record, so one that is no longer running is still listed.
void AdmHappeningsTab::GuiMarathons() {
    auto& module = *app.happeningModule;
    auto& marathons = app.player()->marathons;
    Gui::Space(10);
    auto events = module.GetActiveHappenings(Core::Utils::ServerTime::GetTimeUnixSeconds(),
                                             [](const auto& meta) { return meta.tpe == HappeningType::marathon; });
    // The ids are copied out first, because an edit made inside the loop runs a command that may
    // change marathons.active while it is being walked. Each id is then looked up afresh.
    std::vector<int32_t> joined;
    for (const auto& cmp : marathons.active) joined.push_back(cmp.id);
    for (const int32_t id : joined) {
        // Leaves in events only what has not been joined: with 7 and 9 running and 7 joined, 9
        // remains for the second loop. It stands before the lookup, so it holds for each joined
        // id.
        std::erase_if(events, [id](const auto& ah) { return ah.meta && ah.meta->id == id; });
        const auto* cmp = marathons.GetActive(id);
        if (!cmp) continue;
        const auto meta = module.GetHappeningMeta(id);
        Gui::PushId("Marathon " + std::to_string(id));
        // The definition may be missing for a joined marathon; the row is then drawn without the
        // ", fake" and "active" marks.
        Gui::Label("[Marathon " + std::to_string(id) + "], " +
                       (cmp->groupId ? "groupId: " + *cmp->groupId : std::string("no group")) +
                       (meta && meta->fake ? ", fake" : ""),
                   250);
        if (editCmp == id) {
            if (Gui::Button("close", 70)) editCmp.reset();
        } else if (Gui::Button("edit marathon", 120)) {
            editCmp = id;
            // The fields are shared by all marathons, so a pending value left from the one edited
            // before must be dropped, or it would show up under this one.
            editCmpScore.dirty.reset();
            editCmpLeague.dirty.reset();
            editCmpKing.dirty.reset();
            editCmpPersonalGoalRewarded.dirty.reset();
            editCmpFakeGroupSize.dirty.reset();
            editCmpFakeGroupSlowInternet.dirty.reset();
        }
        const auto record = app.player()->happenings.GetOrNull(id);
        // "active" needs all three: a known definition, a record of the event, and that record not
        // finished.
        if (meta && record && !record->finished) {
            Gui::SameLine();
            Gui::Space(20);
            Gui::SameLine();
            Gui::Text("active");
        }
        if (editCmp == id) GuiMarathonEditor(id);
        Gui::PopId();
    }
    for (const auto& ah : events) {
        if (!ah.meta) continue;
        const int32_t id = ah.meta->id;
        Gui::PushId("Marathon " + std::to_string(id));
        Gui::Label("[Marathon " + std::to_string(id) + ": no active]", 200);
        if (Gui::Button("add active marathon", 150)) {
            // An entry is added only if there is none for the id. From the next pass the marathon
            // appears among the joined ones.
            Core::Commands::Adm::AdmFakeMarathonCommand command([id](PlayerMarathons& m) { m.GetOrAddActive(id); });
            app.commands->ExecuteOrFail(command);
        }
        Gui::PopId();
    }
}

void AdmHappeningsTab::GuiMarathonEditor(int32_t id) {
    const auto meta = app.happeningModule->GetHappeningMeta(id);
    auto* cmp = app.player()->marathons.GetActive(id);
    // The caller opens the editor by id alone, so the entry is looked up here again, and nothing
    // is drawn without it.
    if (!cmp) return;
    if (!meta || !meta->marathon) {
        Gui::Label("EventMeta " + std::to_string(id) + " not found");
        return;
    }
    // League and king belong to the kind, not to the single event: two marathons of the same kind
    // show and change the same stored values.
    const int32_t kind = meta->marathon->kind;
    const auto* stored = app.player()->marathons.GetPersistent(kind);
    // A kind without a stored record shows a new one, stored only when changed.
    const Model::Players::SubStates::PersistentMarathon persistent = stored ? *stored : Model::Players::SubStates::PersistentMarathon(kind);
    editCmpScore.RenderField(cmp->score, [this, id](int v) {
        Core::Commands::Adm::AdmSetMarathonScoreCommand command(id, v);
        app.commands->ExecuteOrFail(command);
    }, 70);
    // Wraps a change to the stored record in a command. The lookup with GetOrAddPersistent happens
    // inside it, so a missing record is created there and not by opening the editor; the local
    // copy above serves display only.
    const auto persistentChange = [this, kind](std::function<void(Model::Players::SubStates::PersistentMarathon&)> change) {
        Core::Commands::Adm::AdmFakeMarathonCommand command(
            [kind, change = std::move(change)](PlayerMarathons& m) { change(m.GetOrAddPersistent(kind)); });
        app.commands->ExecuteOrFail(command);
    };
    // A league below 1 is shown as 1, but the stored number stays as it is until the field is
    // edited.
    editCmpLeague.RenderField(std::max(1, persistent.leagueNum), [&persistentChange](int v) {
        persistentChange([v](auto& p) { p.leagueNum = v; });
    }, 70);
    editCmpKing.RenderField(persistent.isKing, "king",
                            [&persistentChange](bool v) { persistentChange([v](auto& p) { p.isKing = v; }); });
    editCmpPersonalGoalRewarded.RenderField(cmp->personalGoalRewarded, [this, id](int v) {
        Core::Commands::Adm::AdmAnyActionCommand command([id, v](Model::Players::Player& p) {
            // The entry is sought again in the player handed to the command; if it is gone,
            // nothing changes.
            if (auto* active = p.marathons.GetActive(id)) active->personalGoalRewarded = v;
        });
        app.commands->ExecuteOrFail(command);
    }, 70);
    if (meta->fake) GuiFakeGroup(meta, id);
    Gui::Space(10);
}

// Expects an active entry for the id, which GuiMarathonEditor has found before calling. The
// toolbar switches the group on and off, and the table's controls follow only for an entry that
// has one.
void AdmHappeningsTab::GuiFakeGroup(const std::shared_ptr<const Model::Happenings::HappeningMeta>& meta, int32_t id) {
    const auto* cmp = app.player()->marathons.GetActive(id);
    // Taken before the toolbar, so after a click the rest of this pass still follows the old state
    // and the new one shows in the next pass.
    const bool hadGroup = cmp->groupId.has_value();
    Gui::PushId("group");
    const int chosen = Gui::Toolbar(hadGroup ? 1 : 0, {"no group", "has group"});
    if (chosen != (hadGroup ? 1 : 0)) {
        const bool withGroup = chosen == 1;
        Core::Commands::Adm::AdmFakeMarathonCommand command([id, withGroup](PlayerMarathons& m) {
            for (auto& active : m.active) {
                if (active.id != id) continue;
                if (withGroup) active.groupId = fakeGroupId;
                else active.groupId.reset();
            }
            // Fired inside the command after the ids are written, so listeners find the group
            // already set or removed.
            Model::GameEvents::GameEvents<Model::GameEvents::Events::MarathonGroupSetEvent>::Fire(
                Model::GameEvents::Events::MarathonGroupSetEvent());
        });
        app.commands->ExecuteOrFail(command);
    }
    if (hadGroup) {
        auto& service = FakeMarathonService::GetInstance(app, meta);
        const int32_t rows = int32_t(service.SortedTable().size());
        Gui::Text("Fake group has " + std::to_string(rows) + " players");
        editCmpFakeGroupSize.RenderField(rows, [this, id](int v) {
            // A group needs at least one player, so zero and negative sizes are ignored and the
            // table stays as it was.
            if (v <= 0) return;
            if (const auto* active = app.player()->marathons.GetActive(id))
                FakeMarathonService::FillFakeGroup(app, *active, v, 0, false);
        }, 70);
        // The switch is static in the service, so it applies to all fake marathons and not just
        // the one being edited.
        editCmpFakeGroupSlowInternet.RenderField(FakeMarathonService::slowInternet(), "Slow internet",
                                                 [](bool v) { FakeMarathonService::SetSlowInternet(v); });
        if (Gui::Button("Refill group", 100)) {
            // Fills the group again at the size it has now: a table of 30 rows is asked for 30.
            if (const auto* active = app.player()->marathons.GetActive(id))
                FakeMarathonService::FillFakeGroup(app, *active, rows, 0, false);
        }
        Gui::SameLine();
        // Clears the table by event id; the group id in the player's entry is not touched here, so
        // the marathon still counts as having a group.
        if (Gui::Button("Clear group", 100)) FakeMarathonService::ClearTable(meta->id);
    }
    Gui::PopId();
}

void AdmHappeningsTab::GuiActiveCascadeFields() {
    auto* ctl = app.appRoutines ? app.appRoutines->cascadeCtl() : nullptr;
    // All of these are needed: the edit below dereferences ah() to tell the command which event it
    // concerns.
    if (!ctl || !ctl->currentCascade() || !ctl->ah()) return;
    Gui::PushId("Cascade");
    Gui::Label("Current Cascade SlotId: ", 120);
    cascadeCurrentSlotId.RenderField(ctl->currentSlotId(), [this, ctl](int v) {
        Core::Commands::Happenings::SetCascadeCurrentSlotId command(*ctl->ah(), v);
        app.commands->ExecuteOrFail(command);
    }, 50);
    Gui::PopId();
}

}  // namespace View::Adm
