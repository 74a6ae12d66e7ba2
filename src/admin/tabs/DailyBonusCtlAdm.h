#pragma once
// The main tab's "Daily bonus" section: whether a bonus is due and its next day, the
// last day and time collected, buttons that set the day or move the last collection
// back, and a try of the bonus (its popup, when due) that closes the panel.

#include <functional>

#include "admin/gui/Fields.h"

namespace Core {
class App;
}

namespace Core::AppModule::Routines::Modules {

class DailyBonusCtlAdm {
public:
    DailyBonusCtlAdm(Core::App& app, std::function<void()> hideAdm) : app(app), hideAdm(std::move(hideAdm)) {}

    void GuiDailyBonus();

private:
    void SetDay(int dayNum);
    void SkipSeconds(int64_t seconds);

    Core::App& app;
    std::function<void()> hideAdm;
    View::Components::ImmediateGUI::IntField lastDayNumField{"lastDayNum", 50};
};

}  // namespace Core::AppModule::Routines::Modules
