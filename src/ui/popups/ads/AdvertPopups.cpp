/*
 * A registration entry point that leaves the given registry unchanged.
 */
#include "ui/popups/ads/AdvertPopups.h"

#include "platform/scene/ComponentRegistry.h"

namespace View::Popups {

void RegisterAdvertPopups(Platform::ComponentRegistry& registry) { (void)registry; }

}  // namespace View::Popups
