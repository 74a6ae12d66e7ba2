/*
 * Builds the tabs, draws the selected one in each GUI pass and ends the task on closing. The
 * constructor prepares the tabs and the remembered index, StartTask registers OnGui, and OnGui
 * hands over to the selected tab. The tabs hold callbacks that lead back into the closing methods,
 * so a click inside a tab can finish the task in the middle of a pass. openPanel points to the
 * panel without owning it, while whileRunning owns it from StartTask to HideAndClose.
 */
#include "admin/AdmPopup.h"

#include <algorithm>

#include "admin/gui/GUIScale.h"
#include "admin/tabs/AdmAchievementsTab.h"
#include "admin/tabs/AdmHappeningsTab.h"
#include "admin/tabs/AdmIntegrationsTab.h"
#include "admin/tabs/AdmMainTab.h"
#include "admin/tabs/AdmPopupsTab.h"
#include "admin/tabs/AdmStartLevelTab.h"
#include "admin/tabs/AdmTutorialTab.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEvents.h"
#include "platform/camera/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiPass.h"

namespace View::Adm {
namespace {

AdmPopup* openPanel = nullptr;

}  // namespace

AdmPopup::AdmPopup(Core::App& app, Core::Main& main, HideMainScreenWhile hideMainScreenWhile)
    : app(app), main(main) {
    openPanel = this;
    // The ways out given to the tabs: hide refreshes with routines and saves the tab index,
    // hideSilent refreshes without routines and saves it, close does neither.
    const auto hide = [this] { UpdateMainScreenAndHide(); };
    const auto hideSilent = [this] { UpdateMainScreenAndHideSilent(); };
    const auto close = [this] { HideAndClose(); };
    tabs.push_back(std::make_unique<AdmMainTab>(app, hide));
    tabs.push_back(std::make_unique<AdmStartLevelTab>(main, hide));
    tabs.push_back(std::make_unique<AdmHappeningsTab>(app, close));
    tabs.push_back(std::make_unique<AdmPopupsTab>(app, hideSilent, hideMainScreenWhile));
    tabs.push_back(std::make_unique<AdmIntegrationsTab>(app, close, hideMainScreenWhile));
    tabs.push_back(std::make_unique<AdmTutorialTab>(app, hideSilent, hideMainScreenWhile));
    tabs.push_back(std::make_unique<AdmAchievementsTab>(app, hideSilent));
    // Same order as tabs, so one index selects both the title and the tab.
    for (const auto& tab : tabs) names.push_back(tab->GetName());
    st = AdmPopupState::Read();
    // A stored index from another build's toolbar falls back to the first tab.
    if (st.tabIdx < 0 || st.tabIdx >= int(tabs.size())) st.tabIdx = 0;
    SetState(Core::UI::UITaskState::initialized);
}

AdmPopup::~AdmPopup() {
    // A panel destroyed after a newer one was built must not clear the newer one's entry.
    if (openPanel == this) openPanel = nullptr;
}

AdmPopup* AdmPopup::current() { return openPanel; }

void AdmPopup::SwitchToStartLevelTab() {
    for (size_t i = 0; i < tabs.size(); ++i) {
        // Found by type, so the position in the constructor's list does not matter.
        if (dynamic_cast<AdmStartLevelTab*>(tabs[i].get())) {
            st.tabIdx = int(i);
            return;
        }
    }
}

void AdmPopup::StartTask() {
    SetState(Core::UI::UITaskState::running);
    // shared_from_this needs a shared_ptr that already owns the panel.
    whileRunning = std::static_pointer_cast<AdmPopup>(shared_from_this());
    pass = Platform::GuiPass::Add([this] { OnGui(); });
}

void AdmPopup::UpdateMainScreen(bool runRoutines) {
    using Model::GameEvents::Events::UpdateFromAdmPopupEvent;
    Model::GameEvents::GameEvents<UpdateFromAdmPopupEvent>::Fire(UpdateFromAdmPopupEvent(runRoutines));
}

void AdmPopup::UpdateMainScreenAndHide() {
    UpdateMainScreen(true);
    HideAndClose();
    SaveState();
}

void AdmPopup::UpdateMainScreenAndHideSilent() {
    UpdateMainScreen(false);
    HideAndClose();
    SaveState();
}

void AdmPopup::HideAndClose() {
    const auto state = this->state();
    if (state == Core::UI::UITaskState::finishing || state == Core::UI::UITaskState::finished) return;
    pass = {};
    if (openPanel == this) openPanel = nullptr;
    // Held in a local so that the self-reference drops only after FinishAndHandOn. A caller that
    // goes on to SaveState needs another owner by then; during a pass that is self in OnGui.
    const auto keep = std::move(whileRunning);
    FinishAndHandOn();
}

void AdmPopup::SaveState() { st.Save(); }

void AdmPopup::OnGui() {
    using Components::ImmediateGUI::GUIScale;
    const float scale = GUIScale::Default.GetScale();
    // PaneAt multiplies by the scale again: 1920 pixels at scale 2 are 960 units here and 1920
    // pixels in the pane.
    auto options = GUIScale::Default.PaneAt(0, 0, float(Platform::Screen::width()) / scale,
                                            float(Platform::Screen::height()) / scale);
    // Opaque: a full-screen blend would cost the software renderer milliseconds a frame.
    options.background = Platform::Color{0.08f, 0.09f, 0.12f, 1};
    // The task may end inside a control; what follows must not touch it then.
    auto self = shared_from_this();
    Platform::Gui::BeginPane("AdmPopup", options);
    Platform::Gui::Space(leftSpace);
    const bool closed = Platform::Gui::Button("[x]", 30);
    Platform::Gui::SameLine();
    st.tabIdx = std::clamp(Platform::Gui::Toolbar(st.tabIdx, names), 0, int(tabs.size()) - 1);
    if (closed) {
        // The early return has to end the pane itself, before the task finishes.
        Platform::Gui::EndPane();
        UpdateMainScreenAndHide();
        return;
    }
    Platform::Gui::BeginScroll("AdmPopup.tab");
    Platform::Gui::PushId(names[size_t(st.tabIdx)]);
    tabs[size_t(st.tabIdx)]->OnGuiTab();
    Platform::Gui::PopId();
    Platform::Gui::EndScroll();
    Platform::Gui::EndPane();
}

}  // namespace View::Adm
