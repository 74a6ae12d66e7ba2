/*
 * Stores the tab index as a small JSON file and turns exceptions into the default state or a false
 * result.
 */
#include "admin/AdmPopupState.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "foundation/core/files/FileUtils.h"
#include "platform/device/DataFolder.h"
#include "platform/json/BoundedJson.h"

namespace View::Adm {

std::string AdmPopupState::Path() { return Platform::DataFolder::PathOf(fileName); }

AdmPopupState AdmPopupState::Read() {
    AdmPopupState state;
    try {
        if (!Core::Utils::FileUtils::Exists(Path())) return state;
        const auto json = Platform::ParseBoundedJsonOrDiscarded(Core::Utils::FileUtils::ReadAllText(Path()));
        if (!json.is_object()) return state;
        const auto it = json.find("tabIdx");
        // A string or a fraction such as 2.0 is ignored and leaves 0. The range is not checked
        // here; AdmPopup's constructor compares the index with its tabs.
        if (it != json.end() && it->is_number_integer()) state.tabIdx = it->get<int>();
    } catch (const std::exception&) {
        return AdmPopupState{};
    }
    return state;
}

bool AdmPopupState::Save() const {
    try {
        Core::Utils::FileUtils::WriteAllText(Path(), nlohmann::json{{"tabIdx", tabIdx}}.dump());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace View::Adm
