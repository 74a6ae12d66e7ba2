#pragma once
// Whether a line written to the log now goes anywhere: to the console or to a
// listener. A caller whose line takes work to make may leave it out when nobody
// hears it.

namespace Platform {

bool IsLogHeard();

}  // namespace Platform
