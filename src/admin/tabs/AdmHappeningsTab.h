#pragma once
// The admin panel's "Happenings" tab: where the live-event definitions come from,
// every definition the live-event module knows with the player's record of it and
// that record's editor, the fake definitions, the joined marathons with their
// editor (a fake one's group and made-up table), the running gold kitty's score, the
// running cascade's slot, and the developers' help pages.

#include <functional>
#include <memory>
#include <optional>

#include "admin/AdmTab.h"
#include "admin/gui/Fields.h"
#include "admin/tabs/FakeHappenings.h"
#include "admin/tabs/HappeningRecordEditor.h"

namespace Core {
class App;
}
namespace Model::Happenings {
class HappeningMeta;
}

namespace View::Adm {

class AdmHappeningsTab final : public AdmTab {
public:
    AdmHappeningsTab(Core::App& app, std::function<void()> hideAdm)
        : app(app), hideAdm(std::move(hideAdm)), recordEditor(app), fakes(app) {}

    std::string GetName() const override { return "Happenings"; }
    void OnGuiTab() override;

private:
    void GuiHappenings();
    void GuiMarathons();
    void GuiMarathonEditor(int32_t marathonId);
    // A fake marathon's group: with or without one, and its made-up table.
    void GuiFakeGroup(const std::shared_ptr<const Model::Happenings::HappeningMeta>& meta, int32_t marathonId);
    void GuiPiggy();
    void GuiActiveCascadeFields();

    Core::App& app;
    std::function<void()> hideAdm;
    HappeningRecordEditor recordEditor;
    FakeHappenings fakes;

    // The joined marathon whose editor is open.
    std::optional<int32_t> editCmp;
    Components::ImmediateGUI::IntField editCmpScore{"score"};
    Components::ImmediateGUI::IntField editCmpLeague{"league"};
    Components::ImmediateGUI::BoolField editCmpKing{std::nullopt};
    Components::ImmediateGUI::IntField editCmpPersonalGoalRewarded{"personalGoalRewarded"};
    Components::ImmediateGUI::IntField editCmpFakeGroupSize{"fake group size", std::nullopt, true};
    Components::ImmediateGUI::BoolField editCmpFakeGroupSlowInternet{std::nullopt};
    Components::ImmediateGUI::IntField piggyVisualScore{"visualScore", 100};
    Components::ImmediateGUI::IntField piggyRealScore{"realScore", 100};
    Components::ImmediateGUI::IntField cascadeCurrentSlotId{std::nullopt, 50};
};

}  // namespace View::Adm
