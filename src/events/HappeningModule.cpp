/*
 * Supplies the default body that needs the complete HappeningMetaDto type: an empty list.
 */
#include "events/HappeningModule.h"

#include "data/player/happenings/HappeningsMetaDto.h"

namespace Core::AppModule::Happenings {

std::vector<Model::Happenings::HappeningMetaDto> HappeningModule::AdmLoadFakeEventsMetaJson() { return {}; }

}  // namespace Core::AppModule::Happenings
