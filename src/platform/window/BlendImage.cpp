#include "platform/window/BlendImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/window/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {
namespace {

inline std::uint32_t Tinted(std::uint32_t s, BlendTint tint) {
    std::uint32_t a = (s >> 24) * tint.a / 255, r = ((s >> 16) & 0xff) * tint.r / 255,
                  g = ((s >> 8) & 0xff) * tint.g / 255, b = (s & 0xff) * tint.b / 255;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// The whole pixels x (centre x + 0.5) where 0 <= start + step * (x + 0.5) < 1.
void WithinUnit(float start, float step, int& x0, int& x1) {
    if (std::abs(step) < 1e-9f) {
        if (start < 0 || start >= 1) x1 = x0;
        return;
    }
    float a = -start / step, b = (1 - start) / step;
    if (a > b) std::swap(a, b);
    x0 = std::max(x0, int(std::ceil(a - 0.5f)));
    x1 = std::min(x1, int(std::ceil(b - 0.5f)));
}

// A pixel as its runs take it: left out, copied, or blended.
enum class AlphaKind { transparent, opaque, translucent };

inline AlphaKind KindOf(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    return alpha == 0 ? AlphaKind::transparent : alpha == 255 ? AlphaKind::opaque : AlphaKind::translucent;
}

// The first x from `x` on (or `end`) whose pixel is not of the kind: four pixels at a
// time where SSE2 is there (a large picture's opaque middle, its clear margins).
int RunEnd(const std::uint32_t* row, int x, int end, AlphaKind kind) {
#if defined(__SSE2__)
    const __m128i low = _mm_set1_epi32(0xff), none = _mm_setzero_si128();
    for (; x + 4 <= end; x += 4) {
        const __m128i alpha = _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), 24);
        const __m128i clear = _mm_cmpeq_epi32(alpha, none), shut = _mm_cmpeq_epi32(alpha, low);
        const __m128i same = kind == AlphaKind::transparent ? clear
                             : kind == AlphaKind::opaque    ? shut
                                                            : _mm_andnot_si128(_mm_or_si128(clear, shut), _mm_set1_epi32(-1));
        const int lanes = _mm_movemask_ps(_mm_castsi128_ps(same));
        if (lanes != 0xf) return x + __builtin_ctz(unsigned(~lanes));
    }
#endif
    while (x < end && KindOf(row[x]) == kind) ++x;
    return x;
}

}  // namespace

BlendImage::BlendImage(std::vector<std::uint32_t> argb, int width, int height)
    : w(width), h(height), pixels(std::make_shared<const std::vector<std::uint32_t>>(std::move(argb))) {
    rowRuns.reserve(std::size_t(std::max(h, 0)) + 1);
    for (int y = 0; y < h; ++y) {
        rowRuns.push_back(std::uint32_t(runs.size()));
        const std::uint32_t* row = &(*pixels)[std::size_t(y) * std::size_t(w)];
        int x = RunEnd(row, 0, w, AlphaKind::transparent);
        while (x < w) {
            const AlphaKind kind = KindOf(row[x]);
            const int start = x;
            x = RunEnd(row, x, w, kind);
            runs.push_back({std::uint16_t(start), std::uint16_t(x), kind == AlphaKind::opaque});
            x = RunEnd(row, x, w, AlphaKind::transparent);
        }
    }
    rowRuns.push_back(std::uint32_t(runs.size()));
    const std::vector<std::uint32_t>& all = *pixels;
    if (!all.empty() && std::all_of(all.begin(), all.end(), [first = all[0]](std::uint32_t p) { return p == first; }))
        onlyColour = all[0];
}

const std::vector<std::uint32_t>& BlendImage::argb() const {
    static const std::vector<std::uint32_t> none;
    return pixels ? *pixels : none;
}

BlendImage::Box BlendImage::OpaqueBox() const {
    if (!opaque) opaque = OpaqueBoxOf(argb(), w, h);
    return *opaque;
}

