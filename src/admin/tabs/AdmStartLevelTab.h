#pragma once
// The admin panel's "Start level" tab: a level of the current hotel with a chosen
// seed, boosters and guest tweaks, started as a custom level (or with autoplay), and
// the presets of those choices per hotel.

#include <functional>

#include "admin/AdmTab.h"
#include "admin/gui/Fields.h"
#include "admin/tabs/StartLevelPreset.h"

namespace Core {
class Main;
}
namespace Model::Level {
struct CustomLevelStart;
}

namespace View::Adm {

class AdmStartLevelTab final : public AdmTab {
public:
    AdmStartLevelTab(Core::Main& main, std::function<void()> hideAdm);

    std::string GetName() const override { return "Start level"; }
    void OnGuiTab() override;

    // The start the tab makes of its preset for the current hotel; the seed is the
    // preset's, or one drawn now when it is 0 (and then shown in the preset).
    Model::Level::CustomLevelStart MakeStart(bool autoPlay);

    StartLevelPreset& preset() { return presetDict().hotelPresets[hotelId()]; }

private:
    static StartLevelPresetDict& presetDict();
    int hotelId() const;
    void Start(bool autoPlay);

    Core::Main& main;
    std::function<void()> hideAdm;
    Components::ImmediateGUI::IntField levelNumPresetField{std::nullopt};
    Components::ImmediateGUI::IntField seedField{std::nullopt};
};

}  // namespace View::Adm
