/*
 * Paints the title, story and battle pictures in layers from back to front, each covering what was
 * there before. The stage carries the haze as state: `stand`, `ripple` and `land` mix it into
 * their colours themselves, while a plain `fill` needs its colour passed through `seen`. A scene
 * therefore sets the haze before each group of things at one distance. `harbour` and `hall` build
 * settings that several scenes finish in their own way, and `addPictures` registers closures that
 * paint a scene and double its size.
 */
#include "database/resource/BattleBackground.h"
#include "database/resource/Sprite.h"
#include "sample/Artwork.h"
#include "sample/Assets.h"
#include "sample/art/Landscape.h"
#include "sample/art/Logos.h"
#include "sample/models/Figures.h"
#include "sample/models/Portrayal.h"
#include "sample/models/Scenery.h"

// Whole scenes, painted as pixel art at half their size with the game's own models standing in them.
namespace Tavek::Sample {

namespace {

using namespace Palette;

// Doubled in `addPictures`, which makes 960 by 540.
constexpr int sceneWidth = 480, sceneHeight = 270;

/// A scene being painted, from the back to the front.
class Stage : public Canvas {
public:
    explicit Stage(int width = sceneWidth, int height = sceneHeight) : Canvas(width, height) {}

    /// The air between the eye and whatever is painted next.
    void haze(Color color, double part) {
        // Stays in force until the next call, and a part of 0 switches it off. What is already
        // painted does not change.
        mHaze = color;
        mHaziness = part;
    }

    Color seen(Color color) const { return mixed(color, mHaze, mHaziness); }

    /// Stands a model on each of some points.
    void stand(const Model& model, std::initializer_list<Vec2> feet, double scale, double turn = 0,
               const Pose& pose = {}) {
        // Measured on the model without its pose, so the margins added to the view below must also
        // hold whatever the pose stretches out.
        double reach = 0, height = 0;
        for (const Model::Part& part : model.parts()) {
            for (const Solid::Vertex& vertex : part.solid.vertices) {
                reach = std::fmax(reach, std::hypot(vertex.position.x, vertex.position.z));
                height = std::fmax(height, vertex.position.y);
            }
        }
        // Room below the feet that grows with the reach. With a reach of 1, a height of 2 and a
        // scale of 20 it is 9 pixels, and the view becomes 54 wide and 66 high.
        const int footroom = int(reach * scale * 0.3) + 3;
        const View view{
            int(2.4 * reach * scale) + 6, int((height + 0.4) * scale) + 2 * footroom, scale, turn, 10, footroom};
        // Portrayed once and pasted at each point, so all copies share one turn, pose and haze.
        const Canvas image = portray(model, view, pose).tint(mHaze, mHaziness);
        // The row `footroom` above the lower edge of the image lands on the foot: an image 66 high
        // with 9 of footroom and a foot at 196 starts at 139.
        for (const Vec2 foot : feet)
            paste(image, int(foot.x) - view.width / 2, int(foot.y) - view.height + footroom);
    }

    /// Short strokes on the ground or the water below `top`, which grow as they come nearer.
    void ripple(const Shape& area, double top, int count, double length, Color color) {
        Shape strokes;
        for (int i = 0; i < count; ++i) {
            // The product of two noises leans towards 0, which crowds the strokes near `top`,
            // where they are also shortest. With a nearness of 0.25, a top of 172 and a height of
            // 270, a stroke lies at 196 and is 0.9 of `length`. The colour feeds the noise, so
            // that layers of different colours do not fall on the same spots.
            const double nearness = noise(i, color.g) * noise(i, color.r, 1);
            strokes += rectangle(int(noise(i, color.b, 2) * width()), int(top + nearness * (height() - top)),
                                 length * (0.4 + 2 * nearness), 1);
        }
        fill(strokes, seen(color), area);
    }

