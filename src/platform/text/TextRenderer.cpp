/*
 * Lays a marked-up text out as quads. Layout does the work for both public callers: PreferredWidth
 * asks only for the widest line, CollectDraws for the draw items. It first gathers pieces line by
 * line in coordinates relative to each line's start and baseline, because alignment needs finished
 * line widths. A second pass then shifts the lines and takes the corners through the object's
 * transform. Nothing is kept between calls, so changes to the public fields show in the next one.
 */
#include "platform/text/TextRenderer.h"

#include <algorithm>

#include "platform/render/SpriteSheet.h"
#include "platform/scene/ScenePath.h"
#include "platform/scene/Transform.h"
#include "platform/text/TextMarkup.h"

namespace Platform {
namespace {

struct Piece {
    DrawItem item;  // corners in line space: x from the line's start, y from its baseline
    float width = 0;
};

}  // namespace

const FontAsset* TextRenderer::fontAsset() const {
    if (font) return font.get();
    auto loaded = FontAsset::Load(mainFontPath);
    // The raw pointer outlives `loaded` because FontAsset keeps its loaded assets; it must not be
    // held across UnloadAll.
    return loaded.get();
}

float TextRenderer::PreferredWidth() const {
    float widest = 0;
    Layout(nullptr, &widest);
    return widest;
}

void TextRenderer::CollectDraws(std::vector<DrawItem>& out) const { Layout(&out, nullptr); }

void TextRenderer::Layout(std::vector<DrawItem>* out, float* widest) const {
    const FontAsset* asset = fontAsset();
    // The caller's outputs stay untouched here, so PreferredWidth gives 0 for an empty text or a
    // missing font.
    if (!asset || text.empty()) return;
    // The line measures come from the main regular face alone, so bold or fallback characters do
    // not change the line spacing.
    const float ascent = asset->face().ascent() * fontSize, descent = asset->face().descent() * fontSize;
    const float lineHeight = ascent + descent;

    std::vector<std::vector<Piece>> lines(1);
    std::vector<float> lineWidths(1, 0);
    auto place = [&](Piece piece) {
        // The corners move by the line's width so far, so this must come before the piece's own
        // width is added.
        for (auto& corner : piece.item.corners) corner.x += lineWidths.back();
        lineWidths.back() += piece.width;
        lines.back().push_back(std::move(piece));
    };

    for (const TextRun& run : ParseTextMarkup(text)) {
        if (run.kind == TextRun::Kind::lineBreak) {
            lines.emplace_back();
            lineWidths.push_back(0);
            continue;
        }
        // A tag's colour replaces the renderer's, but the alphas multiply, so fading the renderer
        // fades coloured words too.
        Color tint = run.look.color ? Color{run.look.color->r, run.look.color->g, run.look.color->b,
                                            run.look.color->a * color.a}
                                    : color;
        if (run.kind == TextRun::Kind::sprite) {
            const Sprite* icon = SpriteSheet::Main().Find(run.sprite);
            float height = fontSize * 1.1f;
            // An icon keeps its sprite's proportions; an unknown sprite or one without height
            // takes a square. At font size 0.5 it is 0.55 high, with a margin of 0.025 on either
            // side.
            float width = icon && icon->rect.height > 0 ? height * icon->rect.width / icon->rect.height : height;
            Piece piece;
            piece.width = width + fontSize * 0.1f;
            float bottom = -descent * 0.8f, left = fontSize * 0.05f;
            piece.item.sprite = run.sprite;
            piece.item.color = {1, 1, 1, color.a};
            piece.item.corners = {Vector2{left, bottom}, {left + width, bottom}, {left + width, bottom + height},
                                  {left, bottom + height}};
            place(std::move(piece));
            continue;
        }
        // One piece per stretch of characters drawn by the same face.
        std::u32string characters = DecodeUtf8(run.text);
        std::size_t start = 0;
        while (start < characters.size()) {
            // Bold is chosen after the fallback, so a fallback font's own bold face is used when
            // it has one.
            const FontAsset& drawer = asset->AssetFor(characters[start]);
            std::size_t end = start + 1;
            while (end < characters.size() && &asset->AssetFor(characters[end]) == &drawer) ++end;
            const FontFile& face = run.look.bold ? drawer.boldFace() : drawer.face();
            float width = 0;
            for (std::size_t k = start; k < end; ++k) width += face.Advance(characters[k]) * fontSize;
            Piece piece;
            piece.width = width;
            piece.item.text = EncodeUtf8(std::u32string_view(characters).substr(start, end - start));
            piece.item.font = &face;
            piece.item.italic = run.look.italic;
            piece.item.color = tint;
            piece.item.corners = {Vector2{0, -descent}, {width, -descent}, {width, ascent}, {0, ascent}};
            place(std::move(piece));
            start = end;
        }
    }

    float maxWidth = *std::max_element(lineWidths.begin(), lineWidths.end());
    if (widest) *widest = maxWidth;
    if (!out) return;

    const Transform& t = transform();
    const float z = t.position().z;
    const DrawPath path(ScenePath(gameObject()));
    const float top = lineHeight * float(lines.size()) / 2;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float shift = alignment == TextAlignment::left ? 0
                      : alignment == TextAlignment::right ? -lineWidths[l]
                                                          : -lineWidths[l] / 2;
        // Lines run down from half the block's height. With ascent 0.4, descent 0.1 and two lines,
        // top is 0.5 and the baselines are at 0.1 and -0.4.
        float baseline = top - lineHeight * float(l) - ascent;
        for (Piece& piece : lines[l]) {
            DrawItem& item = out->emplace_back(std::move(piece.item));
            for (auto& corner : item.corners) corner = t.TransformPoint({corner.x + shift, corner.y + baseline, 0}).xy();
            item.sortingLayer = sortingLayer;
            item.sortingOrder = sortingOrder;
            item.z = z;
            item.path = path;
        }
    }
}

}  // namespace Platform
