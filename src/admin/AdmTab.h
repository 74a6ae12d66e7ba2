#pragma once
// One tab of the admin panel: its title on the toolbar and its content, drawn on
// every GUI pass while it is selected.

#include <string>

namespace View::Adm {

class AdmTab {
public:
    virtual ~AdmTab() = default;
    virtual std::string GetName() const = 0;
    virtual void OnGuiTab() = 0;
};

}  // namespace View::Adm
