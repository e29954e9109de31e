/*
 * Paints the ground tiles and adds a map chip record for each row of the chips table. Small
 * painters give one tile each; ground, built, liquid and stairs stack several tiles into the sheet
 * of one chip; addChips enlarges the sheet and turns the row's Kind into the record's flags. A
 * pattern that reaches over a tile's edge has to come back in on the other side, through wrapped
 * or through a size that divides tileSize.
 */
#include "database/resource/MapChip.h"
#include "sample/Artwork.h"
#include "sample/Assets.h"
#include "sample/art/Canvas.h"

// Tiles are painted at half size, for a bolder grain, and every one of them joins up with itself on all sides.
namespace Tavek::Sample {

namespace {

using namespace Palette;

constexpr int tileSize = Resource::MapChip::MAPCHIP_GRID_SIZE / 2;
constexpr int liquidFrames = 4;

// The second remainder is for negative positions, as % keeps their sign: -1 becomes tileSize - 1.
int wrapped(int position) {
    return (position % tileSize + tileSize) % tileSize;
}

Canvas tile(const std::function<Color(int x, int y)>& colorAt) {
    Canvas canvas(tileSize, tileSize);
    for (int y = 0; y < tileSize; ++y)
        for (int x = 0; x < tileSize; ++x)
            canvas.dot(x, y, colorAt(x, y));
    return canvas;
}

/// Scatters copies of a little picture over a tile. In its rows '#' is the colour, '-' a shadow and '+' gold.
Canvas strewn(Canvas canvas, std::initializer_list<std::string_view> rows, Color color, int count, int seed) {
    // The canvas came by value, so the caller's tile stays as it was.
    for (int i = 0; i < count; ++i) {
        // Steps of the plastic ratio spread the copies evenly without lining them up.
        const int left = int(tileSize * (i * 0.7549 + noise(seed)));
        int y = int(tileSize * (i * 0.5698 + noise(seed, 1)));
        for (const std::string_view row : rows) {
            for (int x = 0; x < int(row.size()); ++x)
                if (row[x] != ' ')
                    canvas.dot(wrapped(left + x), wrapped(y),
                               row[x] == '#'   ? color
                               : row[x] == '+' ? gold
                                               : faded(shadow, 0.16));
            ++y;
        }
    }
    return canvas;
}

Canvas mottled(Color color) {
    return tile([=](int x, int y) {
        // Grains are two pixels wide and shift by one on odd rows; wrapping joins the pair that
        // the tile's edge cuts in two. The red part of the colour serves as the seed of the
        // pattern.
        const double grain = noise(wrapped(x + y % 2) / 2, y, color.r);
        return tone(color, grain > 0.88 ? 0.3 : grain < 0.12 ? -0.22 : 0);
    });
}

Canvas turf(Color color) {
    return strewn(strewn(mottled(color), {"# #", "-#-"}, mixed(color, pine, 0.4), 6, 1), {"#", "#"},
                  mixed(color, lime, 0.55), 6, 2);
}

Canvas gravel(Color color) {
    return strewn(mottled(color), {"##", "--"}, tone(color, 1.2), 5, 3);
}

/// Rounded stones, `across` by `down` of them, lit from above.
Canvas stones(Color color, Color joints, int across, int down) {
    // Finds the stone whose centre is nearest. Centres sit on a grid, half a column further on in
    // each row and then nudged by noise.
    const auto stoneAt = [=](int x, int y) {
        int nearest = 0;
        double least = 1e9;
        for (int i = 0; i < across * down; ++i) {
            const int column = i % across, row = i / across;
            const double dx =
                std::remainder(x * double(across) / tileSize - column - row * 0.5 - noise(i, 1) * 0.45, across);
            // As for dx, remainder measures the short way round the tile: 3.5 apart out of 4 is
            // -0.5. So positions beyond the edge, such as y + 2 or x + 1, still find the stone
            // that continues there.
            const double dy = std::remainder(y * double(down) / tileSize - row - noise(i, 2) * 0.45, down);
            if (dx * dx + dy * dy < least) {
                least = dx * dx + dy * dy;
                nearest = i;
            }
        }
        return nearest;
    };
    return tile([=](int x, int y) {
        const int own = stoneAt(x, y);
        // Looking only right and down keeps the joints one pixel wide.
        if (own != stoneAt(x + 1, y) || own != stoneAt(x, y + 1))
            return joints;
        return tone(color, noise(own, 3) * 0.7 - 0.35 +
                               (own != stoneAt(x, y - 1)   ? 0.7
                                : own != stoneAt(x, y + 2) ? -0.4
                                                           : 0));
    });
}

/// Blocks in courses, each course shifted by `stagger` pixels.
Canvas masonry(Color color, int width, int height, int stagger) {
    // The tile closes only if height and width divide tileSize, since the last row of a course and
    // the last column of a block are its joints. With 12, 6 and 6, course 0 has a joint at x 11
    // and course 1 at x 5, where 5 + 6 makes 11.
    return tile([=](int x, int y) {
        const int course = y / height, along = wrapped(x + course * stagger);
        if (y % height == height - 1 || along % width == width - 1)
            return tone(color, -1.7);
        const double wear = noise(x / 2, y, 5) < 0.1 ? -0.35 : 0;
        return tone(color, noise(course, along / width) * 0.7 - 0.35 + wear + (y % height == 0 ? 0.6 : 0));
    });
}

/// A side with the ground above hanging over its upper edge.
Canvas overhung(Canvas side, Color ground) {
    for (int x = 0; x < tileSize; ++x) {
        // One depth for each two columns gives a ragged lip; its last row is darker and casts a
        // shadow on the pixel below.
        const int depth = 3 + int(noise(x / 2, 7) * 3);
        for (int y = 0; y < depth; ++y)
            side.dot(x, y, tone(ground, y == depth - 1 ? -1 : -0.2));
        side.dot(x, depth, faded(shadow, 0.4));
    }
    return side;
}

Canvas cliff() {
    return stones(mixed(wood, soil, 0.35), tone(wood, -1.5), 3, 4);
}

Canvas crag() {
    return stones(stone, slate, 2, 3);
}

Canvas bricks(Color color) {
    return masonry(color, 12, 6, 6);
}

Canvas boards() {
    return masonry(tone(wood, 0.5), 24, 4, 9);
}

// Three pictures from top to bottom: the ground, the side with the overhang, and the plain side. A
// chip that names no side gets the cliff.
Canvas ground(const Canvas& top, Color edge, const Canvas& side = cliff()) {
    return sheetOf({top, overhung(side, edge), side}, 1);
}

Canvas built(const Canvas& top, const Canvas& side) {
    return sheetOf({top, side}, 1);
}

Canvas meadow() {
    const Canvas daisies = strewn(turf(grass), {" # ", "#+#", "-#-"}, white, 2, 4);
    return strewn(daisies, {" # ", "#+#", "-#-"}, pink, 2, 9);
}

Canvas carpet() {
    return tile([](int x, int y) {
        // Counts steps along the axes from the middle of each 12-pixel square, so equal values
        // form diamonds: gold at 0, a red ring at 4.
        const int fromMiddle = std::abs(x % 12 - 6) + std::abs(y % 12 - 6);
        return fromMiddle == 0 ? gold : fromMiddle == 4 ? red : tone(wine, (x + y) % 2 * 0.2);
    });
}

Canvas liquid(Color color, Color crest) {
    std::vector<Canvas> tops, sides;
    for (int frame = 0; frame < liquidFrames; ++frame) {
        const double phase = double(frame) / liquidFrames;
        tops.push_back(tile([=](int x, int y) {
            // Whole factors of u and v, and a phase that runs through one full turn, let a wave of
            // period 1 meet itself at the tile's edges and after the last frame.
            const double u = double(x) / tileSize, v = double(y) / tileSize;
            const double swell = wave(3 * v + 0.16 * wave(2 * u + v + phase)) + 0.55 * wave(u - 2 * v - phase);
            return swell > 1.38   ? crest
                   : swell > 1.05 ? mixed(color, crest, 0.3)
                   : swell < -1.1 ? tone(color, -0.3)
                                  : color;
        }));
        sides.push_back(tile([=](int x, int y) {
            // Each column starts at its own height, and each frame moves it down by a quarter of
            // the tile, so a fifth frame would equal the first.
            const int fall = wrapped(y - frame * tileSize / liquidFrames + int(noise(x) * tileSize));
            return fall < 3 ? crest : mixed(color, crest, fall < 9 ? 0.35 : 0);
        }));
    }
    // Tops fill the first row and sides the second, one column for each frame.
    return sheetOf({sheetOf(tops, liquidFrames), sheetOf(sides, liquidFrames)}, 1);
}

Canvas stairs(Color color, const Canvas& side) {
    return sheetOf({masonry(tone(color, 0.6), 24, 8, 10), masonry(tone(color, -0.6), 12, 8, 6), side}, 1);
}

enum class Kind { Natural, Square, DeepLiquid, PoisonousLiquid, Stairs, Slope };

// The painter is a plain function pointer, so the table can be constexpr; its lambdas must capture
// nothing, and a row costs no painting until its painter is called.
struct Chip {
    Asset asset;
    Kind kind;
    Canvas (*paint)();
};

constexpr Color moss = mixed(leaf, pine, 0.3), dungeonStone = mixed(slate, navy, 0.12);

constexpr Chip chips[] = {
    {Chips::grass, Kind::Natural, [] { return ground(turf(grass), grass); }},
    {Chips::meadow, Kind::Natural, [] { return ground(meadow(), grass); }},
    {Chips::forest, Kind::Natural, [] { return ground(turf(moss), moss); }},
    {Chips::path, Kind::Natural, [] { return ground(gravel(mixed(soil, sand, 0.3)), soil); }},
    {Chips::cobbles, Kind::Square,
     [] { return built(stones(mixed(steel, sand, 0.5), mixed(stone, soil, 0.4), 4, 4), bricks(stone)); }},
    {Chips::sand, Kind::Natural, [] { return ground(gravel(sand), sand); }},
    {Chips::rock, Kind::Natural, [] { return ground(gravel(stone), stone, crag()); }},
    {Chips::snow, Kind::Natural,
     [] { return ground(strewn(mottled(mixed(ice, white, 0.6)), {"###"}, ice, 6, 5), white, crag()); }},
    {Chips::planks, Kind::Square, [] { return built(boards(), masonry(tone(wood, -0.6), 6, 24, 0)); }},
    {Chips::water, Kind::DeepLiquid, [] { return liquid(water, mixed(sky, ice, 0.4)); }},
    {Chips::swamp, Kind::PoisonousLiquid, [] { return liquid(mixed(plum, violet, 0.4), mixed(violet, pink, 0.5)); }},
    {Chips::lava, Kind::DeepLiquid, [] { return liquid(mixed(red, orange, 0.55), yellow); }},
    {Chips::dungeonFloor, Kind::Square,
     [] { return built(masonry(mixed(stone, slate, 0.45), 12, 12, 0), bricks(dungeonStone)); }},
    {Chips::dungeonWall, Kind::Square,
     [] {
         return built(masonry(coal, 12, 12, 0), strewn(bricks(dungeonStone), {"## ", " ##"}, pine, 3, 6));
     }},
    {Chips::carpet, Kind::Square, [] { return built(carpet(), bricks(dungeonStone)); }},
    {Chips::stoneStairs, Kind::Stairs, [] { return stairs(mixed(steel, stone, 0.5), bricks(stone)); }},
    {Chips::woodenStairs, Kind::Stairs, [] { return stairs(wood, boards()); }},
    {Chips::dungeonStairs, Kind::Stairs, [] { return stairs(slate, bricks(dungeonStone)); }},
    {Chips::grassSlope, Kind::Slope, [] { return built(turf(grass), cliff()); }},
    {Chips::pathSlope, Kind::Slope, [] { return built(gravel(mixed(soil, sand, 0.3)), cliff()); }},
};

} // namespace

void addChips(Project& project) {
    for (const Chip& chip : chips) {
        // Doubling brings the half-size tiles up to MAPCHIP_GRID_SIZE. The lambda refers to a row
        // of a static table, so the reference outlives this loop.
        auto& record = addImage<Resource::MapChip>(project, chip.asset, [&chip] { return chip.paint().enlarged(2); });
        record.liquid = chip.kind == Kind::DeepLiquid || chip.kind == Kind::PoisonousLiquid;
        // A poisonous liquid can be walked through, a deep one cannot; both count as liquid.
        record.walkable = chip.kind != Kind::DeepLiquid;
        record.poison = chip.kind == Kind::PoisonousLiquid;
        record.squareShape = chip.kind == Kind::Square;
        record.stair = chip.kind == Kind::Stairs;
        record.slope = chip.kind == Kind::Slope;
        // Reads the two flags just set, so it has to come after them.
        record.type = record.stair || record.slope ? Resource::ChipType::STAIR_OR_SLOPE : Resource::ChipType::TERRAIN;
    }
}

} // namespace Tavek::Sample
