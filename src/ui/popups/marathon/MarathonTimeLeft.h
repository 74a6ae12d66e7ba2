#pragma once
// The time left until the end of scoring of the running marathon, as the marathon's
// screens count it down; empty without a marathon or once it has passed.

#include <string>

namespace Core::AppModule::Happenings::Marathon {
class MarathonCtl;
}

namespace View::Popups::Marathon {

std::string MarathonTimeLeft(const Core::AppModule::Happenings::Marathon::MarathonCtl& ctl);

}  // namespace View::Popups::Marathon
