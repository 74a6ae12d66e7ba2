#pragma once
// A frame's quads as text, one line each, for tests to compare with a golden file and
// for people to read:
//
//   Hotel/Floor sprite=floor_wood layer=0 order=0 z=0 color=1,1,1,1 corners=0,0 9,0 9,5.2 0,5.2
//
// Numbers are rounded to three decimals (with trailing zeros left out) so the list
// does not change with the last bits of a float.

#include <string>
#include <vector>

#include "platform/render/DrawItem.h"

namespace Platform {

std::string DrawListLine(const DrawItem& item);
std::string DrawListText(const std::vector<DrawItem>& items);

}  // namespace Platform
