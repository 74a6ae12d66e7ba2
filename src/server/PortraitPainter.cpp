/*
 * Derives a portrait's features from a gender and a number, then paints them from back to front.
 * LookOf seeds a small generator with both, so the same pair gives the same look each time, with
 * no stored state. Paint turns the look's indices into colours and calls the helpers in an order
 * that matters, since each layer hides part of those before it. The helpers place everything at
 * fixed pixel coordinates around (64, 64), which do not scale with the canvas size.
 */
#include "server/PortraitPainter.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace Server {
namespace {

using Hair = PortraitLook::Hair;
using Collar = PortraitLook::Collar;
using Mouth = PortraitLook::Mouth;

// The interface's colours (the warm outline, cream, the button colours) and those of
// the built-in avatars.
const Rgb outline = Rgb::Hex(0x5A3A1A);
const Rgb cream = Rgb::Hex(0xFFF5DE);
const Rgb white = Rgb::Hex(0xFFFFFF);
// Darker than the outline, so eyes read on the darkest skin too.
const Rgb eyes = Rgb::Hex(0x2E1C0C);
const Rgb blush = Rgb::Hex(0xF08A7A);
const Rgb mouthInside = Rgb::Hex(0xA8321F);
const Rgb lips = Rgb::Hex(0xB5484E);
const Rgb gold = Rgb::Hex(0xFFC93C);

// The length comes from the header's constant, which is also the range LookOf draws from. A list
// shorter than the constant would compile and fill up with black, and a change of length or order
// changes the pictures existing numbers give.
constexpr std::array<uint32_t, PortraitPainter::skinTones> skinPalette{0xF6D1B0, 0xF0C29C, 0xE8B48A, 0xD9A274,
                                                                     0xC98C5E, 0xAE744A, 0x8D5A3B, 0x6E452C};
// The last one, grey, is drawn rarely (see LookOf).
constexpr std::array<uint32_t, PortraitPainter::hairColours> hairPalette{0x1E1E28, 0x3B2414, 0x6B3E1E, 0x8A4B1E,
                                                                         0xC8442E, 0xE0B048, 0xF0D890, 0xB8B8C0};
constexpr std::array<uint32_t, PortraitPainter::backdrops> backdropPalette{0x8FD3E8, 0xF7C77A, 0xB7E07F, 0xF4A3A3,
                                                                     0xC9B3F0, 0x9FE3DF, 0xFFE28A, 0xF2B68A};
constexpr std::array<uint32_t, PortraitPainter::shirts> shirtPalette{0x2FB0AC, 0xE2553B, 0x4C7BD9, 0x4CC25E, 0xF59E2E,
                                                               0x8E5CC8, 0x2C2C3A, 0xFFF5DE, 0xE87BA8, 0xD9A82E};

// A receding hairline is drawn rarely (see LookOf).
constexpr std::array<Hair, 6> maleHair{Hair::shortCrop, Hair::sideSwept, Hair::quiff,
                                       Hair::buzz,      Hair::curly,     Hair::spiky};
// The draw uses this list's size, so adding a style also gives many existing numbers different
// hair.
constexpr std::array<Hair, 8> femaleHair{Hair::longFringe, Hair::longParted, Hair::bob,       Hair::bun,
                                         Hair::ponytail,   Hair::pigtails,   Hair::curlyLong, Hair::pixie};

// Successive well-mixed numbers from one seed.
class Draws {
public:
    explicit Draws(uint64_t seed) : state(seed) {}
    // Gives 0 to count - 1; count must be above zero, as it is the divisor.
    int Below(int count) { return int(Next() % uint64_t(count)); }
    bool OneIn(int count) { return Below(count) == 0; }

private:
    // The SplitMix64 generator: the state only steps by a constant, and a copy of it is mixed into
    // the result. Unsigned arithmetic wraps by definition and no library distribution is involved,
    // so a seed gives the same sequence on every platform.
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t state;
};

// Shades move toward the warm outline colour instead of black, so they stay in the palette's tone:
// white becomes about (206, 196, 186).
Rgb Darker(Rgb colour) { return colour.Toward(outline, 0.3f); }

PathBuilder From(float x, float y) { return PathBuilder({x, y}); }

Shape ArcLine(Point centre, float radius, float fromDegrees, float toDegrees, float width) {
    std::vector<Point> points;
    constexpr int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        // As y runs down, growing angles turn clockwise on the picture and negative ones lie above
        // the centre. From (64, 64) with radius 54, -141 degrees is about (22, 30), at the upper
        // left. The loop includes both ends, so 16 steps give 17 points.
        const float angle = (fromDegrees + (toDegrees - fromDegrees) * float(i) / steps) * std::numbers::pi_v<float> / 180;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return Shape::Line(std::move(points), width);
}

Shape UnionOf(const std::vector<Shape>& shapes) {
    // Needs at least one shape. Joining before painting gives the group one outline around the
    // whole instead of a line around each part.
    Shape all = shapes.front();
    for (size_t i = 1; i < shapes.size(); ++i) all = all.Union(shapes[i]);
    return all;
}

Shape Circles(std::initializer_list<Point> centres, float radius) {
    std::vector<Shape> shapes;
    for (const Point& c : centres) shapes.push_back(Shape::Circle(c, radius));
    return UnionOf(shapes);
}

// What grows behind the head and shoulders.
void PaintHairBehind(PortraitCanvas& canvas, Hair hair, Rgb colour) {
    // Painted before the shirt, neck and head, so those cover the middle and what sticks out past
    // them remains. Styles without a part back here end in the default and show just what
    // PaintHairFront draws.
    switch (hair) {
        case Hair::longFringe:
        case Hair::longParted:
            canvas.FillOutlined(From(34, 62).QuadTo({34, 24}, {64, 24}).QuadTo({94, 24}, {94, 62}).LineTo({99, 104})
                                    .QuadTo({64, 110}, {29, 104}).Closed(),
                                colour, outline, 4);
            break;
        case Hair::bob:
            canvas.FillOutlined(From(33, 62).QuadTo({32, 25}, {64, 25}).QuadTo({96, 25}, {95, 62}).LineTo({97, 86})
                                    .QuadTo({88, 92}, {80, 86}).LineTo({48, 86}).QuadTo({40, 92}, {31, 86}).Closed(),
                                colour, outline, 4);
            break;
        case Hair::bun:
            // Spans y 9 to 35 while the head's top is at 33, so nearly all of the bun rises above
            // it.
            canvas.FillOutlined(Shape::Circle({64, 22}, 13), colour, outline, 4);
            break;
        case Hair::ponytail:
            canvas.FillOutlined(From(82, 38).QuadTo({106, 40}, {104, 70}).QuadTo({102, 92}, {90, 100})
                                    .QuadTo({96, 74}, {84, 58}).Closed(),
                                colour, outline, 4);
            break;
        case Hair::pigtails:
            for (const float x : {30.0f, 98.0f}) {
                canvas.FillOutlined(Shape::Ellipse({x, 78}, 10, 14), colour, outline, 4);
                canvas.FillOutlined(Shape::Circle({x, 62}, 4), Rgb::Hex(0xE2553B), outline, 2.5f);
            }
            break;
        case Hair::curlyLong:
            // Neighbouring centres are less than two radii (22) apart, so the curls merge into one
            // ring. Its open middle lies where the head is painted later.
            canvas.FillOutlined(Circles({{40, 36}, {52, 28}, {64, 26}, {76, 28}, {88, 36}, {34, 50}, {94, 50}, {32, 66},
                                         {96, 66}, {34, 82}, {94, 82}, {40, 96}, {88, 96}},
                                        11),
                                colour, outline, 4);
            break;
        default:
            break;
    }
}

void PaintShirt(PortraitCanvas& canvas, const PortraitLook& look, Rgb skin) {
    const Rgb colour = Rgb::Hex(shirtPalette[size_t(look.shirt)]);
    const Shape body = From(16, 132).QuadTo({18, 96}, {64, 94}).QuadTo({110, 96}, {112, 132}).Closed();
    canvas.FillOutlined(body, colour, outline, 4);
    // The outline is 4 wide and reaches 2 inside the edge. Shade and stripes are cut to this
    // smaller body so they do not paint over it.
    const Shape inside = body.Grown(-2);
    // The far shoulder in the colour's darker shade.
    canvas.Fill(inside.Without(Shape::Ellipse({56, 132}, 44, 34)), Darker(colour));
    switch (look.collar) {
        case Collar::vNeck:
            canvas.FillOutlined(Shape::Polygon({{53, 94}, {64, 107}, {75, 94}}), cream, outline, 3);
            break;
        case Collar::shirtCollar:
            // The skin at the open neck goes first, then the two flaps cover its sides and meet at
            // (64, 103).
            canvas.FillOutlined(Shape::Polygon({{56, 94}, {64, 104}, {72, 94}}), skin, outline, 3);
            canvas.FillOutlined(Shape::Polygon({{52, 93}, {64, 103}, {57, 110}}), white, outline, 2.5f);
            canvas.FillOutlined(Shape::Polygon({{76, 93}, {64, 103}, {71, 110}}), white, outline, 2.5f);
            break;
        case Collar::crewNeck:
            canvas.FillOutlined(Shape::Ellipse({64, 96}, 12, 6), Darker(colour), outline, 3);
            break;
        case Collar::stripes: {
            const Rgb stripe = colour.Toward(white, 0.55f);
            for (const float y : {106.0f, 118.0f})
                canvas.Fill(inside.Intersect(Shape::RoundRect({0, y}, 128, 5, 0)), stripe);
            canvas.FillOutlined(Shape::Ellipse({64, 96}, 11, 5), stripe, outline, 3);
            break;
        }
    }
}

// The hair over the forehead.
void PaintHairFront(PortraitCanvas& canvas, Hair hair, Rgb colour) {
    const auto fill = [&](const Shape& shape) { canvas.FillOutlined(shape, colour, outline, 4); };
    switch (hair) {
        case Hair::shortCrop:
            fill(From(38, 58).QuadTo({36, 28}, {64, 28}).QuadTo({92, 28}, {90, 58}).QuadTo({80, 42}, {64, 44})
                     .QuadTo({48, 42}, {38, 58}).Closed());
            break;
        case Hair::sideSwept:
        case Hair::pixie:
        case Hair::bun:
            // Three styles share this cap. The bun's knot is already there from PaintHairBehind,
            // and the pixie adds a lock at the left side.
            fill(From(38, 60).QuadTo({38, 30}, {64, 30}).QuadTo({90, 30}, {90, 60}).QuadTo({84, 44}, {70, 40})
                     .QuadTo({56, 48}, {38, 60}).Closed());
            if (hair == Hair::pixie) fill(From(38, 56).QuadTo({34, 66}, {40, 72}).QuadTo({40, 62}, {44, 54}).Closed());
            break;
        case Hair::quiff:
            fill(From(38, 56).QuadTo({34, 26}, {58, 22}).QuadTo({80, 14}, {90, 30}).QuadTo({94, 40}, {90, 56})
                     .QuadTo({84, 42}, {66, 42}).QuadTo({50, 40}, {38, 56}).Closed());
            break;
        case Hair::buzz:
            fill(From(39, 52).QuadTo({38, 32}, {64, 32}).QuadTo({90, 32}, {89, 52}).QuadTo({80, 41}, {64, 41})
                     .QuadTo({48, 41}, {39, 52}).Closed());
            break;
        case Hair::curly:
            // The ellipse fills the space under the arch of curls, so no skin shows between them
            // and the hairline.
            fill(Circles({{40, 50}, {44, 39}, {53, 32}, {64, 30}, {75, 32}, {84, 39}, {88, 50}}, 8.5f)
                     .Union(Shape::Ellipse({64, 40}, 22, 8)));
            break;
        case Hair::spiky:
            fill(Shape::Polygon({{38, 56}, {35, 34}, {45, 38}, {46, 24}, {56, 32}, {63, 20}, {70, 32}, {81, 24},
                                 {83, 38}, {93, 34}, {90, 56}, {80, 44}, {64, 44}, {48, 44}}));
            break;
        case Hair::receding: {
            // Hair left only at the sides, following the head.
            const Shape around = Shape::Ellipse({64, 62}, 28, 31);
            // The ellipse is the head's with 2 more on each radius, which is as far as the head's
            // outline reaches. The two boxes mirror each other about x = 64 and cut out just the
            // sides.
            fill(around.Intersect(Shape::RoundRect({30, 42}, 15, 22, 6)));
            fill(around.Intersect(Shape::RoundRect({83, 42}, 15, 22, 6)));
            break;
        }
        case Hair::longFringe:
        case Hair::pigtails:
            fill(From(38, 62).QuadTo({36, 30}, {64, 30}).QuadTo({92, 30}, {90, 62}).QuadTo({86, 46}, {76, 42})
                     .QuadTo({64, 50}, {50, 44}).QuadTo({42, 50}, {38, 62}).Closed());
            break;
        case Hair::longParted:
            fill(From(38, 66).QuadTo({34, 30}, {60, 29}).QuadTo({92, 28}, {90, 66}).QuadTo({88, 44}, {62, 38})
                     .QuadTo({46, 44}, {38, 66}).Closed());
            break;
        case Hair::bob:
            fill(From(37, 62).QuadTo({36, 28}, {64, 28}).QuadTo({92, 28}, {91, 62}).LineTo({88, 62})
                     .QuadTo({88, 52}, {84, 50}).QuadTo({64, 53}, {44, 50}).QuadTo({40, 52}, {40, 62}).Closed());
            break;
        case Hair::ponytail:
            fill(From(38, 58).QuadTo({36, 29}, {64, 29}).QuadTo({92, 29}, {90, 58}).QuadTo({82, 42}, {64, 42})
                     .QuadTo({46, 42}, {38, 58}).Closed());
            // The band is painted here, not with the tail, so that it lies over both the tail's
            // root and the front hair.
            canvas.FillOutlined(Shape::Circle({88, 42}, 4), Rgb::Hex(0xE2553B), outline, 2.5f);
            break;
        case Hair::curlyLong:
            fill(Circles({{42, 44}, {52, 37}, {64, 35}, {76, 37}, {86, 44}}, 8));
            break;
    }
}

void PaintFace(PortraitCanvas& canvas, const PortraitLook& look, Rgb skin, Rgb hair) {
    const bool female = look.gender == PortraitGender::female;
    // Halfway to the outline colour, so brows under pale hair still stand out from the skin: grey
    // hair's red of 184 becomes 137.
    const Rgb brows = hair.Toward(outline, 0.5f);
    canvas.Fill(From(48, 56).QuadTo({53, 53}, {58, 55.5f}).Stroke(female ? 2.2f : 3), brows);
    canvas.Fill(From(70, 55.5f).QuadTo({75, 53}, {80, 56}).Stroke(female ? 2.2f : 3), brows);
    for (const float x : {53.0f, 75.0f}) {
        canvas.Fill(Shape::Ellipse({x, 64}, 3.5f, 4), eyes);
        // Shifted the same way in both eyes, not mirrored, so the light seems to come from one
        // side.
        canvas.Fill(Shape::Circle({x + 1.2f, 62.6f}, 1.1f), white);
    }
    if (female) {
        canvas.Fill(From(49.5f, 62).LineTo({47, 60}).Stroke(1.6f), outline);
        canvas.Fill(From(78.5f, 62).LineTo({81, 60}).Stroke(1.6f), outline);
    }
    canvas.Fill(Shape::Circle({46, 73}, 4.5f), blush, 0.5f);
    canvas.Fill(Shape::Circle({82, 73}, 4.5f), blush, 0.5f);
    if (look.freckles) {
        for (const Point p : {Point{44, 69}, Point{48, 71}, Point{45, 75}, Point{80, 69}, Point{84, 71}, Point{83, 75}})
            canvas.Fill(Shape::Circle(p, 0.9f), Darker(skin));
    }
    canvas.Fill(From(62, 70).QuadTo({64, 72.5f}, {66, 70}).Stroke(2), Darker(skin));
    switch (look.mouth) {
        case Mouth::smile:
            canvas.Fill(From(55, 77).QuadTo({64, 85}, {73, 77}).Stroke(3.5f), female ? lips : outline);
            break;
        case Mouth::open:
            // Both curves run between the same corners. The lower one sinks to y 83.5 in the
            // middle and the upper one to 77.5, which leaves an opening 6 high.
            canvas.FillOutlined(From(55, 76).QuadTo({64, 91}, {73, 76}).QuadTo({64, 79}, {55, 76}).Closed(), mouthInside,
                                outline, 2.5f);
            break;
        case Mouth::small:
            canvas.Fill(From(58.5f, 78).QuadTo({64, 82.5f}, {69.5f, 78}).Stroke(3), female ? lips : outline);
            break;
    }
}

void PaintExtras(PortraitCanvas& canvas, const PortraitLook& look, Rgb hair) {
    if (look.beard) {
        // The upper edge dips to y 86 in the middle, so the beard frames the mouth painted before
        // it instead of covering it.
        canvas.FillOutlined(From(40, 66).QuadTo({42, 98}, {64, 99}).QuadTo({86, 98}, {88, 66}).QuadTo({80, 86}, {64, 86})
                                .QuadTo({48, 86}, {40, 66}).Closed(),
                            hair, outline, 3);
    }
    // A beard brings the moustache with it, which is why LookOf sets the moustache flag just for
    // faces without a beard.
    if (look.moustache || look.beard) {
        canvas.FillOutlined(From(53, 77).QuadTo({58, 71}, {64, 74}).QuadTo({70, 71}, {75, 77}).QuadTo({64, 75}, {53, 77})
                                .Closed(),
                            hair, outline, 2);
    }
    if (look.glasses) {
        for (const float x : {53.0f, 75.0f}) {
            // The tint lies over the finished eye and reaches 7, slightly under the frame that
            // begins at 6.8, so no untinted gap shows. The frame is 9.2 - 6.8 = 2.4 thick, the
            // same as the bridge and the side pieces.
            canvas.Fill(Shape::Circle({x, 64}, 7), white, 0.25f);
            canvas.Fill(Shape::Circle({x, 64}, 9.2f).Without(Shape::Circle({x, 64}, 6.8f)), outline);
        }
        canvas.Fill(From(62, 63).QuadTo({64, 61.5f}, {66, 63}).Stroke(2.4f), outline);
        canvas.Fill(From(44, 63).LineTo({39, 61}).Stroke(2.4f), outline);
        canvas.Fill(From(84, 63).LineTo({89, 61}).Stroke(2.4f), outline);
    }
    if (look.earrings) {
        canvas.FillOutlined(Shape::Circle({38, 74}, 2.6f), gold, outline, 2);
        canvas.FillOutlined(Shape::Circle({90, 74}, 2.6f), gold, outline, 2);
    }
    if (look.bow) {
        const Rgb red = Rgb::Hex(0xE2553B);
        canvas.FillOutlined(Shape::Polygon({{80, 34}, {93, 26}, {93, 42}}), red, outline, 3);
        canvas.FillOutlined(Shape::Polygon({{80, 34}, {67, 26}, {67, 42}}), red, outline, 3);
        // The knot comes last to hide the point where the two loops meet.
        canvas.FillOutlined(Shape::Circle({80, 34}, 3.5f), Darker(red), outline, 2);
    }
}

}  // namespace