    void land(const Shape& area, double top, Color color) {
        fill(area, seen(tone(color, 0.8)));
        // Moved down by 2 but clipped to the unmoved area, this leaves a rim of the first tone
        // along the upper edges.
        fill(area.moved(0, 2), Paint::vertical(top, seen(color), height(), seen(tone(color, -1))), area);
        // These colours go in without `seen`, because `ripple` applies the haze itself and they
        // would get it twice.
        ripple(area, top, 160, 4, tone(color, 0.7));
        ripple(area, top, 120, 4, tone(color, -1.1));
    }

private:
    Color mHaze = white;
    double mHaziness = 0;
};

/// An ellipse with an uneven edge.
Shape patch(double x, double y, double radiusX, double radiusY) {
    constexpr int corners = 90;
    Shape::Contour outline;
    for (int i = 0; i < corners; ++i) {
        const double turns = double(i) / corners;
        // Whole numbers of waves per turn make the outline meet itself at the end. Together they
        // move the edge by at most 0.185 of the radius, so a radius of 160 stays between about 130
        // and 190. The position shifts the waves, which gives patches at different places
        // different outlines.
        const double reach = 1 + 0.1 * wave(3 * turns + noise(int(x))) + 0.06 * wave(8 * turns + noise(int(y))) +
                             0.025 * wave(19 * turns);
        outline.push_back({x + radiusX * reach * wave(turns), y + radiusY * reach * wave(turns + 0.25)});
    }
    return polygon(std::move(outline));
}

// The beams in `harbour` are path text that starts from x 396 at about this height, so they have
// to be changed along with this point.
constexpr Vec2 lighthouseLamp{396, 62};

/// The sea, and the village on its headland.
Stage harbour(const Daylight& light, double darkness, bool lit) {
    constexpr int horizon = 172;
    Stage stage;
    paintSky(stage, light, horizon, 6);
    stage.fill(ridge(stage, horizon + 6, 26, 2, 4), mixed(light.midway, light.sea, 0.45));
    const Shape sea = rectangle(0, horizon, sceneWidth, sceneHeight);
    // The gradient starts 14 pixels above the horizon, so the water's edge is already a little
    // towards the colour of the sea and stands out from the sky.
    stage.fill(sea, Paint::vertical(horizon - 14, mixed(light.horizon, light.sea, 0.35), horizon + 50, light.sea));
    stage.ripple(sea, horizon, 220, 9, mixed(light.horizon, light.sea, 0.3));
    if (lit) {
        // Painted before the cliff and the houses, so that the light passes behind them.
        stage.fill("M396 60 L0 96 0 150 396 66 Z M396 60 L480 52 480 84 396 66 Z",
                   Paint::radial(lighthouseLamp, 400, faded(yellow, 0.6), faded(yellow, 0)));
        stage.glow(lighthouseLamp, 54, faded(yellow, 0.8));
    }
    // From here on the darkness comes from the haze. Sky and sea did not need it, as their colours
    // are taken from `light`.
    stage.haze(night, darkness);
    stage.stand(Scenery::boat(), {{232, 196}}, 15, 10);
    const Shape cliff = "M286 226 L298 206 296 190 310 174 480 160 480 246 420 244 380 236 330 236 Z";
    // A line of foam: the rectangle keeps it to the foot of the cliff, and the land painted next
    // covers its inner part.
    stage.fill(cliff.moved(-3, 2).stroked(3), stage.seen(ice), rectangle(0, 222, sceneWidth, 40));
    stage.land(cliff, 170, wood);
    stage.fill("M322 180 L330 200 324 234 340 208 338 180 Z M372 184 L368 236 386 204 384 184 Z M430 184 L440 244 450 "
               "206 446 184 Z",
               stage.seen(tone(wood, -1.6)));
    stage.land(
        "M300 182 Q306 166 350 162 Q420 150 480 154 L480 190 Q450 196 420 188 Q390 194 360 186 Q330 192 300 182 Z", 150,
        grass);
    stage.stand(Scenery::pineTree(), {{432, 162}, {474, 160}, {362, 165}}, 15);
    // The scale of zero shrinks whatever hangs on this joint to nothing. The tower shares its x
    // with the lamp, but its foot and scale are set here, so changing them moves it away from the
    // glow.
    stage.stand(lit ? Scenery::litLighthouse() : Scenery::lighthouse(), {{lighthouseLamp.x, 170}}, 21.5, -15,
                {{Joint::Mover, {.scale = {0, 0, 0}}}});
    stage.stand(Scenery::cottage(), {{338, 176}}, 11, 25);
    stage.stand(Scenery::blueCottage(), {{450, 180}}, 12, -25);
    stage.stand(Scenery::oak(), {{312, 180}, {424, 184}}, 10);
    // The first glow now lies behind the tower, so a smaller one goes on top.
    if (lit)
        stage.glow(lighthouseLamp, 20, faded(cream, 0.95));
    return stage;
}

/// The four heroes on a hill in the foreground.
void standHeroes(Stage& stage, double turn, std::string_view clip) {
    stage.land("M0 226 Q70 214 130 234 Q170 248 186 270 L0 270 Z", 220, leaf);
    // Each hero is caught 0.27 seconds further into the clip, at 0.37, 0.64, 0.91 and 1.18, so
    // that they do not move in step.
    double time = 0.1;
    for (const auto& [person, foot] : {std::pair{&Cast::bram, Vec2{24, 240}},
                                       {&Cast::mira, {58, 238}},
                                       {&Cast::rowan, {122, 250}},
                                       {&Cast::suzu, {88, 250}}}) {
        const Model model = Figures::person(*person);
        // The shadow comes before the model, whose feet then cover part of it.
        stage.fill(ellipse(foot.x, foot.y, 12, 3), stage.seen(pine));
        stage.stand(model, {foot}, 38, turn, model.clip(clip).poseAt(time += 0.27));
    }
    stage.stand(Scenery::flowers(), {{14, 264}, {150, 266}, {56, 268}}, 30);
}

Canvas title() {
    Stage stage = harbour(Hours::dusk, 0.3, true);
    stage.haze(plum, 0.22);
    standHeroes(stage, 115, "wait");
    // Only the canvas part of the stage is returned. The haze can go, since it is already mixed
    // into the pixels.
    return stage;
}

Canvas theft() {
    Stage stage = harbour(Hours::midnight, 0.62, false);
    // The moon is painted after the whole harbour, so it must keep to open sky: it ends at y 132,
    // above the horizon at 172, and at x 222, left of the headland.
    stage.glow({168, 78}, 96, faded(ice, 0.35)).fill(circle(168, 78, 54), cream);
    stage.fill(circle(140, 56, 9) + circle(198, 100, 7) + circle(186, 44, 5), mixed(cream, steel, 0.5));
    stage.haze(night, 0.3);
    const Pose flight{{Joint::Root, {.turn = {24, 0, 0}}},
                      {Joint::WingL, {.turn = {0, 0, 14}}},
                      {Joint::WingR, {.turn = {0, 0, -14}}}};
    stage.stand(Figures::dragon(), {{190, 150}}, 42, -38, flight);
    stage.glow({158, 130}, 36, faded(yellow, 0.8));
    // Clears the haze, so that the lantern shines out against the darkened dragon.
    stage.haze(night, 0);
    stage.stand(Scenery::lantern(), {{158, 148}}, 34, 20);
    return stage;
}

Canvas ending() {
    Stage stage = harbour(Hours::dawn, 0.04, true);
    // No new haze is set, so the heroes share the faint one that `harbour` left behind.
    standHeroes(stage, 12, "win");
    return stage;
}

Canvas islandMap() {
    Stage stage(240, 160);
    stage.draw(rectangle(3, 3, 234, 154, 5), Paint::radial({120, 80}, 170, cream, soil), bark, 2)
        .fill(rectangle(9, 9, 222, 142).stroked(1), wood);
    const Shape island = "M34 118 C16 90 48 78 58 58 C70 26 120 34 146 28 C200 16 222 56 204 84 C196 110 160 108 140 "
                         "124 C110 146 56 146 34 118 Z";
    // Half of the wide stroke lies inside the coast and is covered by the island, which leaves 6
    // pixels of shallow water around it.
    stage.fill(island.stroked(12), faded(water, 0.35)).draw(island, mixed(lime, sand, 0.45), wood, 1);
    stage.fill(patch(152, 90, 26, 12), mixed(violet, sand, 0.25));
    // The trail runs from (78, 122) by the cottage to about (171, 68) by the crypt. One full wave
    // over the 12 dots bends it by up to 7 pixels and is back at zero at the end.
    for (int i = 0; i < 12; ++i)
        stage.fill(circle(78 + i * 8.5, 122 - i * 4.9 + 7 * wave(i / 11.0), 1.7), red);
    stage.haze(sand, 0.2);
    stage.stand(Scenery::pineTree(), {{92, 60}, {106, 56}, {78, 72}, {120, 62}, {98, 74}}, 8);
    stage.stand(Scenery::boulder(), {{146, 50}, {198, 58}}, 18);
    stage.stand(Scenery::crypt(), {{174, 62}}, 9, -15);
    stage.stand(Scenery::lighthouse(), {{44, 114}}, 7);
    stage.stand(Scenery::cottage(), {{62, 122}}, 6, 20);
    return stage.fill(star(208, 128, 16, 4, 4), wine);
}

Canvas lantern() {
    Stage stage(96, 96);
    stage.glow({48, 48}, 48, yellow).fill(star(48, 48, 46, 14, 8), faded(cream, 0.5));
    stage.stand(Scenery::lantern(), {{48, 92}}, 78, 25);
    return stage;
}

Canvas plains() {
    Stage stage;
    paintSky(stage, Hours::noon, 120, 5);
    const Shape mountains = ridge(stage, 124, 62, 3, 2);
    // The gradient goes by height in the picture and not by mountain, so only peaks that rise far
    // enough turn white.
    stage.fill(mountains, Paint::vertical(66, white, 96, mixed(sky, slate, 0.4)));
    stage.fill(ridge(stage, 130, 28, 2, 7), mixed(leaf, sky, 0.45));
    stage.haze(sky, 0.3);
    stage.stand(Scenery::windmill(), {{356, 126}}, 9, -20);
    stage.stand(Scenery::pineTree(), {{96, 130}, {112, 132}, {130, 129}, {300, 130}, {392, 131}, {408, 129}}, 10);
    // Everything after this is near: full colour, and larger scales.
    stage.haze(sky, 0);
    stage.land(ridge(stage, 134, 10, 1, 3), 124, grass);
    // The pond and the path are one shape, so the ground tone and its rim run round both without a
    // seam.
    stage.land(patch(240, 190, 160, 36) + "M196 210 Q206 244 160 272 L310 272 Q276 240 296 210 Z", 156,
               mixed(soil, sand, 0.5));
    stage.stand(Scenery::oak(), {{58, 146}, {440, 148}}, 26);
    stage.stand(Scenery::oak(), {{10, 172}, {478, 180}}, 44, 60);
    stage.stand(Scenery::bush(), {{86, 152}, {408, 156}}, 28);
    stage.stand(Scenery::flowers(), {{40, 210}, {436, 220}, {100, 250}, {388, 254}}, 36);
    return stage;
}

Canvas marsh() {
    Stage stage;
    paintSky(stage, Hours::gloom, 124, 6);
    stage.fill(ridge(stage, 128, 30, 4, 5), mixed(slate, stone, 0.4));
    stage.haze(stone, 0.55);
    stage.stand(Scenery::deadTree(), {{120, 130}, {190, 128}, {316, 130}, {372, 129}}, 20, 40);
    // The haze thins as the scene comes nearer, and this last value holds to the end, for the near
    // trees as well.
    stage.haze(slate, 0.25);
    stage.land(ridge(stage, 132, 8, 2, 1), 124, pine);
    const Shape pools =
        patch(70, 186, 96, 14) + patch(410, 214, 110, 24) + patch(300, 144, 70, 7) + patch(110, 250, 120, 18);
    stage.draw(pools, Paint::vertical(130, violet, 260, plum), tone(pine, -2), 1.5);
    stage.ripple(pools, 136, 260, 6, mixed(violet, pink, 0.5));
    // A veil of mist that fades out by y 164. It lies over the far trees and the start of the
    // ground, but under the trees and reeds that follow.
    stage.fill(rectangle(0, 124, sceneWidth, 40), Paint::vertical(124, faded(steel, 0.45), 164, faded(steel, 0)));
    stage.stand(Scenery::deadTree(), {{34, 164}, {446, 174}}, 58, 15);
    stage.stand(Scenery::tombstone(), {{392, 158}}, 30, -20);
    stage.stand(Scenery::reeds(), {{150, 176}, {20, 204}, {324, 208}, {466, 246}}, 36);
    return stage;
}

/// A vaulted hall with a paved floor.
Stage hall(Color walls, Color beyond) {
    constexpr int floorTop = 132;
    Stage stage;
    stage.fill(tone(walls, -2.6));
    // Bricks of 27 by 11 in cells of 28 by 12 let the dark fill show through as joints. Odd rows
    // start at -14, half a brick to the left, and lower rows get a higher tone.
    for (int row = 0; row < floorTop / 12; ++row)
        for (int x = row % 2 * -14; x < sceneWidth; x += 28)
            stage.fill(rectangle(x, row * 12, 27, 11), tone(walls, noise(x, row) * 0.7 - 2.2 + row * 0.14));
    for (const double x : {90, 240, 390}) {
        const Shape arch = Shape("M-34 132 L-34 70 Q-32 40 0 30 Q32 40 34 70 L34 132 Z").moved(x, 0);
        stage.draw(arch, Paint::vertical(40, ink, floorTop + 10, beyond), walls, 5);
    }
    stage.fill(rectangle(0, floorTop, sceneWidth, sceneHeight), tone(walls, -2));
    // Perspective: row 0 lies on the floor's far edge, and row 4 has a nearness of 1.5625, which
    // puts column 2 at (346, 172). The row must stay below 11, where the divisor nears zero. Row 8
    // ends at about y 317, beyond the lower edge, so eight rows fill the floor.
    const auto corner = [](double column, double row) {
        const double nearness = 1 / (1 - row * 0.09);
        return Vec2{240 + column * 34 * nearness, floorTop + (nearness - 1) * 72};
    };
    // The steps of 0.08 and 0.96 leave gaps between the slabs, through which the darker floor
    // shows.
    for (int row = 0; row < 8; ++row)
        for (int column = -8; column < 8; ++column)
            stage.fill(polygon({corner(column, row + 0.08), corner(column + 0.96, row + 0.08),
                                corner(column + 0.96, row + 1), corner(column, row + 1)}),
                       tone(walls, noise(column, row) * 0.6 - 0.9 + row * 0.12));
    stage.haze(beyond, 0.25);
    stage.stand(Scenery::pillar(), {{18, 168}, {462, 168}}, 82);
    stage.haze(beyond, 0);
    // The glows come before the braziers, so that the light lies behind the metal.
    stage.glow({165, 104}, 52, faded(orange, 0.4)).glow({315, 104}, 52, faded(orange, 0.4));
    stage.stand(Scenery::brazier(), {{165, 142}, {315, 142}}, 38);
    return stage;
}

Canvas dungeon() {
    return hall(slate, night);
}

Canvas lair() {
    Stage stage = hall(mixed(slate, wine, 0.5), orange);
    // Only the left pool is written out. Its mirror image about x 240, the middle of the scene,
    // makes the right one.
    const Shape lava = Shape("M0 186 Q70 180 84 200 Q70 222 110 240 Q130 256 120 274 L-4 274 Z").paired(240);
    stage.draw(lava, Paint::vertical(180, gold, 270, red), ink, 2);
    stage.ripple(lava, 184, 300, 6, yellow);
    for (int ember = 0; ember < 60; ++ember)
        stage.dot(int(noise(ember, 1) * sceneWidth), int(noise(ember, 2) * 200), ember % 2 ? yellow : orange);
    return stage;
}

using Scene = std::pair<Asset, Canvas (*)()>;

constexpr Scene pictures[] = {{Pictures::title, title},
                              {Pictures::theft, theft},
                              {Pictures::ending, ending},
                              {Pictures::islandMap, islandMap},
                              {Pictures::lantern, lantern}};
constexpr Scene backdrops[] = {
    {Backdrops::plains, plains}, {Backdrops::marsh, marsh}, {Backdrops::dungeon, dungeon}, {Backdrops::lair, lair}};

} // namespace

void addPictures(Project& project) {
    // The closures may keep a reference to the scene, because both tables are constants that live
    // as long as the program.
    for (const Scene& scene : pictures)
        addImage<Resource::Sprite>(project, scene.first, [&scene] { return scene.second().enlarged(2); });
    for (const Scene& scene : backdrops)
        addImage<Resource::BattleBackground>(project, scene.first, [&scene] { return scene.second().enlarged(2); });
    // These two are added at the size they are painted, without the doubling.
    addImage<Resource::Sprite>(project, Pictures::splash, paintSplash);
    addImage<Resource::Sprite>(project, Pictures::logo, [] { return paintTitleLogo(U"THE HARBOUR", U"LANTERN"); });
}

} // namespace Tavek::Sample
