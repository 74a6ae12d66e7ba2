#pragma once
// Whether the player has the developer's rights, as the screens and popups ask it
// (their developer panes show only then). The application's admin module answers it.

namespace Core::AppModule {

class AdmRights {
public:
    virtual ~AdmRights() = default;
    virtual bool isAdm() const = 0;
};

}  // namespace Core::AppModule
