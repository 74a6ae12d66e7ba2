#pragma once
// Held while an admin popup is open: the developer panes hide meanwhile.

namespace View::Adm {

class AdmPopupMark {
public:
    AdmPopupMark();
    ~AdmPopupMark();
    AdmPopupMark(const AdmPopupMark&) = delete;
    AdmPopupMark& operator=(const AdmPopupMark&) = delete;

    static bool anyOpen();
};

}  // namespace View::Adm
