/*
 * Turns quads into text: DrawListText joins the lines DrawListLine makes, and the floats on a line
 * go through Number. Optional parts are left out when unset and the rest keep one fixed order, so
 * equal quads give equal lines.
 */
#include "platform/render/DrawList.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/render/Material.h"

namespace Platform {
namespace {

std::string Number(float value) {
    // Rounding in double first makes 5.2004 print as 5.200, which the trimming cuts to 5.2. For 10
    // the text is 10.000 and ends as 10: the point stops the loop before it reaches the zeros of
    // the whole part.
    double rounded = std::round(double(value) * 1000.0) / 1000.0;
    if (rounded == 0) rounded = 0;  // no "-0"
    std::string text = fmt::format("{:.3f}", rounded);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string DrawListLine(const DrawItem& item) {
    std::string line = item.path.empty() ? std::string("-") : item.path.str();
    if (!item.sprite.empty()) line += " sprite=" + item.sprite;
    if (!item.text.empty()) line += " text=\"" + item.text + "\"";
    // Tells only that there is a texture; a sprite's name on the line makes the word unnecessary.
    if (item.texture && item.sprite.empty()) line += " texture";
    line += fmt::format(" layer={} order={} z={}", item.sortingLayer, item.sortingOrder, Number(item.z));
    line += fmt::format(" color={},{},{},{}", Number(item.color.r), Number(item.color.g), Number(item.color.b),
                        Number(item.color.a));
    if (item.material) line += " material=" + item.material->shader().name;
    if (item.greyscale > 0) line += " greyscale=" + Number(item.greyscale);
    if (item.clip)
        line += fmt::format(" clip={},{},{},{}", Number(item.clip->x), Number(item.clip->y), Number(item.clip->width),
                            Number(item.clip->height));
    line += " corners=";
    for (std::size_t i = 0; i < item.corners.size(); ++i)
        line += fmt::format("{}{},{}", i ? " " : "", Number(item.corners[i].x), Number(item.corners[i].y));
    return line;
}

std::string DrawListText(const std::vector<DrawItem>& items) {
    std::string text;
    for (auto& item : items) text += DrawListLine(item) + "\n";
    return text;
}

}  // namespace Platform
