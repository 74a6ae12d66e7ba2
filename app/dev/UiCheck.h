#pragma once
// hotel-dev ui check: builds interface templates in each language and names what does
// not hold up (texts that do not fit, missing text keys, sprites and references that
// do not resolve).

#include "dev/DevCommand.h"

namespace Dev {

// The arguments after "ui check"; 0 when every template is sound, 1 when not, 2 for
// a usage error.
int RunUiCheck(const Args& args);
extern const char* const uiCheckUsage;

}  // namespace Dev