PortraitLook PortraitPainter::LookOf(PortraitGender gender, int number) {
    const bool female = gender == PortraitGender::female;
    // The gender fills the upper half of the seed and the number the lower, so no two pairs share
    // a seed: female 5 gives 0x200000005. The cast through 32 bits keeps a negative number's sign
    // from spreading into the gender's half.
    Draws draws((uint64_t(female ? 2 : 1) << 32) ^ uint64_t(uint32_t(number)));
    PortraitLook look;
    look.gender = gender;
    // Consecutive numbers never share a backdrop, so a table of neighbours never
    // shows two pictures alike.
    look.backdrop = int((uint32_t(number) + (female ? 3u : 0u)) % backdrops);
    // From here on every feature takes the next numbers of one sequence. Inserting, removing or
    // reordering a draw changes all the features after it, and so the faces that existing numbers
    // give.
    look.skin = draws.Below(skinTones);
    // One in ten gets the last entry, and the others choose among the rest. Grey uses one draw and
    // other colours two, so the features that follow depend on this branch as well.
    look.hairColour = draws.OneIn(10) ? hairColours - 1 : draws.Below(hairColours - 1);
    look.shirt = draws.Below(shirts);
    if (female) look.hair = femaleHair[size_t(draws.Below(int(femaleHair.size())))];
    else look.hair = draws.OneIn(12) ? Hair::receding : maleHair[size_t(draws.Below(int(maleHair.size())))];
    // The counts here and for the mouth repeat the number of enum values. A value added at the end
    // of either enum would not come up until its count is raised.
    look.collar = Collar(draws.Below(4));
    look.mouth = Mouth(draws.Below(3));
    look.glasses = draws.OneIn(6);
    look.freckles = draws.OneIn(8);
    if (female) {
        look.earrings = draws.OneIn(3);
        // The bow goes with three of the eight styles, so about 3 in 40 get one.
        look.bow = draws.OneIn(5) && (look.hair == Hair::longFringe || look.hair == Hair::bob || look.hair == Hair::pixie);
    } else {
        look.beard = draws.OneIn(6);
        // With a beard the second draw is skipped, which shifts nothing because it is the last.
        // About one face in six has a beard and one in ten a moustache alone.
        look.moustache = !look.beard && draws.OneIn(8);
    }
    return look;
}

