#pragma once
// The admin panel's "Happenings" tab: where the live-event definitions come from, and
// every definition the live-event module knows, the fake ones removable, and new fake
// ones.

#include <functional>

#include "admin/AdmTab.h"
#include "admin/tabs/FakeHappenings.h"

namespace Core {
class App;
}

namespace View::Adm {

class AdmHappeningsTab final : public AdmTab {
public:
    AdmHappeningsTab(Core::App& app, std::function<void()> hideAdm) : app(app), hideAdm(std::move(hideAdm)) {}

    std::string GetName() const override { return "Happenings"; }
    void OnGuiTab() override;

private:
    Core::App& app;
    std::function<void()> hideAdm;
    FakeHappenings fakes;
};

}  // namespace View::Adm
