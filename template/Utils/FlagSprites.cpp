/*
 * Paints simplified country flags in code and wraps them as sprites named by country code. A table
 * pairs each code with a function that draws on a Painter; Create looks the code up, runs the
 * function on a fresh canvas and moves the pixels into a texture. Later shapes cover earlier ones,
 * so the order of calls within a design is part of the picture. CreateAll makes the whole set at
 * once, while Register hands the asset catalog a factory for each code.
 */
#include "template/Utils/FlagSprites.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/AssetTypes.hpp"
#include "engine/Render/Color32.hpp"
#include "engine/Render/Texture.hpp"

namespace Velmora::Skerrin::Skerrin::Utils {

namespace {

using Engine::Render::Color32;

// White is also the colour a new canvas starts with, so designs such as "jp" and "ge" paint no
// field of their own.
constexpr Color32 White{255, 255, 255};
constexpr Color32 Black{0, 0, 0};
constexpr Color32 Red{206, 17, 38};
constexpr Color32 Blue{0, 56, 147};
constexpr Color32 Navy{0, 36, 125};
constexpr Color32 Green{0, 122, 61};
constexpr Color32 Yellow{255, 206, 0};
constexpr Color32 Gold{255, 204, 0};
constexpr Color32 Orange{255, 153, 51};
constexpr Color32 SkyBlue{65, 137, 221};

// Paints on a Width x Height canvas in normalised coordinates: x from the left
// edge, y from the top edge, both 0 to 1; lengths of discs in units of the
// height, so circles stay round.
class Painter {
public:
    Painter() : pixels_(static_cast<std::size_t>(FlagSprites::Width * FlagSprites::Height), White) {}

