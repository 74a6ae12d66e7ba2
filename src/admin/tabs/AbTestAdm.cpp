/*
 * Draws a read-out of the running A/B test and the player's cohort, then the controls that change
 * the cohort. The override goes straight to the A/B test module, while drawing a cohort again and
 * clearing the stored one are wrapped in commands and run through the command module, so a change
 * of the player's record happens inside a command.
 */
#include "admin/tabs/AbTestAdm.h"

#include <fmt/format.h>

#include "common/App.h"
#include "data/player/Player.h"
#include "platform/gui/Gui.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "services/abtest/AbTestModule.h"

namespace View::Adm {
namespace {

using Core::AppModule::AbTest::AbTestModule;
using Platform::Gui;

std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

void AbTestAdm::GuiAbTests() {
    auto* abTest = app.abTest.get();
    if (!abTest) {
        Gui::Text("No A/B test module.");
        return;
    }
    Gui::Text("isModuleEnabled: " + Bool(abTest->isModuleEnabled()));
    Gui::Text("isParticipant: " + Bool(abTest->isParticipant()));
    const auto test = AbTestModule::activeTestId;
    // An id for which the name table gives an empty name is shown with a placeholder, for example
    // "nextTestTodo(7)" for id 7.
    const auto name = Core::AppModule::AbTest::abTestIdNames.NameOf(test);
    Gui::Text(fmt::format("testId: {0}({1}) ", name.empty() ? "nextTestTodo" : std::string(name), int(test)));
    Gui::Text(fmt::format("cohort: {0} ({1})", abTest->cohort(), abTest->cohortAB()));
    Gui::Label("Override Cohort: ", 100);
    const int selected = abTest->GetAdmOverriddenCohort().value_or(0);
    // No override is shown as 0, the "def" button, and choosing 0 is turned back into nullopt, so
    // the module is never given a cohort 0. The comparison keeps the override from being set again
    // on each pass without a click.
    const int chosen = Gui::Toolbar(selected, {"def", "1", "2"});
    if (chosen != selected) abTest->AdmOverrideCohort(chosen == 0 ? std::nullopt : std::optional<int32_t>(chosen));
    if (Gui::Button("Reassign random cohort", 250)) {
        Core::Commands::Adm::AdmAnyActionCommand command(
            [abTest](Model::Players::Player&) { abTest->OnPlayerLoaded(false, true); });
        app.commands->CheckAndExecute(command);
    }
    if (Gui::Button("Clear cohort", 250)) {
        Core::Commands::Adm::AdmAnyActionCommand command([](Model::Players::Player& player) {
            // Test id and cohort are zeroed together, so that no cohort is left standing for a
            // test the record no longer names.
            player.abTests.testId = 0;
            player.abTests.cohort = 0;
        });
        app.commands->CheckAndExecute(command);
    }
    Gui::Space(20);
}

}  // namespace View::Adm
