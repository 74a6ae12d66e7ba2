#pragma once
// The fake events' type parts: the demonstration content a new fake marathon or
// season pass is filled with, and their editors in the live-events tab (a marathon's
// kind, group size, target, goals and leagues with their places and tiers; a season
// pass's skin, level condition, tokens per attempt, levels and golden safe). Every
// edit changes the definition in place; nothing reaches the live-event module before
// it is handed over.

#include "data/player/happenings/HappeningsMetaDto.h"

namespace View::Adm {

class FakeEventParts {
public:
    static Model::Happenings::MarathonDto FakeMarathon();
    static Model::Happenings::SeasonPassDto FakeSeasonPass();

    static void GuiMarathonFields(Model::Happenings::MarathonDto& md);
    void GuiSeasonPassFields(Model::Happenings::SeasonPassDto& sp);

    // The league "+1" and "-1" of the marathon editor.
    static void AddLeague(Model::Happenings::MarathonDto& md);
    static void RemoveLastLeague(Model::Happenings::MarathonDto& md);

private:
    static void GuiLeagues(Model::Happenings::MarathonDto& md);

    bool showRewards = false;
    bool showGoldenSafe = false;
    bool seasonPassDropdown = false;
};

}  // namespace View::Adm
