#include "ui/screens/avatar/SocialLoginHooks.h"

namespace View::Screen {

SocialLoginHooks& SocialLoginHooks::Installed() {
    static SocialLoginHooks hooks;
    return hooks;
}

void SocialLoginHooks::Install(SocialLoginHooks hooks) { Installed() = std::move(hooks); }

}  // namespace View::Screen
