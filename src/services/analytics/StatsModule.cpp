/*
 * Click reports do nothing by default; a derived module overrides this to record them.
 */
#include "services/analytics/StatsModule.h"

#include "services/analytics/ClickContext.h"

namespace Core::Managers::Analytics {

void StatsModule::OnClick(ButtonId, const std::optional<ClickContext>&, int32_t) {}

}  // namespace Core::Managers::Analytics
