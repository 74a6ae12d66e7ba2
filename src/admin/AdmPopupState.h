#pragma once
// The admin panel's remembered tab: "AdmPopupState.json" in the data folder, one JSON
// object with the member `tabIdx`. A missing or unreadable file is the first tab.

#include <string>

namespace View::Adm {

struct AdmPopupState {
    static constexpr const char* fileName = "AdmPopupState.json";

    int tabIdx = 0;

    static std::string Path();
    static AdmPopupState Read();
    // False when the file could not be written (the next opening falls back).
    bool Save() const;
};

}  // namespace View::Adm
