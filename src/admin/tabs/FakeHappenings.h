#pragma once
// The live-events tab's fake events: definitions the content server never sent (a
// cascade, or a gold kitty of one of four sizes), starting an hour ago and ending two
// days from now, with negative ids below every id the live-event module knows, so a
// fake one never takes a real one's place. "Update" hands the one in the editor to
// the module.

#include <optional>
#include <string>
#include <vector>

#include "data/player/happenings/HappeningsMetaDto.h"

namespace Core::AppModule::Happenings {
class HappeningModule;
}

namespace View::Adm {

class FakeHappenings {
public:
    // A new definition of that type ("cascade", "goldKitty") with the common fill; its
    // id is -1 beside only positive ids, else one below the smallest known. Now is Unix ms.
    static Model::Happenings::HappeningMetaDto NewFake(Core::AppModule::Happenings::HappeningModule& module,
                                                       const std::string& tpe, int64_t nowMs);
    // "yyyy-MM-ddTHH:mm:ss+00:00" of an instant, Unix ms.
    static std::string IsoDate(int64_t unixMs);

    // The section, drawn in the tab's pass.
    void OnGui(Core::AppModule::Happenings::HappeningModule& module);

    std::optional<Model::Happenings::HappeningMetaDto> hm;

private:
    // The fake definitions the module holds, each with "del".
    static void GuiListFakeHappenings(Core::AppModule::Happenings::HappeningModule& module);

    bool cascadeTypeDropdown = false;
};

}  // namespace View::Adm
