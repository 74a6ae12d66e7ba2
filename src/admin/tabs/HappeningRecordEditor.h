#pragma once
// The live-events tab's editor of the player's record of one event: its dates and
// flags, and for a season pass its tokens, level and golden ticket. Every change runs
// as a journalled command on that record.

#include <optional>
#include <string>

#include "admin/gui/Fields.h"

namespace Core {
class App;
}
namespace Model::Happenings {
class HappeningMeta;
}
namespace Model::Players::SubStates {
class PlayerHappening;
}

namespace View::Adm {

class HappeningRecordEditor {
public:
    explicit HappeningRecordEditor(Core::App& app) : app(app) {}

    // The id of the record whose editor is open, none when closed.
    std::optional<int32_t> editState;
    // Opens the editor of that record; the finished toggle forgets its pending edit.
    void SetEditState(int32_t recordId);

    // Draws the editor of the record; false when the record was removed in this pass.
    bool OnGui(const Model::Players::SubStates::PlayerHappening& record, const Model::Happenings::HappeningMeta& meta);

    // The tokens after a step, never below 0.
    static int32_t StepTokens(int32_t tokens, int32_t step);
    // The level after a step or an entry, within 0..maxLevel.
    static int32_t ClampLevel(int64_t level, int32_t maxLevel);
    // "yyyy-MM-ddTHH:mm:ss+hh:mm" of an instant in its own offset.
    static std::string IsoDate(int64_t unixMillis, int32_t offsetMinutes);

private:
    void GuiSeasonPassFields(const Model::Players::SubStates::PlayerHappening& record);

    Core::App& app;
    Components::ImmediateGUI::BoolField editStateFinished{"finished"};
    Components::ImmediateGUI::BoolField editStateForcePassed{"forcePassed"};
    Components::ImmediateGUI::IntField editLastPopupState{"lastPopupState"};
    Components::ImmediateGUI::IntField tokensField{"Tokens: "};
    Components::ImmediateGUI::IntField levelField{"Level: "};
};

}  // namespace View::Adm
