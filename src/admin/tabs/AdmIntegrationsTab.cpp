#include "admin/tabs/AdmIntegrationsTab.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "platform/device/Device.h"
#include "platform/gui/Gui.h"

namespace View::Adm {
namespace {

using Platform::Gui;

}  // namespace

void AdmIntegrationsTab::OnGuiTab() {
    Gui::Text("Device id: " + Platform::Device::UniqueIdentifier());
    if (app.player() && app.player()->userId) Gui::Text("User id: " + *app.player()->userId);
    if (Gui::Button("Close", 80)) hideAdm();
}

}  // namespace View::Adm
