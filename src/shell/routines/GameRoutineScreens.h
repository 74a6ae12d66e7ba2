#pragma once
// The routines' screens that the popups and screens folders build, and what those
// popups reach above them (the routine chain's delivered upgrades, the shop).

#include "shell/routines/TemplateRoutineScreens.h"
#include "ui/popups/upgrades/UpgradePopupHooks.h"

namespace Core::AppModule::Routines {

RoutineScreenFactories GameRoutineScreenFactories();

// The upgrades popup's hooks over the running app's routine chain and shop.
View::Popups::UpgradePopupHooks GameUpgradePopupHooks(Core::App& app);

// The shop for the context, made to be opened inside another popup; null when the
// platform sells nothing.
Core::UI::UITaskPtr CreateShopTask(Core::App& app, const std::string& uiContext);

}  // namespace Core::AppModule::Routines
