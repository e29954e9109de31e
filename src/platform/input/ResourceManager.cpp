/*
 * Loads the two sheets of the on-screen pad and draws parts cut from them. A constant table maps
 * each part to a sheet, a run of cells and a scale; size, colour and drawing all start from that
 * entry. The sheets sit in a static array that initialize fills and finalize or a run reset
 * empties, so initialize has to run before the parts can be measured or drawn.
 */
#include "platform/input/ResourceManager.h"

#include <array>

#include "core/RunReset.h"
#include "platform/gfx/Graphics.h"

namespace Tavek::Engine::ResourceManager {
namespace {

using enum Image::File;

struct Sheet {
    Image::File file;
    const char* name;
    int columns;
};

constexpr Sheet sheets[] = {{VRCtrlParts, "VRCtrlParts.png", 6}, {VRCtrlPartsB, "VRCtrlPartsB.png", 12}};

constexpr float small = 0.75f;

// The numbers are the first column, the width in cells and the two scales, with 1 for those left
// out. SLIDER covers columns 0 to 3 and is drawn at 0.6 of its width and 0.75 of its height. A run
// must stay within its sheet's column count.
constexpr std::pair<Image::Parts, Image::Chip> chips[] = {
    {Image::Parts::STICK, {VRCtrlParts, 0}},
    {Image::Parts::CHECK, {VRCtrlParts, 1}},
    {Image::Parts::MENU, {VRCtrlParts, 2}},
    {Image::Parts::CAMERA, {VRCtrlParts, 3}},
    {Image::Parts::STICK_CENTER, {VRCtrlParts, 4}},
    {Image::Parts::DASH, {VRCtrlParts, 5}},
    {Image::Parts::SLIDER, {VRCtrlPartsB, 0, 4, 0.6f, small}},
    {Image::Parts::SLIDER_CENTER, {VRCtrlPartsB, 4, 2, small, small}},
    {Image::Parts::FPS, {VRCtrlPartsB, 6, 2, small, small}},
    {Image::Parts::RESET, {VRCtrlPartsB, 8, 2, small, small}},
    {Image::Parts::MINUS, {VRCtrlPartsB, 10, 1, small, small}},
    {Image::Parts::PLUS, {VRCtrlPartsB, 11, 1, small, small}},
};

/// By file; the slot of None stays empty.
std::array<Image::Data, std::size(sheets) + 1> sData;

const RunReset reset(RunReset::Layer::Platform, Image::finalize);

// at() throws std::out_of_range for a value outside the enum's files.
Image::Data& dataOf(Image::File file) {
    return sData.at(static_cast<size_t>(file));
}

// Scales red, green and blue by alpha and keeps alpha itself: (255, 255, 255, 102) becomes (102,
// 102, 102, 102). Alpha is taken from the original colour because the product has scaled it too.
Color premultiply(Vector4 color) {
    const Vector4 scaled = color * color.w / 255;
    return {toInt(scaled.x), toInt(scaled.y), toInt(scaled.z), toInt(color.w)};
}

} // namespace

// Lets go of the earlier sheet first. The size is that of one cell after the division, not of the
// whole picture.
bool Image::Data::Load(const std::string& fileName, int columns, int rows) {
    Unload();
    mImage = ImageHandle::loadDiv(fileName, columns, rows);
    mSize = {Graphics::GetDivWidth(mImage), Graphics::GetDivHeight(mImage)};
    return Id() >= 0;
}

void Image::initialize() {
    for (const Sheet& sheet : sheets) {
        // A sheet that is already loaded is kept, so calling this again only retries those that
        // are missing.
        if (Data& data = dataOf(sheet.file); data.Id() < 0)
            data.Load(sheet.name, sheet.columns, 1);
    }
}

void Image::finalize() {
    sData = {};
}

const Image::Data& Image::GetData(File file) {
    return dataOf(file);
}

Image::Chip Image::getChip(Parts part) {
    for (const auto& [candidate, chip] : chips) {
        if (candidate == part)
            return chip;
    }
    return {};
}

// With cells of 100 by 100, SLIDER measures 100 * 4 * 0.6 = 240 by 100 * 0.75 = 75.
Vector2 Image::getSize(Parts part) {
    const Chip chip = getChip(part);
    return GetData(chip.file).Size() * Vector2(chip.cellsWide, 1) * Vector2(chip.scaleX, chip.scaleY);
}

// A part on a sheet is 102 / 255 = 40% opaque by default; one without a sheet gets full alpha.
Vector4 Image::getColor(Parts part) {
    constexpr float translucent = 102;
    return {255, 255, 255, getChip(part).file == None ? 255 : translucent};
}

void Image::draw(Parts part, Vector3 pos, float angle, std::optional<Vector4> color) {
    const Chip chip = getChip(part);
    // Parts::None has no table entry and ends here, so callers may pass it to draw nothing.
    if (chip.file == None)
        return;
    // Size, position, angle and depth all go to the graphics call as whole numbers, so fractions
    // of a pixel or a degree are lost.
    const Point size = truncated(getSize(part));
    Graphics::DrawChipImage(GetData(chip.file).Id(), Rectangle{toInt(pos.x), toInt(pos.y), size.x, size.y},
                            Rectangle{chip.column, 0, chip.cellsWide, 1}, premultiply(color.value_or(getColor(part))),
                            toInt(angle), toInt(pos.z));
}

} // namespace Tavek::Engine::ResourceManager