PortraitCanvas PortraitPainter::Paint(const PortraitLook& look) {
    // The palette lookups are unchecked. LookOf keeps its indices in range; a look filled in by
    // hand must do the same.
    const Rgb backdrop = Rgb::Hex(backdropPalette[size_t(look.backdrop)]);
    const Rgb skin = Rgb::Hex(skinPalette[size_t(look.skin)]);
    const Rgb hair = Rgb::Hex(hairPalette[size_t(look.hairColour)]);
    // The corners outside the disc get a paler mix of the same backdrop, so the disc stands out
    // without an outline.
    PortraitCanvas canvas(size, size, backdrop.Toward(cream, 0.55f));
    canvas.Fill(Shape::Circle({64, 64}, 62), backdrop);
    canvas.Fill(ArcLine({64, 64}, 54, -141, -99, 6), white, 0.45f);

    PaintHairBehind(canvas, look.hair, hair);
    PaintShirt(canvas, look, skin);
    const Shape neck = Shape::RoundRect({56, 78}, 16, 19, 2);
    canvas.FillOutlined(neck, skin, outline, 3);
    canvas.Fill(neck.Grown(-1.5f).Intersect(Shape::Ellipse({64, 82}, 10, 6)), Darker(skin));
    // The ears are centred on the head's sides (64 - 26 and 64 + 26) and painted before it, so the
    // head hides about their inner half.
    for (const float x : {38.0f, 90.0f}) {
        canvas.FillOutlined(Shape::Circle({x, 66}, 5.5f), skin, outline, 3);
        canvas.Fill(Shape::Circle({x, 66}, 2), Darker(skin));
    }
    canvas.FillOutlined(Shape::Ellipse({64, 62}, 26, 29), skin, outline, 4);
    // The front hair covers the head's top outline, the face follows so that no fringe hides the
    // brows, and the extras come last because glasses and beard lie over the face.
    PaintHairFront(canvas, look.hair, hair);
    PaintFace(canvas, look, skin, hair);
    PaintExtras(canvas, look, hair);
    return canvas;
}

}  // namespace Server
