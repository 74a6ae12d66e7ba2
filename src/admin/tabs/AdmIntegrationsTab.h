#pragma once
// The admin panel's "Integrations" tab.

#include <functional>

#include "admin/AdmPopup.h"
#include "admin/AdmTab.h"

namespace Core {
class App;
}

namespace View::Adm {

class AdmIntegrationsTab final : public AdmTab {
public:
    AdmIntegrationsTab(Core::App& app, std::function<void()> hideAdm, AdmPopup::HideMainScreenWhile hideMainScreenWhile)
        : app(app), hideAdm(std::move(hideAdm)), hideMainScreenWhile(std::move(hideMainScreenWhile)) {}

    std::string GetName() const override { return "Integrations"; }
    void OnGuiTab() override;

private:
    Core::App& app;
    std::function<void()> hideAdm;
    AdmPopup::HideMainScreenWhile hideMainScreenWhile;
};

}  // namespace View::Adm
