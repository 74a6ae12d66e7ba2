#pragma once
// Turns a posed skeleton into quads: one per slot that shows an attachment, in slot
// order, placed through the object's transform, coloured by skeleton x slot x
// attachment colour.

#include <vector>

#include "platform/animation/Skeleton.h"
#include "platform/render/DrawItem.h"

namespace Platform {

class Transform;
class Texture;

// `base` carries the sorting, material and path fields every quad takes; with
// `pageTexture` the quads draw that texture's rectangles instead of sprites.
void AppendSkeletonDraws(const Skeleton& skeleton, const Transform& transform, const DrawItem& base,
                         const Texture* pageTexture, std::vector<DrawItem>& out);

}  // namespace Platform
