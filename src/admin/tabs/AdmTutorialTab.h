#pragma once
// The admin panel's "Tutorial" tab.

#include <functional>

#include "admin/AdmPopup.h"
#include "admin/AdmTab.h"

namespace Core {
class App;
}

namespace View::Adm {

class AdmTutorialTab final : public AdmTab {
public:
    AdmTutorialTab(Core::App& app, std::function<void()> hideAdm, AdmPopup::HideMainScreenWhile hideMainScreenWhile)
        : app(app), hideAdm(std::move(hideAdm)), hideMainScreenWhile(std::move(hideMainScreenWhile)) {}

    std::string GetName() const override { return "Tutorial"; }
    void OnGuiTab() override;

private:
    Core::App& app;
    std::function<void()> hideAdm;
    AdmPopup::HideMainScreenWhile hideMainScreenWhile;
};

}  // namespace View::Adm
