#pragma once
// The admin panel's "Achievements" tab: every achievement's stage and progress.

#include <functional>

#include "admin/AdmTab.h"

namespace Core {
class App;
}

namespace View::Adm {

class AdmAchievementsTab final : public AdmTab {
public:
    AdmAchievementsTab(Core::App& app, std::function<void()> hideAdm) : app(app), hideAdm(std::move(hideAdm)) {}

    std::string GetName() const override { return "Achievements"; }
    void OnGuiTab() override;

private:
    Core::App& app;
    std::function<void()> hideAdm;
};

}  // namespace View::Adm
