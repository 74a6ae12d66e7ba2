#include "admin/tabs/FakeHappenings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "admin/gui/GUITools.h"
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
constexpr KittySize kittySizes[] = {
    {"+ goldKitty(3)", 1, "qv.piggy_for_3", "_3"},
    {"+ goldKitty(5)", 2, "qv.piggy_for_5", "_5"},
    {"+ goldKitty(10)", 3, "qv.piggy_for_10", "_10"},
    {"+ goldKitty(12)", 4, "qv.piggy_for_12", "_12"},
};

}  // namespace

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
    int smallest = 0;
    for (const auto& meta : known) smallest = std::min(smallest, meta->id);
    dto.id = smallest - 1;
    dto.fake = true;
    dto.tpe = tpe;
    dto.name = "fake-" + tpe + std::to_string(dto.id);
    dto.start = IsoDate(nowMs - hourMs);
    if (tpe == "marathon") dto.pass = IsoDate(nowMs + 24 * hourMs);
    dto.end = IsoDate(nowMs + 48 * hourMs);
    dto.duration = Model::Happenings::HappeningPeriodDto{0, true};
    if (tpe == "goldKitty") dto.goldKitty = Model::Happenings::GoldKittyDto{1, 60, 110, 3, 4, "qv.piggy_for_3"};
    if (tpe == "cascade") dto.cascade = Model::Happenings::CascadeDto{"monoRoomColor"};
    return dto;
}

void FakeHappenings::OnGui(Core::AppModule::Happenings::HappeningModule& module) {
    Gui::Space(10);
    Gui::Text("[Fake happenings]");
    Gui::Space(10);
    GuiListFakeHappenings(module);
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixMillis();
    if (!hm) {
        if (Gui::Button("+ cascade", 150)) hm = NewFake(module, "cascade", now);
        bool first = true;
        for (const KittySize& size : kittySizes) {
            if (!first) Gui::SameLine();
            first = false;
            if (Gui::Button(size.title, 100)) {
                hm = NewFake(module, "goldKitty", now);
                hm->goldKitty->skinId = size.skinId;
                hm->goldKitty->productId = size.productId;
                hm->name += size.suffix;
            }
        }
        return;
    }
    Gui::PushId("Fake");
    Gui::Label("id", 120);
    Gui::Text(std::to_string(hm->id));
    Gui::Label("name", 120);
    Gui::TextField("name", hm->name, 250);
    Gui::Label("start", 120);
    Gui::Text(hm->start.value_or(""));
    Gui::Label("end", 120);
    Gui::Text(hm->end.value_or(""));
    if (hm->cascade) {
        static const std::vector<std::string> cascadeTypes{"monoRoomColor", "multi"};
        Gui::Label("Type: ", 120);
        Components::ImmediateGUI::GUITools::Dropdown(cascadeTypes, hm->cascade->type, cascadeTypeDropdown, 150, 10,
                                                    false);
    }
    if (Gui::Button("Update", 100)) {
        // Only the panel's own ids, below zero, go in: a real definition stays.
        if (hm->id < 0) module.AdmUpdateFakeHappening(*hm);
        hm.reset();
    } else {
        Gui::SameLine();
        if (Gui::Button("Cancel", 100)) hm.reset();
    }
    Gui::PopId();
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
        if (Gui::Button("del", 40)) module.AdmRemoveFakeHappening(meta->id);
        Gui::PopId();
    }
    Gui::PopId();
}

}  // namespace View::Adm
