#pragma once
// The short countdown to the running kitty's shown finish time; the empty text once
// it has passed or without a running kitty.

#include <string>

namespace Core::AppModule::Happenings::GoldKitty {
class GoldKittyCtl;
}

namespace View::Popups::GoldKitty {

std::string KittyTimeLeft(const Core::AppModule::Happenings::GoldKitty::GoldKittyCtl& ctl);

}  // namespace View::Popups::GoldKitty
