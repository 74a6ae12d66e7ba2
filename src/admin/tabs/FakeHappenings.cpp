/*
 * Creates, edits, lists and removes fake live events. hm holds the one definition being edited:
 * while it is empty the creation buttons are drawn, otherwise its editor. Changes stay in hm until
 * Update or a date button hands it to the happening module through UpdateFakeHappening, which then
 * empties hm, so nothing may dereference it afterwards in that pass. Handed keeps a copy of what
 * was handed over, from which the list can open the editor again.
 */
#include "admin/tabs/FakeHappenings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

#include "admin/gui/GUITools.h"
#include "admin/tabs/FakeEventParts.h"
#include "admin/tabs/HappeningRecordEditor.h"
#include "common/App.h"
#include "common/AppRoutines.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmSeasonPassDateCommands.h"
#include "data/player/happenings/HappeningMeta.h"
#include "events/HappeningModule.h"
#include "foundation/core/ServerTime.h"
#include "platform/gui/Gui.h"

namespace View::Adm {
namespace {

using Model::Happenings::HappeningMetaDto;
using Platform::Gui;

constexpr int64_t hourMs = 3600 * 1000;

struct KittySize {
    const char* title;
    int skinId;
    const char* productId;
    const char* suffix;
};
// The skin, product and name suffix belong together; OnGui lays them over the default goldKitty
// from NewFake.
constexpr KittySize kittySizes[] = {
    {"+ goldKitty(3)", 1, "qv.piggy_for_3", "_3"},
    {"+ goldKitty(5)", 2, "qv.piggy_for_5", "_5"},
    {"+ goldKitty(10)", 3, "qv.piggy_for_10", "_10"},
    {"+ goldKitty(12)", 4, "qv.piggy_for_12", "_12"},
};

}  // namespace

// Writes the instant in UTC and drops the milliseconds: 1741183629500 becomes
// "2025-03-05T14:07:09+00:00". Flooring to days separates the calendar date from the time of day.
std::string FakeHappenings::IsoDate(int64_t unixMs) {
    using namespace std::chrono;
    const sys_seconds instant{seconds(unixMs / 1000)};
    const auto day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss time{instant - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d+00:00", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()));
    return text;
}

HappeningMetaDto FakeHappenings::NewFake(Core::AppModule::Happenings::HappeningModule& module, const std::string& tpe,
                                         int64_t nowMs) {
    HappeningMetaDto dto;
    const auto known = module.AdmGetAllEventMetas();
    // Starts at 0, so the new id is below zero even when there are only real events, and below the
    // ids of the fakes already known. Ids 12, -1 and -3 give -4; an empty list gives -1.
    int smallest = 0;
    for (const auto& meta : known) smallest = std::min(smallest, meta->id);
    dto.id = smallest - 1;
    dto.fake = true;
    dto.tpe = tpe;
    // The id's minus sign serves as the separator, as in "fake-marathon-4".
    dto.name = "fake-" + tpe + std::to_string(dto.id);
    // The start lies an hour back, so the event has already begun when it is handed over. A
    // marathon's pass date falls 24 hours ahead, midway between now and its end.
    dto.start = IsoDate(nowMs - hourMs);
    if (tpe == "marathon") dto.pass = IsoDate(nowMs + 24 * hourMs);
    dto.end = IsoDate(nowMs + 48 * hourMs);
    dto.duration = Model::Happenings::HappeningPeriodDto{0, true};
    // Only the part that matches the type is filled. OnGui relies on this when it dereferences
    // goldKitty right after creating one.
    if (tpe == "goldKitty") dto.goldKitty = Model::Happenings::GoldKittyDto{1, 60, 110, 3, 4, "qv.piggy_for_3"};
    if (tpe == "cascade") dto.cascade = Model::Happenings::CascadeDto{"monoRoomColor"};
    if (tpe == "marathon") dto.marathon = FakeEventParts::FakeMarathon();
    if (tpe == "seasonPass") dto.seasonPass = FakeEventParts::FakeSeasonPass();
    return dto;
}

// The list comes first and may itself fill hm through its edit button, in which case the editor is
// drawn in the same pass.
void FakeHappenings::OnGui(Core::AppModule::Happenings::HappeningModule& module) {
    Gui::Space(10);
    Gui::Text("[Fake happenings]");
    Gui::Space(10);
    GuiListFakeHappenings(module);
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixMillis();
    if (!hm) {
        if (Gui::Button("+ marathon", 90)) hm = NewFake(module, "marathon", now);
        Gui::SameLine();
        if (Gui::Button("+ seasonPass", 150)) hm = NewFake(module, "seasonPass", now);
        Gui::SameLine();
        if (Gui::Button("+ cascade", 150)) hm = NewFake(module, "cascade", now);
        bool first = true;
        for (const KittySize& size : kittySizes) {
            if (!first) Gui::SameLine();
            first = false;
            if (Gui::Button(size.title, 100)) {
                hm = NewFake(module, "goldKitty", now);
                hm->goldKitty->skinId = size.skinId;
                hm->goldKitty->productId = size.productId;
                // Added to the generated name, so the second size can yield "fake-goldKitty-1_5".
                hm->name += size.suffix;
            }
        }
        return;
    }
    Gui::PushId("Fake");
    // A true result means hm is already empty, so the type's own fields and the buttons below must
    // be skipped. The pushed id still has to be popped on this way out.
    if (GuiCommonEventFields(module)) {
        // A date button handed the definition over.
        Gui::PopId();
        return;
    }
    if (hm->cascade) {
        static const std::vector<std::string> cascadeTypes{"monoRoomColor", "multi"};
        Gui::Label("Type: ", 120);
        Components::ImmediateGUI::GUITools::Dropdown(cascadeTypes, hm->cascade->type, cascadeTypeDropdown, 150, 10,
                                                    false);
    }
    if (hm->tpe == "marathon" && hm->marathon) FakeEventParts::GuiMarathonFields(*hm->marathon);
    if (hm->tpe == "seasonPass" && hm->seasonPass) parts.GuiSeasonPassFields(*hm->seasonPass);
    if (Gui::Button("Update", 100)) {
        UpdateFakeHappening(module);
    } else {
        // Cancel is drawn only if Update was not pressed. It drops the edits without touching the
        // module or the copy in Handed.
        Gui::SameLine();
        if (Gui::Button("Cancel", 100)) hm.reset();
    }
    Gui::PopId();
}

// The id can be edited, so it is checked here again. The editor closes in either case: with an id
// of zero or more the edits are dropped and nothing is handed over.
void FakeHappenings::UpdateFakeHappening(Core::AppModule::Happenings::HappeningModule& module) {
    // Only the panel's own ids, below zero, go in: a real definition stays.
    if (hm->id < 0) {
        module.AdmUpdateFakeHappening(*hm);
        // Stored under the id as edited. If that was changed, an entry under the former id remains
        // until it is deleted from the list.
        Handed()[hm->id] = *hm;
    }
    hm.reset();
}

// Moves the instant and writes it back with the offset the text came with, so a date entered in
// another zone keeps that zone.
std::string FakeHappenings::MovedEarlier(const std::string& date, int64_t seconds) {
    auto moved = Model::Happenings::ParseDateTimeOffset(date);
    moved.unixMillis -= seconds * 1000;
    return HappeningRecordEditor::IsoDate(moved.unixMillis, moved.offsetMinutes);
}

// Shifts the dates together, so the distances between them stay the same; an absent date stays
// absent.
void FakeHappenings::MoveDatesEarlier(int64_t seconds) {
    if (hm->start) hm->start = MovedEarlier(*hm->start, seconds);
    if (hm->pass) hm->pass = MovedEarlier(*hm->pass, seconds);
    if (hm->end) hm->end = MovedEarlier(*hm->end, seconds);
}

void FakeHappenings::SkipSeasonPassDateTime(int days, int hours, int minutes, int seconds) {
    // Widened to 64 bits before multiplying, so large day counts do not overflow an int. One day,
    // 2 hours and 30 minutes come to ((24 + 2) * 60 + 30) * 60 = 95400 seconds.
    const int64_t skipped = ((int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds;
    if (hm->start) hm->start = MovedEarlier(*hm->start, skipped);
    if (hm->end) hm->end = MovedEarlier(*hm->end, skipped);
    auto* ctl = app.appRoutines ? app.appRoutines->seasonPassCtl() : nullptr;
    // The editor's dates have already moved by now; without a running season pass there is simply
    // nothing more to shift.
    if (!ctl || !ctl->ah() || !ctl->ah()->state) return;
    // The running pass need not be the one in the editor.
    const auto ah = *ctl->ah();
    const auto& values = ah.state->seasonPass.values;
    const auto moved = [skipped](int64_t unixMs) { return Core::Utils::DateTimeOffset{unixMs - skipped * 1000, 0}; };
    // These two dates belong to the player's progress, not to the event definition, so they are
    // changed by commands. Each is sent only if that period has ever been given a start.
    if (values.doubleWinLastStartDate) {
        Core::Commands::Adm::AdmSetDoubleWinLastStartCommand command(ah, moved(*values.doubleWinLastStartDate));
        app.commands->ExecuteOrFail(command);
    }
    if (values.discountLastStartDate) {
        Core::Commands::Adm::AdmSetDiscountLastStartCommand command(ah, moved(*values.discountLastStartDate));
        app.commands->ExecuteOrFail(command);
    }
}

// Returns true when a button handed the definition over, and then hm is empty. The current time is
// read once, so dates set by one button are measured from the same instant.
bool FakeHappenings::GuiCommonEventFields(Core::AppModule::Happenings::HappeningModule& module) {
    using Components::ImmediateGUI::GUITools;
    const bool fake = hm->fake;
    const bool canHavePass = CanHavePass(*hm);
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixMillis();
    const auto intField = [](const std::string& id, int& value, float width) {
        std::string text = std::to_string(value);
        if (Gui::TextField(id, text, width)) value = GUITools::ToIntOrZero(text);
    };
    // 200 wide, not 170: a date with its offset ("2025-03-05T14:07:09+00:00") is 175 px
    // in the panel's font, and its end was cut off.
    const auto dateField = [](const std::string& id, std::optional<std::string>& date) {
        std::string text = date.value_or("");
        if (Gui::TextField(id, text, 200)) date = text;
    };
    // A date button: its change, then the definition goes to the module.
    bool saved = false;
    // After one button has fired, the remaining ones are neither drawn nor checked in this pass,
    // so at most one change is applied. The hand-over waits until the end of the method because
    // the fields in between still read hm.
    const auto dateButton = [&saved](const std::string& label, float width, const std::function<void()>& change) {
        Gui::SameLine();
        if (saved || !Gui::Button(label, width)) return;
        change();
        saved = true;
    };
    constexpr int64_t second = 1000, minute = 60 * second, hour = 60 * minute, day = 24 * hour;
    Gui::Label("id", 60);
    intField("id", hm->id, 100);
    Gui::Label("type", 60);
    Gui::Label(hm->tpe);
    Gui::Label("name", 60);
    Gui::TextField("name", hm->name, 250);
    Gui::Label("start", 60);
    dateField("start", hm->start);
    if (fake) {
        dateButton("=now + 5s", 80, [&] { hm->start = IsoDate(now + 5 * second); });
        dateButton("=now + 10s", 80, [&] { hm->start = IsoDate(now + 10 * second); });
        // As if that much of the event had passed; a season pass's running dates move too.
        for (const auto& [label, hours] : {std::pair{"-1d", 24}, std::pair{"-12h", 12}, std::pair{"-1h", 1}}) {
            // A season pass takes the route that also shifts the player's running dates; other
            // types move only the definition's dates.
            dateButton(label, 80, [&, hours = hours] {
                if (hm->tpe == "seasonPass") SkipSeasonPassDateTime(0, hours, 0, 0);
                else MoveDatesEarlier(int64_t{hours} * 3600);
            });
        }
    }
    if (canHavePass) {
        Gui::Label("pass", 60);
        dateField("pass", hm->pass);
        if (fake) {
            // The end is set along with the pass date, a day from now, so it stays later than the
            // pass date whatever it was before.
            dateButton("=now + 6h (active)", 130, [&] { hm->pass = IsoDate(now + 6 * hour), hm->end = IsoDate(now + day); });
            dateButton("=now + 5m", 80, [&] { hm->pass = IsoDate(now + 5 * minute), hm->end = IsoDate(now + day); });
            dateButton("=now + 5s", 80, [&] { hm->pass = IsoDate(now + 5 * second), hm->end = IsoDate(now + day); });
            dateButton("=now + 10s", 80, [&] { hm->pass = IsoDate(now + 10 * second), hm->end = IsoDate(now + day); });
        }
    }
    Gui::Label("end", 60);
    dateField("end", hm->end);
    if (fake) {
        const std::string passed = canHavePass ? " (passed)" : "";
        for (const auto& [label, after] : {std::pair{"=now + 6h", 6 * hour}, std::pair{"=now + 5s", 5 * second},
                                           std::pair{"=now + 10s", 10 * second}, std::pair{"=now + 60s", 60 * second}}) {
            dateButton(label + passed, 130, [&, after = after] {
                // The marathon's pass date lies behind.
                if (canHavePass) hm->pass = IsoDate(now - hour);
                // For an event with a pass date, that date is first put an hour back, so the event
                // counts as passed while its end is still ahead.
                hm->end = IsoDate(now + after);
            });
        }
    }
    if (hm->tpe == "seasonPass") {
        Gui::PushId("skip");
        Gui::Label("Days:", 35);
        // The four counts are members, so they keep their values between passes and after the
        // editor closes. They are not limited: a negative count moves the dates later.
        intField("days", daysCount, 30);
        Gui::SameLine();
        Gui::Label("Hours:", 45);
        intField("hours", hoursCount, 30);
        Gui::SameLine();
        Gui::Label("Minutes:", 50);
        intField("minutes", minutesCount, 30);
        Gui::SameLine();
        Gui::Label("Seconds:", 55);
        intField("seconds", secondsCount, 30);
        Gui::SameLine();
        if (!saved && Gui::Button("Skip", 50)) {
            SkipSeasonPassDateTime(daysCount, hoursCount, minutesCount, secondsCount);
            saved = true;
        }
        Gui::PopId();
    }
    // Must come last, since it empties hm.
    if (saved) UpdateFakeHappening(module);
    return saved;
}

// One map for the whole process, created on first use and gone when the program ends. It is
// separate from the module's own list, so a listed event can lack an entry here.
std::map<int32_t, HappeningMetaDto>& FakeHappenings::Handed() {
    static std::map<int32_t, HappeningMetaDto> handed;
    return handed;
}

void FakeHappenings::GuiListFakeHappenings(Core::AppModule::Happenings::HappeningModule& module) {
    Gui::PushId("FakeList");
    Gui::Label("id", 30);
    Gui::Label("type", 80);
    Gui::Label("name", 180);
    Gui::Text("");
    for (const auto& meta : module.AdmGetAllEventMetas()) {
        // Only the panel's own definitions (negative ids) are listed and can be taken away.
        if (!meta->fake || meta->id >= 0) continue;
        Gui::PushId(std::to_string(meta->id));
        Gui::Label(std::to_string(meta->id), 30);
        Gui::Label(std::string(Model::Happenings::happeningTypeNames.NameOf(meta->tpe)), 80);
        Gui::Label(meta->name, 180);
        // The definition as it was handed over, when this run handed it.
        const auto handed = Handed().find(meta->id);
        // Offered only while no definition is being edited, so opening another cannot overwrite
        // unsaved changes.
        if (handed != Handed().end() && !hm) {
            if (Gui::Button("edit", 50)) hm = handed->second;
            Gui::SameLine();
        }
        if (Gui::Button("del", 40)) {
            module.AdmRemoveFakeHappening(meta->id);
            // Removed from both places; a copy left here would offer an outdated definition for
            // editing if the id came into use again.
            Handed().erase(meta->id);
        }
        Gui::PopId();
    }
    Gui::PopId();
}

}  // namespace View::Adm
