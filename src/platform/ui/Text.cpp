/*
 * Turns a string into placed pieces of text and sprites in two cached stages. Atoms splits the
 * marked-up string into words, spaces, sprites and breaks measured at size 1, and LayOut scales
 * these to a size and sets them in lines. Lines chooses the size, keeps the result and remakes it
 * when an input it compares has changed; BuildQuads then moves copies of the kept pieces into the
 * rectangle. The preferred sizes call LayOut directly at fontSize, so they leave the lines kept
 * for drawing alone.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SpriteSheet.h"
#include "platform/scene/RectTransform.h"
#include "platform/text/TextMarkup.h"
#include "platform/text/TextRenderer.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Platform {
namespace {

Text::Localizer& TheLocalizer() {
    static Text::Localizer localizer;
    return localizer;
}

constexpr float spriteHeightEm = 1.1f;
constexpr float spriteGapEm = 0.1f;

}  // namespace

// Texts with a key pick up the new words the next time their lines are asked for, because Lines
// and Atoms compare the displayed text and not the key.
void Text::SetLocalizer(Localizer localizer) { TheLocalizer() = std::move(localizer); }

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    // Writing `text` directly still changes what is drawn, but only this call tells the layouts. A
    // plain Transform has no rectangle to lay out, hence the cast.
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

std::string Text::DisplayedText() const {
    if (key.empty()) return text;
    if (TheLocalizer())
        if (auto found = TheLocalizer()(key)) return *found;
    return key;
}

const FontAsset* Text::fontAsset() const {
    auto loaded = FontAsset::Load(font.empty() ? TextRenderer::mainFontPath : std::string_view(font));
    return loaded.get();
}

// Widths are kept in ems, so the many sizes best fit tries share one list and only multiply.
const std::vector<Text::Atom>& Text::Atoms() const {
    std::string shown = DisplayedText();
    if (atomsBuilt && shown == atomsText && font == atomsFont) return atoms;
    atomsBuilt = true;
    atomsText = shown;
    atomsFont = font;
    atoms.clear();
    const FontAsset* asset = fontAsset();
    if (!asset) return atoms;
    for (const TextRun& run : ParseTextMarkup(shown)) {
        if (run.kind == TextRun::Kind::lineBreak) {
            atoms.emplace_back().kind = Atom::Kind::lineBreak;
            continue;
        }
        if (run.kind == TextRun::Kind::sprite) {
            Atom atom;
            atom.kind = Atom::Kind::sprite;
            atom.sprite = run.sprite;
            const Sprite* icon = SpriteSheet::Main().Find(run.sprite);
            // An icon that is not found, or has no height, takes the room of a square one. A 60 by
            // 30 icon has aspect 2 and takes 1.1 * 2 + 0.1 = 2.3 em.
            float aspect = icon && icon->rect.height > 0 ? icon->rect.width / icon->rect.height : 1;
            atom.width = spriteHeightEm * aspect + spriteGapEm;
            atoms.push_back(std::move(atom));
            continue;
        }
        // Split by whole characters, so that no cut falls inside a UTF-8 sequence.
        std::u32string characters = DecodeUtf8(run.text);
        std::size_t start = 0;
        while (start < characters.size()) {
            // A stretch of spaces, or of other characters drawn by one face.
            const bool space = characters[start] == U' ';
            const FontAsset& drawer = asset->AssetFor(characters[start]);
            std::size_t end = start + 1;
            while (end < characters.size() && (characters[end] == U' ') == space &&
                   (space || &asset->AssetFor(characters[end]) == &drawer))
                ++end;
            const FontFile& face = run.look.bold ? drawer.boldFace() : drawer.face();
            Atom atom;
            atom.kind = space ? Atom::Kind::space : Atom::Kind::word;
            atom.characters = EncodeUtf8(std::u32string_view(characters).substr(start, end - start));
            // Spaces are measured with the main asset's face even between words drawn by a
            // fallback.
            atom.face = space ? &(run.look.bold ? asset->boldFace() : asset->face()) : &face;
            atom.italic = run.look.italic;
            atom.color = run.look.color;
            for (std::size_t k = start; k < end; ++k) atom.width += atom.face->Advance(characters[k]);
            atoms.push_back(std::move(atom));
            start = end;
        }
    }
    return atoms;
}

// Taken from the main asset's regular face alone, so bold words, fallback characters and sprites
// do not make a line taller. Ascent and descent are both counted as positive.
float Text::LineHeight(float size) const {
    const FontAsset* asset = fontAsset();
    if (!asset) return size;
    return (asset->face().ascent() + asset->face().descent()) * size * lineSpacing;
}

std::vector<Text::Line> Text::LayOut(float size, float width, bool wrapLines, std::vector<DrawItem>*) const {
    const FontAsset* asset = fontAsset();
    // There is one line from the start, so an empty text still counts one line and is one line
    // high.
    std::vector<Line> lines(1);
    if (!asset) return lines;
    const float ascent = asset->face().ascent() * size, descent = asset->face().descent() * size;
    const auto& list = Atoms();

    // Puts an atom at the end of the last line, either lengthening the line's last piece or
    // starting a new one, and moves the line's width on.
    auto place = [&](const Atom& atom) {
        Line& line = lines.back();
        const float w = atom.width * size;
        if (atom.kind == Atom::Kind::sprite) {
            DrawItem item;
            // Half the gap goes on each side: at size 20 the 2.3 em icon takes 46 units and is
            // drawn 44 wide, starting 1 unit in.
            float height = size * spriteHeightEm, left = line.width + size * spriteGapEm / 2;
            float bottom = -descent * 0.8f;
            item.sprite = atom.sprite;
            // White, so the text's colour does not tint the icon; only its alpha does, so both
            // fade together.
            item.color = {1, 1, 1, color.a};
            item.corners = {Vector2{left, bottom}, {left + w - size * spriteGapEm, bottom},
                            {left + w - size * spriteGapEm, bottom + height}, {left, bottom + height}};
            line.pieces.push_back(std::move(item));
        } else {
            Color tint = atom.color ? Color{atom.color->r, atom.color->g, atom.color->b, atom.color->a * color.a} : color;
            DrawItem* last = line.pieces.empty() ? nullptr : &line.pieces.back();
            // Neighbours of one look become one piece. A space may join a piece of any face, so
            // words in a fallback face stay together across it. A sprite's piece has no text, so
            // nothing is added to it.
            if (last && !last->text.empty() && (last->font == atom.face || atom.kind == Atom::Kind::space) &&
                last->italic == atom.italic && last->color == tint) {
                last->text += atom.characters;
                // Corners 1 and 2 are the right-hand ones; the left edge stays.
                last->corners[1].x += w;
                last->corners[2].x += w;
            } else if (atom.kind == Atom::Kind::word) {
                DrawItem item;
                item.text = atom.characters;
                item.font = atom.face;
                item.italic = atom.italic;
                item.color = tint;
                item.corners = {Vector2{line.width, -descent}, {line.width + w, -descent}, {line.width + w, ascent},
                                {line.width, ascent}};
                line.pieces.push_back(std::move(item));
            }
        }
        // A space that joined no piece draws nothing but still takes its width here.
        line.width += w;
    };

    std::size_t i = 0;
    while (i < list.size()) {
        const Atom& atom = list[i];
        if (atom.kind == Atom::Kind::lineBreak) {
            lines.emplace_back();
            ++i;
            continue;
        }
        if (atom.kind == Atom::Kind::space) {
            // Spaces show only between words of one line.
            std::size_t next = i + 1;
            float spaces = atom.width;
            while (next < list.size() && list[next].kind == Atom::Kind::space) spaces += list[next++].width;
            bool lineStart = lines.back().pieces.empty() && lines.back().width == 0;
            // Spaces at the end of a line are dropped without adding width; otherwise they would
            // push centred and right-aligned lines to the left.
            if (next >= list.size() || list[next].kind == Atom::Kind::lineBreak) {
                i = next;
                continue;
            }
            // The word after the spaces.
            float word = 0;
            for (std::size_t k = next; k < list.size() && list[k].kind != Atom::Kind::space &&
                                       list[k].kind != Atom::Kind::lineBreak;
                 ++k)
                word += list[k].width;
            // The spaces and the word after them are tried together, and on a break the spaces
            // vanish. At size 20 and width 100, a line of 60 with a 0.25 em space and a 2 em word
            // needs 105, so the word opens a new line. The 0.01 absorbs rounding when the width is
            // just enough.
            if (wrapLines && !lineStart && lines.back().width + (spaces + word) * size > width + 0.01f) {
                lines.emplace_back();
            } else if (!lineStart || !wrapLines) {
                // Spaces that open a line are kept only when wrapping is off.
                for (std::size_t k = i; k < next; ++k) place(list[k]);
            }
            i = next;
            continue;
        }
        // A word (it may be made of several atoms of different looks).
        std::size_t end = i;
        float word = 0;
        while (end < list.size() && list[end].kind != Atom::Kind::space && list[end].kind != Atom::Kind::lineBreak)
            word += list[end++].width;
        // A word wider than the whole line is not split: it stands at the line's start and runs
        // past the width.
        if (wrapLines && lines.back().width > 0 && lines.back().width + word * size > width + 0.01f) lines.emplace_back();
        for (std::size_t k = i; k < end; ++k) place(list[k]);
        i = end;
    }
    return lines;
}

bool Text::Fits(float size, const Rect& r) const {
    auto lines = LayOut(size, r.width, wrap, nullptr);
    if (LineHeight(size) * float(lines.size()) > r.height + 0.01f) return false;
    // Wrapping does not bound the width, as a single long word can stick out, so each line is
    // checked too.
    for (auto& line : lines)
        if (line.width > r.width + 0.01f) return false;
    return true;
}

const std::vector<Text::Line>& Text::Lines(const Rect& r) const {
    std::string localized;
    if (!key.empty()) localized = DisplayedText();
    const std::string& shown = key.empty() ? text : localized;
    // Compares the inputs, so fields may be written directly with no call to mark them changed.
    // `cache.size` is the fontSize asked for; the size best fit arrives at is kept apart in
    // `drawnSize`.
    if (cache.valid && cache.text == shown && cache.font == font && cache.width == r.width && cache.height == r.height && cache.size == fontSize &&
        cache.color == color && cache.wrap == wrap && cache.bestFit == bestFit && cache.minSize == minFontSize &&
        cache.maxSize == maxFontSize && cache.lineSpacing == lineSpacing)
        return cache.lines;
    float size = fontSize;
    if (bestFit) {
        // The largest size that fits, to a tenth of a unit.
        float low = std::min(minFontSize, maxFontSize), high = std::max(minFontSize, maxFontSize);
        // The upper bound is tried by itself because the halving below only tests sizes between
        // the bounds.
        if (Fits(high, r)) {
            size = high;
        } else {
            size = low;
            // Keeps `low` as the best size known to fit, or the minimum if none has. From 10 to 72
            // the first try is 41, and ten halvings bring the 62 units between them under 0.1.
            while (high - low > 0.1f) {
                float mid = (low + high) / 2;
                if (Fits(mid, r)) size = low = mid;
                else high = mid;
            }
        }
    }
    cache.lines = LayOut(size, r.width, wrap, nullptr);
    cache.valid = true;
    cache.text = shown;
    cache.font = font;
    cache.width = r.width;
    cache.height = r.height;
    cache.size = fontSize;
    cache.color = color;
    cache.wrap = wrap;
    cache.bestFit = bestFit;
    cache.minSize = minFontSize;
    cache.maxSize = maxFontSize;
    cache.lineSpacing = lineSpacing;
    cache.drawnSize = size;
    return cache.lines;
}

float Text::DrawnFontSize() const {
    (void)Lines(rectTransform().rect());
    return cache.drawnSize;
}

int Text::LineCount() const { return int(Lines(rectTransform().rect()).size()); }

bool Text::Overflows() const {
    const Rect r = rectTransform().rect();
    // With best fit on, this is true only when the smallest allowed size does not fit either.
    return !Fits(DrawnFontSize(), r);
}

float Text::PreferredWidth() const {
    float widest = 0;
    // The width of 0 is not used when wrapping is off; line breaks in the text still split it.
    for (auto& line : LayOut(fontSize, 0, false, nullptr)) widest = std::max(widest, line.width);
    return widest;
}

float Text::HeightForWidth(float width) const {
    return LineHeight(fontSize) * float(LayOut(fontSize, width, wrap, nullptr).size());
}

float Text::PreferredHeight() const { return HeightForWidth(rectTransform().rect().width); }

void Text::BuildQuads(std::vector<DrawItem>& out) const {
    const FontAsset* asset = fontAsset();
    if (!asset) return;
    const Rect r = rectTransform().rect();
    const auto& lines = Lines(r);
    // Read after Lines, which is what brings `drawnSize` up to date.
    const float size = cache.drawnSize;
    const float lineHeight = LineHeight(size);
    const float ascent = asset->face().ascent() * size;
    const float total = lineHeight * float(lines.size());
    // The y axis points up. A middle-aligned block too tall for the rectangle sticks out equally
    // above and below.
    float top = verticalAlignment == VerticalTextAlignment::top      ? r.yMax()
                : verticalAlignment == VerticalTextAlignment::bottom ? r.yMin() + total
                                                                     : r.center().y + total / 2;
    // Line spacing is shared above and below the glyphs. With ascent 18, descent 6 and spacing 1.5
    // a line is 36 high and the gap 6; two lines centred on 0 start at 36 and have baselines at 12
    // and -24.
    const float gap = (lineHeight - (asset->face().ascent() + asset->face().descent()) * size) / 2;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = alignment == HorizontalTextAlignment::left    ? r.xMin()
                  : alignment == HorizontalTextAlignment::right ? r.xMax() - line.width
                                                                : r.center().x - line.width / 2;
        float baseline = top - lineHeight * float(l) - gap - ascent;
        for (const DrawItem& piece : line.pieces) {
            // Moves a copy, since the cached piece must stay relative to its line for the next
            // build.
            DrawItem& item = out.emplace_back(piece);
            for (auto& c : item.corners) c = {c.x + x, c.y + baseline};
        }
    }
}

}  // namespace Platform
