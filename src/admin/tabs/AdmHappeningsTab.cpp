#include "admin/tabs/AdmHappeningsTab.h"

#include "common/App.h"
#include "data/player/happenings/HappeningMeta.h"
#include "events/HappeningModule.h"
#include "platform/gui/Gui.h"

namespace View::Adm {
namespace {

using Core::AppModule::Happenings::HappeningMetaMode;
using Platform::Gui;

}  // namespace

void AdmHappeningsTab::OnGuiTab() {
    auto* module = app.happeningModule.get();
    if (!module) {
        Gui::Text("No live-event module.");
        return;
    }
    Gui::Label("Meta mode", 100);
    const int mode = int(module->GetHappeningMetaMode());
    const int chosen = Gui::Toolbar(mode, {"prod", "dev", "none"});
    if (chosen != mode) module->AdmSetHappeningMetaMode(HappeningMetaMode(chosen));
    Gui::Space(10);
    const auto metas = module->AdmGetAllEventMetas();
    if (metas.empty()) Gui::Text("No live events.");
    for (const auto& meta : metas) {
        Gui::PushId(std::to_string(meta->id));
        Gui::Label(std::to_string(meta->id), 60);
        Gui::Label(std::string(Model::Happenings::happeningTypeNames.NameOf(meta->tpe)), 100);
        Gui::Label(meta->name, 250);
        // Only the panel's own definitions (negative ids) can be taken away.
        if (meta->id < 0 && Gui::Button("del", 40)) module->AdmRemoveFakeHappening(meta->id);
        else Gui::Text("");
        Gui::PopId();
    }
    fakes.OnGui(*module);
}

}  // namespace View::Adm