BlendImage::Box BlendImage::OpaqueBoxOf(const std::vector<std::uint32_t>& argb, int width, int height) {
    Box found;
    if (width <= 0 || height <= 0 || argb.size() < std::size_t(width) * std::size_t(height)) return found;
    // Row by row, how many opaque pixels stand in each column down to this row; the
    // largest rectangle under that skyline (a stack of rising heights) is the largest
    // one ending on this row.
    std::vector<int> heights(std::size_t(width) + 1, 0);
    std::vector<int> stack;
    long best = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = &argb[std::size_t(y) * std::size_t(width)];
        bool any = false;
        for (int x = 0; x < width; ++x) {
            const bool shut = (row[x] >> 24) == 255;
            heights[std::size_t(x)] = shut ? heights[std::size_t(x)] + 1 : 0;
            any = any || shut;
        }
        if (!any) continue;  // no rectangle ends on a row without an opaque pixel
        stack.clear();
        for (int i = 0; i <= width; ++i) {  // heights[width] stays 0 and empties the stack
            while (!stack.empty() && heights[std::size_t(stack.back())] >= heights[std::size_t(i)]) {
                const int tall = heights[std::size_t(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (long(tall) * (i - left) > best) {
                    best = long(tall) * (i - left);
                    found = {left, y + 1 - tall, i, y + 1};
                }
            }
            stack.push_back(i);
        }
    }
    return found;
}

bool BlendImage::ShowsAnyIn(int u0, int v0, int u1, int v1) const {
    u0 = std::max(u0, 0);
    v0 = std::max(v0, 0);
    u1 = std::min(u1, w - 1);
    v1 = std::min(v1, h - 1);
    if (u0 > u1 || v0 > v1) return false;
    if (shownTiles.empty()) {
        const int across = ((w - 1) >> tileShift) + 1, down = ((h - 1) >> tileShift) + 1;
        tilesAcross = across + 1;
        shownTiles.assign(std::size_t(tilesAcross) * std::size_t(down + 1), 0);
        for (int y = 0; y < h; ++y)
            for (std::uint32_t k = rowRuns[std::size_t(y)]; k < rowRuns[std::size_t(y) + 1]; ++k)
                for (int tile = runs[k].x0 >> tileShift; tile <= (runs[k].x1 - 1) >> tileShift; ++tile)
                    shownTiles[std::size_t((y >> tileShift) + 1) * std::size_t(tilesAcross) + std::size_t(tile + 1)] = 1;
        for (int j = 1; j <= down; ++j)
            for (int i = 1; i <= across; ++i) {
                const std::size_t at = std::size_t(j) * std::size_t(tilesAcross) + std::size_t(i);
                shownTiles[at] += shownTiles[at - 1] + shownTiles[at - std::size_t(tilesAcross)] -
                                  shownTiles[at - std::size_t(tilesAcross) - 1];
            }
    }
    const std::size_t i0 = std::size_t(u0 >> tileShift), i1 = std::size_t(u1 >> tileShift) + 1,
                      j0 = std::size_t(v0 >> tileShift), j1 = std::size_t(v1 >> tileShift) + 1,
                      row = std::size_t(tilesAcross);
    return shownTiles[j1 * row + i1] - shownTiles[j0 * row + i1] - shownTiles[j1 * row + i0] + shownTiles[j0 * row + i0] > 0;
}

void BlendImage::DrawAt(const BlendTarget& target, int x, int y, BlendTint tint) const {
    const int rowBegin = std::max(0, target.clipY0 - y), rowEnd = std::min(h, target.clipY1 - y);
    const int left = target.clipX0 - x, right = target.clipX1 - x;
    const bool plain = tint.plain();
    // One colour throughout: its runs not copied whole are spans, tinted once, its pixels
    // never read.
    const std::optional<std::uint32_t> span =
        onlyColour ? std::optional(plain ? *onlyColour : Tinted(*onlyColour, tint)) : std::nullopt;
    for (int row = rowBegin; row < rowEnd; ++row) {
        const std::uint32_t* src = &(*pixels)[std::size_t(row) * std::size_t(w)];
        std::uint32_t* dst = target.pixels + std::ptrdiff_t(y + row) * target.pitch + x;
        for (std::uint32_t k = rowRuns[std::size_t(row)]; k < rowRuns[std::size_t(row) + 1]; ++k) {
            const Run& run = runs[k];
            const int x0 = std::max(int(run.x0), left), x1 = std::min(int(run.x1), right);
            if (x0 >= x1) continue;
            if (plain && run.opaque) {
                std::memcpy(dst + x0, src + x0, std::size_t(x1 - x0) * sizeof(std::uint32_t));
            } else if (span) {
                BlendSpan(dst + x0, x1 - x0, *span);
            } else if (plain) {
                BlendRun(dst + x0, src + x0, x1 - x0);
            } else {
                // Spans of one colour (a veil, a panel's middle) are tinted once and
                // blended as one; the pixels between them are tinted into a row of
                // their own and blended together.
                thread_local std::vector<std::uint32_t> tinted;
                if (tinted.size() < std::size_t(x1 - x0)) tinted.resize(std::size_t(x1 - x0));
                int pending = x0;  // x0 .. pending blended; pending .. i tinted
                for (int i = x0; i < x1;) {
                    const std::uint32_t colour = src[i];
                    int j = i + 1;
                    while (j < x1 && src[j] == colour) ++j;
                    if (j - i >= 8) {
                        BlendRun(dst + pending, tinted.data(), i - pending);
                        BlendSpan(dst + i, j - i, Tinted(colour, tint));
                        pending = j;
                    } else {
                        for (int k = i; k < j; ++k) tinted[std::size_t(k - pending)] = Tinted(colour, tint);
                    }
                    i = j;
                }
                BlendRun(dst + pending, tinted.data(), x1 - pending);
            }
        }
    }
}

void BlendImage::DrawMapped(const BlendTarget& target, Vector2 origin, Vector2 across, Vector2 down,
                            BlendTint tint) const {
    const float det = across.x * down.y - across.y * down.x;
    if (empty() || std::abs(det) < 1e-6f) return;
    if (across.y == 0 && down.x == 0 && across.x > 0 && down.y > 0) {
        DrawStretched(target, origin, across.x, down.y, tint);
        return;
    }
    // Screen offset (dx, dy) from the origin is (s, t) in the picture, both 0..1.
    const float sx = down.y / det, sy = -down.x / det, tx = -across.y / det, ty = across.x / det;
    const Vector2 corners[4] = {origin, origin + across, origin + down, origin + across + down};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const int yBegin = std::max(target.clipY0, int(std::floor(minY))), yEnd = std::min(target.clipY1, int(std::ceil(maxY)));
    const int xBegin = std::max(target.clipX0, int(std::floor(minX))), xEnd = std::min(target.clipX1, int(std::ceil(maxX)));
    const bool plain = tint.plain();
    const float fw = float(w), fh = float(h);
    const std::uint32_t* source = pixels->data();
    // Texel coordinates in 16.16 fixed point, stepped along a row.
    const std::int64_t du = std::int64_t(sx * fw * 65536.0f), dv = std::int64_t(tx * fh * 65536.0f);
    // A turned picture is read along slanted lines, a cache line or more a pixel, and
    // the next row reads the texels beside them: a band of rows is drawn a block of
    // columns at a time, so each block's texels are read while they are still cached.
    constexpr int bandRows = 8, blockColumns = 32;
    struct Span {
        int x0, x1;
        std::int64_t u, v;  // at x0
    };
    Span spans[bandRows];
    for (int band = yBegin; band < yEnd; band += bandRows) {
        const int rows = std::min(bandRows, yEnd - band);
        int bandX0 = xEnd, bandX1 = xBegin;
        for (int r = 0; r < rows; ++r) {
            const float dy = float(band + r) + 0.5f - origin.y;
            // At pixel x: s = sStart + sx * (x + 0.5), likewise t.
            const float sStart = sy * dy - sx * origin.x, tStart = ty * dy - tx * origin.x;
            Span& span = spans[r];
            span.x0 = xBegin;
            span.x1 = xEnd;
            WithinUnit(sStart, sx, span.x0, span.x1);
            WithinUnit(tStart, tx, span.x0, span.x1);
            if (span.x0 >= span.x1) continue;
            const float cx = float(span.x0) + 0.5f;
            span.u = std::int64_t((sStart + sx * cx) * fw * 65536.0f);
            span.v = std::int64_t((tStart + tx * cx) * fh * 65536.0f);
            bandX0 = std::min(bandX0, span.x0);
            bandX1 = std::max(bandX1, span.x1);
        }
        for (int block = bandX0; block < bandX1; block += blockColumns) {
            const int blockEnd = std::min(bandX1, block + blockColumns);
            // A block over none but transparent texels (between a glow's rays, past a
            // disc's rim) leaves the frame as it is: the texels under its corners' centres
            // and a texel more each way bound all it would read.
            {
                const float dx0 = float(block) + 0.5f - origin.x, dx1 = float(blockEnd) - 0.5f - origin.x,
                            dy0 = float(band) + 0.5f - origin.y, dy1 = float(band + rows) - 0.5f - origin.y;
                float uMin = INFINITY, uMax = -INFINITY, vMin = INFINITY, vMax = -INFINITY;
                for (const float dx : {dx0, dx1})
                    for (const float dy : {dy0, dy1}) {
                        const float u = (sx * dx + sy * dy) * fw, v = (tx * dx + ty * dy) * fh;
                        uMin = std::min(uMin, u);
                        uMax = std::max(uMax, u);
                        vMin = std::min(vMin, v);
                        vMax = std::max(vMax, v);
                    }
                if (!ShowsAnyIn(int(std::floor(uMin)) - 1, int(std::floor(vMin)) - 1, int(std::floor(uMax)) + 1,
                                int(std::floor(vMax)) + 1))
                    continue;
            }
            for (int r = 0; r < rows; ++r) {
                const Span& span = spans[r];
                const int x0 = std::max(span.x0, block), x1 = std::min(span.x1, blockEnd);
                if (x0 >= x1) continue;
                std::int64_t u = span.u + du * (x0 - span.x0), v = span.v + dv * (x0 - span.x0);
                // The block's texels, then blended together (four at a time, no branch a pixel).
                std::uint32_t sampled[blockColumns];
                const int n = x1 - x0;
                // Texel coordinates run in a line: with both ends inside the picture, so
                // is every one between them.
                const std::int64_t uLast = u + du * (n - 1), vLast = v + dv * (n - 1),
                                   uEnd = std::int64_t(w) << 16, vEnd = std::int64_t(h) << 16;
                if (std::min(u, uLast) >= 0 && std::max(u, uLast) < uEnd && std::min(v, vLast) >= 0 &&
                    std::max(v, vLast) < vEnd) {
                    for (int i = 0; i < n; ++i, u += du, v += dv)
                        sampled[i] = source[std::size_t(v >> 16) * std::size_t(w) + std::size_t(u >> 16)];
                } else {
                    for (int i = 0; i < n; ++i, u += du, v += dv) {
                        const int iu = std::clamp(int(u >> 16), 0, w - 1), iv = std::clamp(int(v >> 16), 0, h - 1);
                        sampled[i] = source[std::size_t(iv) * std::size_t(w) + std::size_t(iu)];
                    }
                }
                if (!plain)
                    for (int i = 0; i < n; ++i) sampled[i] = Tinted(sampled[i], tint);
                BlendRun(target.pixels + std::ptrdiff_t(band + r) * target.pitch + x0, sampled, n);
            }
        }
    }
}

void BlendImage::DrawStretched(const BlendTarget& target, Vector2 origin, float width, float height,
                               BlendTint tint) const {
    const int yBegin = std::max(target.clipY0, int(std::floor(origin.y))),
              yEnd = std::min(target.clipY1, int(std::ceil(origin.y + height)));
    const int xBegin = std::max(target.clipX0, int(std::floor(origin.x))),
              xEnd = std::min(target.clipX1, int(std::ceil(origin.x + width)));
    if (xBegin >= xEnd || yBegin >= yEnd) return;
    // Every row of the quad takes the same picture columns: the one under each frame
    // column's centre, and for each picture column the first frame column that takes it
    // or one to its right, so a row's runs map to frame spans without a test per pixel.
    thread_local std::vector<int> columns, firstFrameColumn;
    columns.assign(std::size_t(xEnd - xBegin), -1);
    firstFrameColumn.assign(std::size_t(w) + 1, xEnd);
    const float columnsPerPixel = float(w) / width, rowsPerPixel = float(h) / height;
    int next = 0;  // the picture column whose first frame column comes next
    for (int x = xBegin; x < xEnd; ++x) {
        const float s = (float(x) + 0.5f - origin.x) * columnsPerPixel;
        if (s < 0) continue;
        if (s >= float(w)) {
            for (; next <= w; ++next) firstFrameColumn[std::size_t(next)] = x;
            break;
        }
        const int column = std::min(int(s), w - 1);
        columns[std::size_t(x - xBegin)] = column;
        for (; next <= column; ++next) firstFrameColumn[std::size_t(next)] = x;
    }
    const bool plain = tint.plain();
    // The picture row drawn on the frame row just above, none when that one was not
    // drawn: a picture stretched taller takes each of its rows again on the rows below,
    // and there its opaque runs are the pixels just drawn above, copied whole.
    int rowAbove = -1;
    for (int y = yBegin; y < yEnd; ++y) {
        const float t = (float(y) + 0.5f - origin.y) * rowsPerPixel;
        if (t < 0 || t >= float(h)) {
            rowAbove = -1;
            continue;
        }
        const int row = std::min(int(t), h - 1);
        const std::uint32_t* src = &(*pixels)[std::size_t(row) * std::size_t(w)];
        std::uint32_t* dst = target.pixels + std::ptrdiff_t(y) * target.pitch;
        const std::uint32_t* above = row == rowAbove ? dst - target.pitch : nullptr;
        rowAbove = row;
        const int* column = columns.data() - xBegin;
        for (std::uint32_t k = rowRuns[std::size_t(row)]; k < rowRuns[std::size_t(row) + 1]; ++k) {
            const Run& run = runs[k];
            const int from = firstFrameColumn[run.x0], to = firstFrameColumn[run.x1];
            if (plain && run.opaque) {
                if (above && to > from)
                    std::memcpy(dst + from, above + from, std::size_t(to - from) * sizeof(std::uint32_t));
                else
                    for (int x = from; x < to; ++x) dst[x] = src[column[x]];
                continue;
            }
            // A few texels of one colour across the span (a popup's veil, a plain panel):
            // one colour blended a span at a time.
            if (run.x1 - run.x0 <= 8 &&
                std::all_of(src + run.x0 + 1, src + run.x1, [&](std::uint32_t texel) { return texel == src[run.x0]; })) {
                BlendSpan(dst + from, to - from, plain ? src[run.x0] : Tinted(src[run.x0], tint));
                continue;
            }
            if (to - from < 8) {  // a picture's soft edge: not worth gathering
                for (int x = from; x < to; ++x)
                    dst[x] = BlendOver(plain ? src[column[x]] : Tinted(src[column[x]], tint), dst[x]);
                continue;
            }
            // The run's pixels gathered a few dozen at a time, then blended together; a
            // part of one colour that covers several frame pixels (a veil stretched from
            // a small picture) is tinted once and blended as one span.
            auto blendGathered = [&](int begin, int end) {
                constexpr int chunk = 64;
                std::uint32_t gathered[chunk];
                for (int x = begin; x < end; x += chunk) {
                    const int n = std::min(chunk, end - x);
                    for (int i = 0; i < n; ++i) gathered[i] = src[column[x + i]];
                    if (!plain)
                        for (int i = 0; i < n; ++i) gathered[i] = Tinted(gathered[i], tint);
                    BlendRun(dst + x, gathered, n);
                }
            };
            int pending = from;  // from .. pending blended
            for (int i = run.x0; i < run.x1;) {
                const std::uint32_t colour = src[i];
                int j = i + 1;
                while (j < run.x1 && src[j] == colour) ++j;
                const int spanFrom = firstFrameColumn[std::size_t(i)], spanTo = firstFrameColumn[std::size_t(j)];
                if (spanTo - spanFrom >= 8) {
                    blendGathered(pending, spanFrom);
                    BlendSpan(dst + spanFrom, spanTo - spanFrom, plain ? colour : Tinted(colour, tint));
                    pending = spanTo;
                }
                i = j;
            }
            blendGathered(pending, to);
        }
    }
}

}  // namespace Platform
