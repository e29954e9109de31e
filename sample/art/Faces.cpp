/*
 * Paints a portrait of each person in four moods from vector shapes, and gives the project a
 * function per person that returns the PNG files. What the moods share is painted once, as a body
 * layer and a top layer. Each mood then copies the body, adds eyes and mouth, pastes the top over
 * them and draws the brows last. That order matters, since later shapes cover earlier ones. The
 * shapes share one coordinate system, and paired(axis) adds the mirror image of a shape drawn for
 * one side.
 */
#include <fmt/format.h>

#include "database/resource/Face.h"
#include "sample/Artwork.h"
#include "sample/Assets.h"
#include "sample/Cast.h"
#include "sample/art/Canvas.h"

// Portraits. The head lies where both the menu's cards and the battle's panels crop to.
namespace Tavek::Sample {

namespace {

using namespace Palette;
using enum Person::Hair;
using enum Person::Hat;
using enum Person::Dress;

constexpr int faceWidth = 320, faceHeight = 512;
// The path strings have this centre of 160 written into them, so a new faceWidth would not move
// them along.
constexpr double axis = faceWidth / 2;
constexpr double lineWidth = 3;

enum class Mood { Normal, Smile, Anger, Sorrow };

// The second member ends up in the file name of the portrait.
constexpr std::pair<Mood, const char*> moods[] = {
    {Mood::Normal, "normal"}, {Mood::Smile, "smile"}, {Mood::Anger, "anger"}, {Mood::Sorrow, "sorrow"}};

// Outlines are tinted with the colour of the shape they surround, so they look softer than plain
// ink.
Color lineOf(Color color) {
    return mixed(color, ink, 0.85);
}

/// An outlined shape with a shadow along its lower right side.
void solid(Canvas& canvas, const Shape& shape, Color color, double shadowWidth = 10) {
    // The whole shape is laid down dark, then painted again in its own colour, shifted up and left
    // and clipped to the shape. What stays uncovered is the shadow: a width of 10 shifts by 10 and
    // 5 pixels. A width of 0 covers the dark layer completely and leaves no shadow.
    canvas.draw(shape, tone(color, -0.9), lineOf(color), lineWidth)
        .fill(shape.moved(-shadowWidth, -shadowWidth / 2), color, shape);
}

Shape torso() {
    // The lower edge lies at 520, below the canvas height of 512, so that its outline doesn't
    // show.
    return "M134 326 C104 342 56 346 44 396 C34 440 28 480 26 520 L294 520 C292 480 286 440 276 396 C264 346 216 342 "
           "186 326 Z";
}

Shape head() {
    return "M80 185 C78 90 242 90 240 185 C242 250 208 296 160 306 C112 296 78 250 80 185 Z";
}

// The mass of hair behind the head. paintBody draws it before clothes and head, so only what
// reaches past them is seen.
Shape backHair(Person::Hair style) {
    switch (style) {
    case Long:
        return "M160 84 C60 84 52 170 50 250 C48 330 22 380 36 440 L284 440 C298 380 272 330 270 250 C268 170 260 84 "
               "160 84 Z";
    case Bob:
        return "M160 84 C66 84 54 160 52 230 C50 280 62 312 96 316 L224 316 C258 312 270 280 268 230 C266 160 254 84 "
               "160 84 Z";
    case Bun: return ellipse(axis, 186, 96, 98) + circle(axis, 76, 42);
    // Just a tuft at the left side, mirrored to the right.
    case Bald: return Shape("M92 160 C58 160 52 200 58 222 L50 240 70 240 70 262 100 240 Z").paired(axis);
    case Spiky:
        return "M84 262 L54 246 66 226 36 204 60 186 34 146 70 142 60 96 104 102 112 56 150 82 184 48 200 88 246 74 "
               "242 116 284 122 "
               "260 158 286 196 256 214 266 246 236 262 Z";
    case Short: break;
    }
    // Short leaves the switch by break and gets this plain oval, which peeks out around the head.
    return ellipse(axis, 180, 94, 92);
}

// The hair in front of the face. It is used twice: paintHead casts its shadow on the skin, and
// paintTop paints the hair itself.
Shape fringe(Person::Hair style) {
    switch (style) {
    case Long:
        return "M160 92 C90 92 66 140 66 210 C64 270 78 310 70 360 C104 320 92 250 98 204 Q116 190 126 160 Q130 186 "
               "146 200 Q160 180 164 150 "
               "Q186 190 222 204 C228 250 216 320 250 360 C242 310 256 270 254 210 C254 140 230 92 160 92 Z";
    case Bob:
        return "M160 92 C90 92 66 140 66 210 C66 250 72 280 98 298 C90 260 92 220 96 188 L126 186 131 166 137 185 183 "
               "185 189 166 194 186 "
               "224 188 C228 220 230 260 222 298 C248 280 254 250 254 210 C254 140 230 92 160 92 Z";
    case Bun:
        return "M160 94 C90 94 66 150 76 226 C92 190 140 180 160 138 C180 180 228 190 244 226 C254 150 230 94 160 94 Z";
    case Spiky:
        return "M160 96 C96 96 68 140 78 226 L94 184 104 200 120 160 142 200 160 156 180 196 200 158 216 198 226 182 "
               "242 226 C252 140 224 96 160 96 Z";
    case Short:
        return "M160 94 C94 94 68 140 78 218 L94 172 Q130 176 150 152 Q186 178 226 172 L242 218 C252 140 226 94 160 94 "
               "Z";
    case Bald: break;
    }
    // Bald has no fringe. The callers don't test for this and pass the empty shape on to the
    // canvas.
    return {};
}

// Works from the coat outwards: neck and chin shadow go over the coat, the parts of the dress over
// those, and the front of the cape over everything.
void paintClothes(Canvas& canvas, const Person& person) {
    solid(canvas, torso(), person.coat, 22);
    canvas.fill(stroke("M82 432 Q88 470 84 516", lineWidth).paired(axis), lineOf(person.coat));
    // The neck gets no side shadow, because the next line puts the chin's shadow across it.
    solid(canvas, "M138 280 L136 332 160 366 184 332 182 280 Z", person.skin, 0);
    canvas.fill("M137 280 L137 314 Q160 332 183 314 L183 280 Z", tone(mixed(person.skin, red, 0.15), -0.7));
    switch (person.dress) {
    case Tunic: solid(canvas, rectangle(151, 364, 18, 160), person.trim, 4); break;
    case Robe:
        solid(canvas, "M134 324 L114 336 150 392 166 368 Z", person.trim, 4);
        // Painted after the other collar band, so it crosses on top. The sash that follows hides
        // its lower end.
        solid(canvas, "M186 324 L206 336 118 474 104 456 Z", person.trim, 4);
        solid(canvas, "M85 452 Q160 464 235 452 L236 488 Q160 500 84 488 Z", person.trim, 6);
        break;
    case Apron:
        solid(canvas, Shape("M98 342 L118 334 126 410 194 410 202 334 222 342 214 420 222 520 98 520 106 420 Z"),
              person.trim);
        canvas.draw(circle(118, 422, 6).paired(axis), gold, bark, 2);
        break;
    case Armour:
        canvas.fill(stroke("M160 380 L160 470 M88 456 Q160 490 232 456", lineWidth), lineOf(person.coat));
        // The shoulder guards come after the lines of the breastplate, so they lie on top where
        // the two meet.
        solid(canvas, Shape("M22 424 C16 366 54 334 106 346 C112 392 80 424 22 424 Z").paired(axis), person.trim);
        break;
    }
    if (person.cape) {
        // Only the collar of the cape. The part that hangs behind the back is painted in
        // paintBody, before the hair.
        solid(canvas, "M130 314 Q160 356 190 314 L222 340 Q204 384 160 388 Q116 384 98 340 Z", *person.cape, 8);
        canvas.draw(circle(axis, 376, 13), gold, bark, 2.5).fill(circle(axis, 376, 7), person.eyes);
    }
}

void paintHead(Canvas& canvas, const Person& person) {
    // The ears come first, so that the head covers their inner halves.
    solid(canvas, ellipse(78, 224, 12, 19).paired(axis), person.skin, 4);
    canvas.draw(head(), person.skin, lineOf(person.skin), lineWidth);
    // The fringe's shadow: its shape moved 2 right and 9 down, and clipped to the head so that it
    // doesn't fall on clothes or hair. paintTop later covers most of it, leaving a strip below the
    // hair.
    canvas.fill(fringe(person.hairStyle).moved(2, 9), tone(mixed(person.skin, red, 0.15), -0.5), head());
    for (const double x : {110, 210})
        canvas.glow({x, 256}, 24, faded(red, 0.3));
    if (person.bearded) {
        solid(canvas,
              "M82 232 Q104 268 130 262 L190 262 Q216 268 238 232 C244 300 208 346 160 368 C112 346 76 300 82 232 Z",
              person.hair);
        // Clears a patch of skin in the beard, from 135 to 185 across and 266 to 296 down.
        // paintFeatures puts the mouth there later, and it would be lost against the hair
        // otherwise.
        canvas.fill(ellipse(axis, 281, 25, 15), person.skin);
        solid(canvas, Shape("M160 254 C140 246 120 260 112 280 C134 282 152 274 160 266 Z").paired(axis), person.hair,
              3);
        // The nose comes after the moustache, whose upper ends it covers.
        canvas.draw(ellipse(axis, 247, 12, 10), mixed(person.skin, red, 0.15), lineOf(person.skin), 2);
    } else {
        canvas.fill(stroke("M162 246 L158 254 163 255", 2.4), tone(person.skin, -2));
    }
}

/// Everything below the features, which is the same in all moods.
Canvas paintBody(const Person& person) {
    Canvas canvas(faceWidth, faceHeight, Canvas::Edges::Smooth);
    // The ribbon is the one hat that belongs behind the hair, so it is painted here first and
    // paintHat skips it.
    if (person.hatStyle == Ribbon)
        solid(canvas, Shape("M160 96 C130 50 92 36 76 54 C66 80 80 112 110 120 Z").paired(axis), person.hat);
    if (person.cape)
        solid(canvas, "M110 330 C40 330 14 400 6 520 L314 520 C306 400 280 330 210 330 Z", tone(*person.cape, -0.6));
    // Back hair is darkened to recede behind the face. Spiky is exempt, as its spikes rise to 48,
    // far above the fringe, and would stand out as a darker band.
    solid(canvas, backHair(person.hairStyle), tone(person.hair, person.hairStyle == Spiky ? 0 : -0.5));
    paintClothes(canvas, person);
    paintHead(canvas, person);
    return canvas;
}

// Painted over the hair, and from back to front within each hat, so that bands hide the seams
// between the parts.
void paintHat(Canvas& canvas, const Person& person) {
    switch (person.hatStyle) {
    case Headband: solid(canvas, "M74 150 Q160 104 246 150 L248 170 Q160 126 72 170 Z", person.hat, 4); break;
    case Pointed:
        solid(canvas, "M6 156 C40 96 280 86 314 146 C260 172 220 142 160 144 C100 146 60 180 6 156 Z", person.hat);
        solid(canvas,
              "M88 120 C106 70 130 18 186 8 C222 4 250 26 264 54 C238 44 220 44 210 52 C220 74 228 96 232 116 Q160 134 "
              "88 120 Z",
              person.hat, 16);
        solid(canvas, "M96 98 Q160 112 226 94 L233 118 Q160 138 87 122 Z", person.trim, 5);
        break;
    case Helmet:
        // The plume goes first so that the shell covers its root. The shell takes the coat's
        // colour, and its lower edge leaves the face open.
        solid(canvas, "M150 84 C130 30 170 8 214 22 C240 32 250 56 246 76 C220 50 186 54 172 84 Z", person.hat);
        solid(canvas, "M66 240 C44 30 276 30 254 240 L232 252 228 170 92 170 88 252 Z", person.coat, 20);
        solid(canvas, "M64 152 Q160 124 256 152 L256 176 Q200 160 170 162 L160 186 150 162 Q120 160 64 176 Z",
              person.trim, 4);
        canvas.fill(stroke("M96 128 Q108 102 134 94", 8), faded(white, 0.7));
        break;
    case Cap:
    // Both share one shape and differ only by the colours of the person.
    case Straw:
        solid(canvas, "M76 150 C30 130 70 62 160 62 C260 56 296 124 244 150 Z", person.hat, 16);
        solid(canvas, "M74 138 Q160 112 246 138 L246 160 Q160 134 74 160 Z", person.coat, 4);
        break;
    case None:
    case Ribbon: break;
    }
}

/// The hair and hat that lie over the features.
Canvas paintTop(const Person& person) {
    // A canvas of its own, because the fringe has to cover the tops of the eyes, and those differ
    // by mood.
    Canvas canvas(faceWidth, faceHeight, Canvas::Edges::Smooth);
    const Shape hair = fringe(person.hairStyle);
    // Only the lower edge is outlined, so that the fringe runs into the hair behind it.
    canvas.fill(hair.stroked(2 * lineWidth), lineOf(person.hair), rectangle(0, 136, faceWidth, faceHeight));
    // Covers the inner half of the 6 pixel stroke, so that 3 pixels of outline remain outside the
    // hair.
    canvas.fill(hair, Paint::vertical(140, person.hair, 300, tone(person.hair, -0.7)));
    // A jagged band of shine, clipped to the fringe so that it never strays onto the forehead.
    canvas.fill("M96 138 Q160 96 224 138 L212 140 204 130 192 138 180 124 160 134 140 124 128 138 116 130 108 140 Z",
                tone(person.hair, 1.4), hair);
    paintHat(canvas, person);
    return canvas;
}

void paintOpenEyes(Canvas& canvas, const Person& person, Mood mood) {
    const char* lid = mood == Mood::Anger    ? "M102 216 Q118 208 142 222"
                      : mood == Mood::Sorrow ? "M102 224 Q120 210 141 212"
                                             : "M102 220 Q118 196 141 214";
    // Bearded people have narrower eyes.
    const double openness = person.bearded ? 0.7 : 1;
    const auto both = [&](const Shape& shape) {
        // Moving by 222 and back makes the scaling work about the middle of the eye. At 0.7 the
        // lower edge at 243 comes up to 236.7, and the eye stays in place.
        return shape.moved(0, -222).scaled(1, openness).moved(0, 222).paired(axis);
    };
    // The lid's curve is the start of the eye's outline, so the lash line drawn below always fits
    // the upper edge.
    const Shape eyes = both((std::string(lid) + " C142 236 136 243 123 243 C110 243 104 234 102 222 Z").c_str());
    canvas.fill(eyes, white);
    canvas.fill(both(ellipse(124, 224, 13, 19)),
                Paint::vertical(210, tone(person.eyes, -2.6), 242, tone(person.eyes, 1.2)), eyes);
    canvas.fill(both(ellipse(124, 223, 6, 9)), ink, eyes).fill(both(lid).stroked(5), ink);
    // Not mirrored, unlike the rest of the eye. The irises are centred on 124 and 196, and 5 to
    // the left of each gives 119 and 191, so the light comes from the same side in both eyes.
    for (const double x : {119, 191})
        canvas.fill(circle(x, 219, 4 * openness) + circle(x + 10, 222 + 10 * openness, 2), white, eyes);
}

// Eyes and mouth only. The brows wait for paintBrows, since the top layer goes in between.
void paintFeatures(Canvas& canvas, const Person& person, Mood mood) {
    if (mood == Mood::Smile)
        canvas.fill(stroke("M104 228 Q122 204 141 228", 5).paired(axis), ink);
    else
        paintOpenEyes(canvas, person, mood);

    const Color lips = lineOf(person.skin);
    const auto openMouth = [&](const Shape& mouth, const Shape& inside, Color color) {
        // The tongue or teeth are clipped to the mouth, so their shapes can be rough: the teeth
        // are a plain rectangle.
        canvas.draw(mouth, wine, lips, 2).fill(inside, color, mouth);
    };
    switch (mood) {
    case Mood::Normal: canvas.fill(stroke("M148 276 Q160 284 172 276", 3), lips); break;
    case Mood::Smile:
        openMouth("M143 271 Q160 274 177 271 C174 296 146 296 143 271 Z", ellipse(axis, 290, 12, 8), pink);
        break;
    case Mood::Anger:
        openMouth("M144 288 C146 266 174 266 176 288 Q160 285 144 288 Z", rectangle(140, 268, 40, 10), white);
        break;
    case Mood::Sorrow:
        canvas.fill(stroke("M149 284 Q160 274 171 284", 3), lips);
        // A single tear, left unmirrored on purpose of the shape's coordinates, below the eye on
        // the right.
        canvas.draw("M210 242 C202 256 204 264 210 264 C216 264 218 256 210 242 Z", ice, water, 1.5);
        break;
    }
}

void paintBrows(Canvas& canvas, const Person& person, Mood mood) {
    // Mood shows in the inner end near 145: for anger it drops to 208, below the outer end at 192,
    // and for sorrow it rises to 190, above 204.
    const Shape brow = mood == Mood::Anger    ? "M104 192 Q126 196 145 208"
                       : mood == Mood::Sorrow ? "M103 204 Q126 202 142 190"
                                              : "M104 196 Q122 187 140 194";
    // Bushy brows need an outline of their own, while the thin ones are darkened with ink to stay
    // visible.
    if (person.bearded)
        canvas.draw(brow.stroked(8).paired(axis), person.hair, lineOf(person.hair), 1.5);
    else
        canvas.fill(brow.stroked(3.6).paired(axis), mixed(person.hair, ink, 0.65));
}

Files paintFaces(const Asset& asset, const Person& person) {
    const Canvas body = paintBody(person), top = paintTop(person);
    Files files;
    for (const auto& [mood, name] : moods) {
        // A fresh copy for each mood, or the features of the last one would show through.
        Canvas canvas = body;
        paintFeatures(canvas, person, mood);
        // Pasting the top first leaves the brows visible over the fringe.
        paintBrows(canvas.paste(top, 0, 0), person, mood);
        files.push_back({fmt::format("{}/{}_{}.png", asset.file(), asset.name, name), canvas.png()});
    }
    return files;
}

constexpr std::pair<Asset, Person> faces[] = {
    {Faces::rowan, Cast::rowan},         {Faces::mira, Cast::mira},   {Faces::bram, Cast::bram},
    {Faces::suzu, Cast::suzu},           {Faces::elder, Cast::elder}, {Faces::merchant, Cast::merchant},
    {Faces::innkeeper, Cast::innkeeper},
};

} // namespace

void addFaces(Project& project) {
    for (const auto& face : faces) {
        project.addResource<Resource::Face>(face.first);
        // Capturing by reference is sound because faces has static storage, so the entry outlives
        // the function whenever the project calls it.
        project.addFiles([&face] { return paintFaces(face.first, face.second); });
    }
}

} // namespace Tavek::Sample