    void Fill(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

    // The left and top edges belong to the rectangle, the right and bottom edges do not.
    // Neighbours that share an edge value therefore meet without a gap and without painting a
    // pixel twice.
    void Rect(float x0, float y0, float x1, float y1, Color32 c) {
        Each([&](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, c);
    }

    // Bands of relative weights, top to bottom.
    void HBands(std::initializer_list<std::pair<float, Color32>> bands) {
        // Weights are scaled by their sum, so they need not add up to 1. For "es" the weights 1,
        // 2, 1 give a total of 4 and edges at 0, 0.25, 0.75 and 1. An empty list paints nothing
        // and never reaches the division.
        float total = 0;
        for (const auto& band : bands) total += band.first;
        float at = 0;
        for (const auto& [weight, colour] : bands) {
            Rect(0, at / total, 1, (at + weight) / total, colour);
            at += weight;
        }
    }

    // Bands of relative weights, left to right.
    void VBands(std::initializer_list<std::pair<float, Color32>> bands) {
        // Works as HBands does, along x: the weights 2 and 3 of "pt" put the only inner edge at
        // 0.4.
        float total = 0;
        for (const auto& band : bands) total += band.first;
        float at = 0;
        for (const auto& [weight, colour] : bands) {
            Rect(at / total, 0, (at + weight) / total, 1, colour);
            at += weight;
        }
    }

    // Alternating stripes, the first in `first`.
    void Stripes(int count, Color32 first, Color32 second) {
        // Even indices take the first colour, so an odd count begins and ends with it: 13 stripes
        // give seven of the first and six of the second. The cast to float comes before the
        // division, which would otherwise be whole-number and give 0 for the stripe starts.
        for (int i = 0; i < count; ++i)
            Rect(0, static_cast<float>(i) / count, 1, static_cast<float>(i + 1) / count, i % 2 == 0 ? first : second);
    }

    enum class Half { Whole, Upper, Lower };

    // The centre line y == cy belongs to the lower half only, so an upper and a lower half with
    // the same centre fill the disc without overlap. Parts beyond the canvas are simply cut off,
    // because only canvas pixels are tested.
    void Disc(float cx, float cy, float radius, Color32 c, Half half = Half::Whole) {
        const float aspect = static_cast<float>(FlagSprites::Width) / FlagSprites::Height;
        Each(
            [&](float x, float y) {
                if ((half == Half::Upper && y >= cy) || (half == Half::Lower && y < cy)) return false;
                // x counts in widths and the radius in heights, so the horizontal distance is
                // converted to heights before the two are combined.
                const float dx = (x - cx) * aspect;
                const float dy = y - cy;
                return dx * dx + dy * dy <= radius * radius;
            },
            c);
    }

    void Triangle(float ax, float ay, float bx, float by, float cx, float cy, Color32 c) {
        // The sign tells on which side of the line from p to q the point lies. A point is inside
        // when the three signs do not disagree, so the corners may be given in either direction
        // and points on an edge count as inside.
        const auto side = [](float px, float py, float qx, float qy, float x, float y) {
            return (qx - px) * (y - py) - (qy - py) * (x - px);
        };
        Each(
            [&](float x, float y) {
                const float d1 = side(ax, ay, bx, by, x, y);
                const float d2 = side(bx, by, cx, cy, x, y);
                const float d3 = side(cx, cy, ax, ay, x, y);
                // For the "cz" triangle (0,0), (0.5,0.5), (0,1), the point (0.1,0.5) gives 0.2,
                // 0.2 and 0.1, all positive, so it is painted. The point (0.6,0.5) gives -0.05,
                // -0.05 and 0.6, mixed signs, so it is not.
                const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
                const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
                return !(negative && positive);
            },
            c);
    }

    // A cross over the whole flag: a vertical bar centred at x, a horizontal
    // one centred at y, `thickness` of the height thick.
    void Cross(float x, float y, float thickness, Color32 c) {
        const float half = thickness / 2;
        // Converts the half thickness from heights to widths, so both bars are equally thick in
        // pixels. Both run to the canvas edges; a design that wants a shorter cross must paint
        // over the rest.
        const float halfX = half * FlagSprites::Height / FlagSprites::Width;
        Rect(x - halfX, 0, x + halfX, 1, c);
        Rect(0, y - half, 1, y + half, c);
    }

    // Leaves the painter without pixels, so it must be the last call: a shape painted afterwards
    // would write into an empty vector.
    std::vector<Color32> Take() { return std::move(pixels_); }

private:
    // Every shape goes through here: the test is asked for each pixel and the colour replaces what
    // was there, with no blending or smoothing of edges. Cost is one full pass over the canvas for
    // each shape.
    template <class Inside>
    void Each(Inside inside, Color32 c) {
        for (int j = 0; j < FlagSprites::Height; ++j)
            for (int i = 0; i < FlagSprites::Width; ++i) {
                // Pixels are tested at their centres, which lie strictly between 0 and 1. That is
                // why a Rect ending at 1 still covers the last column and row although its end is
                // excluded.
                const float x = (static_cast<float>(i) + 0.5f) / FlagSprites::Width;
                const float y = (static_cast<float>(j) + 0.5f) / FlagSprites::Height;
                // Pixels are stored row by row from the top, Width entries to a row.
                if (inside(x, y)) pixels_[static_cast<std::size_t>(j * FlagSprites::Width + i)] = c;
            }
    }

    std::vector<Color32> pixels_;
};

// The Nordic cross, its vertical bar towards the hoist.
void Nordic(Painter& p, Color32 field, Color32 outer, std::optional<Color32> inner = std::nullopt) {
    p.Fill(field);
    p.Cross(0.375f, 0.5f, 0.25f, outer);
    // The inner cross shares the centre and is painted second, leaving (0.25 - 0.12) / 2 = 0.065
    // of the height of the outer colour visible on each side.
    if (inner) p.Cross(0.375f, 0.5f, 0.12f, *inner);
}

using Design = std::function<void(Painter&)>;
using Points = std::initializer_list<std::pair<float, float>>;

// The order here is the order of Codes and CreateAll, and a repeated code would be hidden behind
// its first entry. The table has a design for every country that the tables in CountryFlags can
// name, so a country added there needs one here to get its own picture from this set.
const std::vector<std::pair<std::string, Design>>& Designs() {
    static const std::vector<std::pair<std::string, Design>> designs{
        {"us",
         [](Painter& p) {
             p.Stripes(13, Red, White);
             // Seven of the thirteen stripes deep, so the lower edge falls exactly on a stripe
             // boundary.
             p.Rect(0, 0, 0.4f, 7.0f / 13.0f, Navy);
         }},
        {"vn",
         [](Painter& p) {
             p.Fill(Red);
             p.Disc(0.5f, 0.5f, 0.2f, Yellow);
         }},
        {"cn",
         [](Painter& p) {
             p.Fill(Red);
             p.Disc(0.17f, 0.25f, 0.12f, Yellow);
             for (const auto& [x, y] : Points{{0.33f, 0.1f}, {0.4f, 0.2f}, {0.4f, 0.35f}, {0.33f, 0.45f}})
                 p.Disc(x, y, 0.04f, Yellow);
         }},
        {"jp", [](Painter& p) { p.Disc(0.5f, 0.5f, 0.3f, Red); }},
        {"kr",
         [](Painter& p) {
             // The two halves share centre and radius, and together they make one full disc.
             p.Disc(0.5f, 0.5f, 0.25f, Color32{205, 46, 58}, Painter::Half::Upper);
             p.Disc(0.5f, 0.5f, 0.25f, Color32{0, 71, 160}, Painter::Half::Lower);
             for (const auto& [x, y] : Points{{0.12f, 0.15f}, {0.82f, 0.15f}, {0.12f, 0.75f}, {0.82f, 0.75f}})
                 p.Rect(x, y, x + 0.06f, y + 0.1f, Black);
         }},
        {"in",
         [](Painter& p) {
             p.HBands({{1, Orange}, {1, White}, {1, Color32{19, 136, 8}}});
             p.Disc(0.5f, 0.5f, 0.12f, Navy);
             // Covering the disc with a smaller white one leaves a ring 0.03 thick. White fits
             // because the disc, from 0.38 to 0.62, stays inside the middle band, which runs from
             // one third to two thirds.
             p.Disc(0.5f, 0.5f, 0.09f, White);
         }},
        {"sa",
         [](Painter& p) {
             p.Fill(Color32{0, 108, 53});
             p.Rect(0.25f, 0.62f, 0.75f, 0.68f, White);
             p.Rect(0.25f, 0.3f, 0.75f, 0.45f, White);
         }},
        {"es", [](Painter& p) { p.HBands({{1, Color32{170, 21, 27}}, {2, Color32{241, 191, 0}}, {1, Color32{170, 21, 27}}}); }},
        {"pt",
         [](Painter& p) {
             p.VBands({{2, Color32{0, 102, 0}}, {3, Red}});
             // Centred on the boundary between the two bands, 2 / (2 + 3) = 0.4, and must move
             // with it if the weights change.
             p.Disc(0.4f, 0.5f, 0.2f, Yellow);
             p.Disc(0.4f, 0.5f, 0.13f, Red);
         }},
        {"tr",
         [](Painter& p) {
             p.Fill(Color32{227, 10, 23});
             p.Disc(0.38f, 0.5f, 0.25f, White);
             // A smaller disc in the field's colour, shifted to the right, cuts the white disc
             // into a crescent. It must keep the same colour as the fill.
             p.Disc(0.43f, 0.5f, 0.2f, Color32{227, 10, 23});
             p.Disc(0.62f, 0.5f, 0.08f, White);
         }},
        {"pl", [](Painter& p) { p.HBands({{1, White}, {1, Color32{220, 20, 60}}}); }},
        {"th", [](Painter& p) { p.HBands({{1, Red}, {1, White}, {2, Navy}, {1, White}, {1, Red}}); }},
        {"ru", [](Painter& p) { p.HBands({{1, White}, {1, Color32{0, 57, 166}}, {1, Color32{213, 43, 30}}}); }},
        {"za",
         [](Painter& p) {
             p.HBands({{1, Color32{222, 56, 49}}, {1, Color32{0, 35, 149}}});
             p.Rect(0, 0.38f, 1, 0.62f, White);
             p.Rect(0, 0.43f, 1, 0.57f, Color32{0, 119, 73});
             // The triangles go from largest to smallest, each leaving a rim of the one before.
             // They come after the horizontal bars so that they cover the bars' left ends.
             p.Triangle(0, 0.05f, 0.4f, 0.5f, 0, 0.95f, White);
             p.Triangle(0, 0.12f, 0.33f, 0.5f, 0, 0.88f, Color32{0, 119, 73});
             p.Triangle(0, 0.25f, 0.22f, 0.5f, 0, 0.75f, Color32{255, 182, 18});
             p.Triangle(0, 0.3f, 0.18f, 0.5f, 0, 0.7f, Black);
         }},
        {"by",
         [](Painter& p) {
             p.HBands({{2, Color32{200, 49, 62}}, {1, Color32{74, 162, 90}}});
             p.Rect(0, 0, 0.1f, 1, White);
         }},
        {"bg", [](Painter& p) { p.HBands({{1, White}, {1, Color32{0, 150, 110}}, {1, Color32{214, 38, 18}}}); }},
        {"ba",
         [](Painter& p) {
             p.Fill(Color32{0, 35, 149});
             p.Triangle(0.28f, 0, 0.78f, 0, 0.78f, 1, Color32{254, 203, 0});
         }},
        {"cz",
         [](Painter& p) {
             p.HBands({{1, White}, {1, Color32{215, 20, 26}}});
             p.Triangle(0, 0, 0.5f, 0.5f, 0, 1, Color32{17, 69, 126});
         }},
        {"dk", [](Painter& p) { Nordic(p, Color32{200, 16, 46}, White); }},
        {"de", [](Painter& p) { p.HBands({{1, Black}, {1, Color32{221, 0, 0}}, {1, Gold}}); }},
        {"gr",
         [](Painter& p) {
             p.Stripes(9, Color32{13, 94, 175}, White);
             p.Rect(0, 0, 0.37f, 5.0f / 9.0f, Color32{13, 94, 175});
             // The vertical bar is centred in the square at (0.155 + 0.215) / 2 = 0.185, half of
             // 0.37. The horizontal bar below takes the third of the five stripes the square
             // covers.
             p.Rect(0.155f, 0, 0.215f, 5.0f / 9.0f, White);
             p.Rect(0, 2.0f / 9.0f, 0.37f, 3.0f / 9.0f, White);
         }},
        {"ee", [](Painter& p) { p.HBands({{1, Color32{0, 114, 206}}, {1, Black}, {1, White}}); }},
        {"ir",
         [](Painter& p) {
             p.HBands({{1, Color32{35, 159, 64}}, {1, White}, {1, Color32{218, 0, 0}}});
             p.Disc(0.5f, 0.5f, 0.1f, Color32{218, 0, 0});
         }},
        {"fi", [](Painter& p) { Nordic(p, White, Color32{0, 47, 108}); }},
        {"fr", [](Painter& p) { p.VBands({{1, Color32{0, 35, 149}}, {1, White}, {1, Color32{237, 41, 57}}}); }},
        {"il",
         [](Painter& p) {
             p.Rect(0, 0.1f, 1, 0.25f, Color32{0, 56, 184});
             p.Rect(0, 0.75f, 1, 0.9f, Color32{0, 56, 184});
             p.Disc(0.5f, 0.5f, 0.17f, Color32{0, 56, 184});
             p.Disc(0.5f, 0.5f, 0.13f, White);
         }},
        {"hr",
         [](Painter& p) {
             p.HBands({{1, Color32{255, 0, 0}}, {1, White}, {1, Color32{23, 23, 150}}});
             p.Rect(0.4f, 0.25f, 0.6f, 0.6f, White);
             // Sixteen fields of 0.05 by 0.0875 fill the white shield exactly: 4 x 0.05 = 0.2 wide
             // and 4 x 0.0875 = 0.35 high. Only fields with an even sum of row and column are
             // painted red, starting at the top left; the others show the white beneath.
             for (int row = 0; row < 4; ++row)
                 for (int col = 0; col < 4; ++col)
                     if ((row + col) % 2 == 0)
                         p.Rect(0.4f + col * 0.05f, 0.25f + row * 0.0875f, 0.45f + col * 0.05f,
                                0.3375f + row * 0.0875f, Color32{255, 0, 0});
         }},
        {"id", [](Painter& p) { p.HBands({{1, Color32{255, 0, 0}}, {1, White}}); }},
        {"is", [](Painter& p) { Nordic(p, Color32{2, 82, 156}, White, Color32{220, 30, 53}); }},
        {"it", [](Painter& p) { p.VBands({{1, Color32{0, 146, 70}}, {1, White}, {1, Color32{206, 43, 55}}}); }},
        {"ge",
         [](Painter& p) {
             p.Cross(0.5f, 0.5f, 0.2f, Color32{255, 0, 0});
             for (const auto& [x, y] : Points{{0.22f, 0.2f}, {0.78f, 0.2f}, {0.22f, 0.8f}, {0.78f, 0.8f}}) {
                 // Cross would run over the whole canvas, so each small cross is built from two
                 // short bars around its centre.
                 p.Rect(x - 0.015f, y - 0.1f, x + 0.015f, y + 0.1f, Color32{255, 0, 0});
                 p.Rect(x - 0.06f, y - 0.03f, x + 0.06f, y + 0.03f, Color32{255, 0, 0});
             }
         }},
        {"kh",
         [](Painter& p) {
             p.HBands({{1, Color32{3, 46, 161}}, {2, Color32{224, 0, 37}}, {1, Color32{3, 46, 161}}});
             p.Rect(0.35f, 0.4f, 0.65f, 0.62f, White);
             p.Triangle(0.45f, 0.4f, 0.5f, 0.3f, 0.55f, 0.4f, White);
         }},
        {"la",
         [](Painter& p) {
             p.HBands({{1, Color32{206, 17, 38}}, {2, Color32{0, 40, 104}}, {1, Color32{206, 17, 38}}});
             p.Disc(0.5f, 0.5f, 0.2f, White);
         }},
        {"lt", [](Painter& p) { p.HBands({{1, Color32{253, 185, 19}}, {1, Color32{0, 106, 68}}, {1, Color32{193, 39, 45}}}); }},
        {"nz",
         [](Painter& p) {
             p.Fill(Color32{1, 33, 105});
             p.Cross(0.25f, 0.25f, 0.12f, White);
             // The cross reached all canvas edges, so the right half and the lower left quarter
             // are painted in the field's colour again, which keeps it in the upper left quarter.
             p.Rect(0.5f, 0, 1, 1, Color32{1, 33, 105});
             p.Rect(0, 0.5f, 0.5f, 1, Color32{1, 33, 105});
             p.Cross(0.25f, 0.25f, 0.06f, Color32{200, 16, 46});
             // The red cross spills over in the same way and is trimmed alike. The discs must come
             // after this, as they lie in the repainted right half.
             p.Rect(0.5f, 0, 1, 1, Color32{1, 33, 105});
             p.Rect(0, 0.5f, 0.5f, 1, Color32{1, 33, 105});
             for (const auto& [x, y] : Points{{0.75f, 0.2f}, {0.65f, 0.45f}, {0.85f, 0.4f}, {0.75f, 0.8f}})
                 p.Disc(x, y, 0.05f, Color32{200, 16, 46});
         }},
        {"my",
         [](Painter& p) {
             p.Stripes(14, Color32{204, 0, 1}, White);
             // Eight of the fourteen stripes deep, ending on a stripe boundary; the discs at y
             // 0.29 sit close to its middle, 4 / 14.
             p.Rect(0, 0, 0.5f, 8.0f / 14.0f, Color32{1, 0, 102});
             p.Disc(0.2f, 0.29f, 0.2f, Yellow);
             p.Disc(0.24f, 0.29f, 0.17f, Color32{1, 0, 102});
             p.Disc(0.38f, 0.29f, 0.08f, Yellow);
         }},
        {"nl", [](Painter& p) { p.HBands({{1, Color32{174, 28, 40}}, {1, White}, {1, Color32{33, 70, 139}}}); }},
        {"no", [](Painter& p) { Nordic(p, Color32{186, 12, 47}, White, Color32{0, 32, 91}); }},
        {"ph",
         [](Painter& p) {
             p.HBands({{1, Color32{0, 56, 168}}, {1, Color32{206, 17, 38}}});
             p.Triangle(0, 0, 0.45f, 0.5f, 0, 1, White);
             p.Disc(0.15f, 0.5f, 0.1f, Color32{252, 209, 22});
         }},
        {"ro", [](Painter& p) { p.VBands({{1, Color32{0, 43, 127}}, {1, Color32{252, 209, 22}}, {1, Color32{206, 17, 38}}}); }},
        {"sk",
         [](Painter& p) {
             p.HBands({{1, White}, {1, Color32{11, 78, 162}}, {1, Color32{238, 28, 37}}});
             p.Rect(0.2f, 0.22f, 0.42f, 0.72f, White);
             // The inset leaves a white border around the red field, and the two bars that follow
             // form a cross inside it.
             p.Rect(0.22f, 0.25f, 0.4f, 0.7f, Color32{238, 28, 37});
             p.Rect(0.295f, 0.3f, 0.325f, 0.6f, White);
             p.Rect(0.25f, 0.38f, 0.37f, 0.43f, White);
         }},
        {"si",
         [](Painter& p) {
             p.HBands({{1, White}, {1, Color32{0, 93, 164}}, {1, Color32{237, 28, 36}}});
             p.Rect(0.2f, 0.15f, 0.35f, 0.5f, Color32{0, 93, 164});
             // Continues the rectangle from its lower edge at 0.5 down to a point, which closes
             // the shield shape.
             p.Triangle(0.2f, 0.5f, 0.35f, 0.5f, 0.275f, 0.6f, Color32{0, 93, 164});
         }},
        {"so",
         [](Painter& p) {
             p.Fill(SkyBlue);
             p.Disc(0.5f, 0.5f, 0.15f, White);
         }},
        {"al",
         [](Painter& p) {
             p.Fill(Color32{228, 30, 32});
             p.Disc(0.5f, 0.5f, 0.25f, Black);
             // Starts at the height where the disc ends, 0.5 + 0.25 = 0.75, and points downwards.
             p.Triangle(0.38f, 0.75f, 0.62f, 0.75f, 0.5f, 0.9f, Black);
         }},
        {"se", [](Painter& p) { Nordic(p, Color32{0, 106, 167}, Color32{254, 204, 0}); }},
        {"ua", [](Painter& p) { p.HBands({{1, Color32{0, 87, 183}}, {1, Color32{255, 215, 0}}}); }},
    };
    return designs;
}

}  // namespace

const std::vector<std::string>& FlagSprites::Codes() {
    // Collected once from the design table, so the codes cannot drift from the designs; the
    // reference stays valid for later callers.
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> list;
        for (const auto& design : Designs()) list.push_back(design.first);
        return list;
    }();
    return codes;
}

std::shared_ptr<Engine::Render::Sprite> FlagSprites::Create(std::string_view code) {
    const auto& designs = Designs();
    const auto found =
        std::find_if(designs.begin(), designs.end(), [&](const auto& design) { return design.first == code; });
    // An unknown code, which includes one in upper case, gives null and not a substitute picture.
    if (found == designs.end()) return nullptr;
    Painter painter;
    found->second(painter);
    auto texture = std::make_shared<Engine::Render::Texture>(Width, Height, painter.Take());
    // The name is set before the texture is moved into the sprite. The sprite gets the same name
    // below, and CountryFlags files its pictures under that name, so it must remain the bare
    // country code.
    texture->SetName(found->first);
    auto sprite = Engine::Render::Sprite::Create(
        std::move(texture), Engine::Render::RectF{0, 0, static_cast<float>(Width), static_cast<float>(Height)});
    sprite->SetName(found->first);
    return sprite;
}

std::vector<std::shared_ptr<Engine::Render::Sprite>> FlagSprites::CreateAll() {
    std::vector<std::shared_ptr<Engine::Render::Sprite>> sprites;
    // Codes come from the design table itself, so Create finds a design for each of them.
    for (const auto& code : Codes()) sprites.push_back(Create(code));
    return sprites;
}

void FlagSprites::Register() {
    Engine::Assets::AssetTypes::SetName<Engine::Render::Sprite>("Sprite");
    // Nothing is painted here; a flag is drawn when its factory is called, and each call makes a
    // new sprite. The factory holds its own copy of the code and so does not depend on the loop
    // variable.
    for (const auto& code : Codes())
        Engine::Assets::AssetCatalog::Add<Engine::Render::Sprite>(
            code, [code] { return Create(code); }, {std::string(Label)});
}

}  // namespace Velmora::Skerrin::Skerrin::Utils
