#pragma once
// The level's side of the cascade tables: what a slot counts.

#include "data/tables/cascade/CascadeTarget.h"
