#pragma once
// The live-events tab's fake events: definitions the content server never sent (a
// marathon, a season pass, a cascade, or a gold kitty of one of four sizes), starting an hour ago and ending two
// days from now, with negative ids below every id the live-event module knows, so a
// fake one never takes a real one's place. "Update" hands the one in the editor to
// the module.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "admin/tabs/FakeEventParts.h"
#include "data/player/happenings/HappeningsMetaDto.h"

namespace Core {
class App;
}
namespace Core::AppModule::Happenings {
class HappeningModule;
}

namespace View::Adm {

class FakeHappenings {
public:
    explicit FakeHappenings(Core::App& app) : app(app) {}

    // Only a marathon's definition carries a pass date.
    static bool CanHavePass(const Model::Happenings::HappeningMetaDto& dto) { return dto.tpe == "marathon"; }
    // A date text moved that many seconds earlier (later when negative), in its offset.
    static std::string MovedEarlier(const std::string& date, int64_t seconds);
    // A new definition of that type ("cascade", "goldKitty") with the common fill; its
    // id is -1 beside only positive ids, else one below the smallest known. Now is Unix ms.
    static Model::Happenings::HappeningMetaDto NewFake(Core::AppModule::Happenings::HappeningModule& module,
                                                       const std::string& tpe, int64_t nowMs);
    // "yyyy-MM-ddTHH:mm:ss+00:00" of an instant, Unix ms.
    static std::string IsoDate(int64_t unixMs);

    // The section, drawn in the tab's pass.
    void OnGui(Core::AppModule::Happenings::HappeningModule& module);

    std::optional<Model::Happenings::HappeningMetaDto> hm;

    // The fake definitions handed to the module in this run, by id: what "edit" opens.
    static std::map<int32_t, Model::Happenings::HappeningMetaDto>& Handed();

    // Moves the edited definition's start and end that much earlier, and the running
    // season pass's stored double-win and discount start dates through their commands.
    void SkipSeasonPassDateTime(int days, int hours, int minutes, int seconds);

private:
    // The id, type, name and dates of the definition, with the date buttons; true when
    // one of them handed the definition to the module.
    bool GuiCommonEventFields(Core::AppModule::Happenings::HappeningModule& module);
    // Hands the definition to the module and closes the editor.
    void UpdateFakeHappening(Core::AppModule::Happenings::HappeningModule& module);
    void MoveDatesEarlier(int64_t seconds);
    // The fake definitions the module holds, each with "edit" and "del".
    void GuiListFakeHappenings(Core::AppModule::Happenings::HappeningModule& module);

    Core::App& app;
    bool cascadeTypeDropdown = false;
    FakeEventParts parts;
    // The amounts of the season pass's time skip, kept from one definition to the next.
    int daysCount = 0, hoursCount = 0, minutesCount = 0, secondsCount = 0;
};

}  // namespace View::Adm
