/*
 * Ties the scene-file keys of a text renderer to its members, so a key renamed here no longer
 * matches existing scene files.
 */
#include "platform/text/TextComponents.h"

#include <stdexcept>
#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/text/TextRenderer.h"

namespace Platform {
namespace {

// Matching is exact and case-sensitive; any other word throws with the accepted ones in the
// message, rather than falling back to a default alignment.
TextAlignment ReadAlignment(const SceneFileValue& value, SceneFileBindContext&) {
    const std::string& text = value.AsText();
    if (text == "left") return TextAlignment::left;
    if (text == "center") return TextAlignment::center;
    if (text == "right") return TextAlignment::right;
    throw std::invalid_argument("an alignment is \"left\", \"center\" or \"right\", not \"" + text + "\"");
}

}  // namespace

void RegisterTextComponents(ComponentRegistry& registry) {
    registry.Add<TextRenderer>("TextRenderer")
        .Field("text", &TextRenderer::text)
        .Field("fontSize", &TextRenderer::fontSize)
        .Field("color", &TextRenderer::color)
        .Field("alignment", &TextRenderer::alignment, ReadAlignment)
        .Field("sortingLayer", &TextRenderer::sortingLayer)
        .Field("sortingOrder", &TextRenderer::sortingOrder);
}

}  // namespace Platform
