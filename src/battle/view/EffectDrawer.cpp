/*
 * Plays one effect record on a frame clock. Loading gathers the sheets and sounds, and
 * initializing turns the timeline into one track per animated value: the two flashes, and each
 * node's color, place and rotation. Every update samples those tracks at nowFrame and only then
 * moves the clock, so drawing just reads values that are already worked out. Cells have no track:
 * they switch from frame to frame. The timeline must be in time order, as the tracks, the cell
 * search and the sound cursor all walk it forwards.
 */
#include "battle/view/EffectDrawer.h"

#include <algorithm>

#include "database/Catalog.h"
#include "database/resource/EffectSource.h"
#include "database/resource/Se.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/Graphics.h"
#include "shell/GameMain.h"

namespace Tavek::Engine {
namespace {

using Rom::Effect;

// A cell's srcX packs two numbers: the low six bits are the column, the bits above them the sheet.
// For example, 135 is column 7 of sheet 2, as 135 >> 6 is 2 and 135 & 63 is 7.
constexpr int SHEET_SHIFT = 6;
constexpr int COLUMN_MASK = 63;
/// The flash of `draw` covers this many viewports each way.
constexpr int FLASH_REACH = 5;

Color toColor(Effect::ColorDef color) {
    return {color.r, color.g, color.b, color.a};
}

int scaled(int size, int percent) {
    return toInt(static_cast<float>(size) * static_cast<float>(percent) / 100);
}

} // namespace

// The whole player is reset here, clock and tracks included, so there are no nodes to draw until
// `initialize` has run.
void EffectDrawer::load(const Effect* effect, const Catalog& catalog) {
    // What the two records share stays loaded.
    const EffectDrawer previous = std::exchange(*this, EffectDrawer());
    rom = effect;
    if (!rom)
        return;
    addSource(catalog, rom->graphic);
    for (const Guid& sheet : rom->extraGraphic)
        addSource(catalog, sheet);
    for (const Effect::Frame& frame : rom->timeline) {
        if (!frame.se.empty())
            seTimingList.push_back({frame.timing, SoundHandle::load(catalog.getItemFromGuid<Resource::Se>(frame.se))});
    }
}

/// A missing sheet keeps its place, since cells name sheets by number.
void EffectDrawer::addSource(const Catalog& catalog, const Guid& guid) {
    Image& image = images.emplace_back();
    if (const auto* source = catalog.getItemFromGuid<Resource::EffectSource>(guid)) {
        image.texId = ImageHandle::loadDiv(source->path, source->xDiv, source->yDiv);
        // The grid is given in divisions, so the size of a cell has to be derived: a sheet 320
        // pixels wide with an xDiv of 5 has cells 64 wide.
        image.cellSize = {Wrapping::divide(Graphics::GetImageWidth(image.texId), source->xDiv),
                          Wrapping::divide(Graphics::GetImageHeight(image.texId), source->yDiv)};
    }
}

void EffectDrawer::initialize() {
    // This returns before isEndPlaying is cleared, so a freshly loaded effect with nothing to play
    // already counts as ended.
    if (!rom || rom->timeline.empty())
        return;
    nowFrame = 0;
    nextSound = 0;
    isEndPlaying = nextFrameIsEnd = false;

    // Each track begins with a default key at the first frame's time. A real key in that frame
    // follows it with a span of zero, which the track steps over without blending.
    const int32_t start = rom->timeline.front().timing;
    screenFlash = EffectTrack(NO_SCREEN_FLASH, start);
    targetFlash = EffectTrack(Effect::ColorDef{}, start);
    nodes.assign(std::clamp(rom->nodeNum, 0, Effect::MAX_NODES),
                 {EffectTrack(Effect::ColorDef{}, start), EffectTrack(Effect::PosScaleDef{}, start),
                  EffectTrack(Effect::RotateDef{}, start)});
    for (const Effect::Frame& frame : rom->timeline)
        addKeys(frame);
    // The first cells are set at once, even if the first frame's timing is later than 0.
    showCellsOf(rom->timeline.front());
}

void EffectDrawer::addKeys(const Effect::Frame& frame) {
    if (frame.screenFlash)
        screenFlash.addKey(frame.timing, frame.screenFlash->color);
    if (frame.targetFlash)
        targetFlash.addKey(frame.timing, frame.targetFlash->color);
    // A key may set just some of the values. A track without a key in this frame goes on blending
    // across it, and keys for nodes beyond nodeNum are dropped.
    for (const Effect::NodeDef& key : frame.nodes) {
        if (!isIndexOf(key.index, nodes))
            continue;
        Node& node = nodes[key.index];
        if (key.color)
            node.color.addKey(frame.timing, *key.color);
        if (key.posScale)
            node.posScale.addKey(frame.timing, *key.posScale);
        if (key.rotate)
            node.rotate.addKey(frame.timing, *key.rotate);
    }
}

// A node that has no cell in this frame keeps the one it already shows.
void EffectDrawer::showCellsOf(const Effect::Frame& frame) {
    for (const Effect::NodeDef& key : frame.nodes) {
        if (key.cell && isIndexOf(key.index, nodes))
            nodes[key.index].cell = key.cell;
    }
}

// Finds the first frame still to come and shows the one before it. With frames at 0, 10 and 20 and
// the clock at 12, it stops at 20 and shows the cells of 10. Before the first frame nothing
// changes; past the last, the last one is used.
void EffectDrawer::searchNextCell() {
    const auto later = std::ranges::find_if(
        rom->timeline, [&](const Effect::Frame& frame) { return static_cast<float>(frame.timing) > nowFrame; });
    if (later != rom->timeline.begin())
        showCellsOf(*std::prev(later));
}

void EffectDrawer::update(bool playSE, float elapsed) {
    if (!rom || rom->timeline.empty())
        return;
    // At most one sound is taken per update, so two with the same timing start on successive
    // updates.
    if (nextSound < seTimingList.size() && nowFrame >= static_cast<float>(seTimingList[nextSound].timing)) {
        if (playSE)
            Audio::PlaySound(seTimingList[nextSound].id);
        // The cursor moves on even when muted, so a skipped sound does not play late once playSE
        // is true again.
        ++nextSound;
    }

    screenFlash.update(nowFrame);
    targetFlash.update(nowFrame);
    for (Node& node : nodes) {
        node.posScale.update(nowFrame);
        node.rotate.update(nowFrame);
        node.color.update(nowFrame);
    }
    searchNextCell();

    // The end is reported one update late, so that the last keyframe is shown however long the frames are.
    nowFrame += elapsed == GAME_FRAME ? GameMain::getRelativeParam60FPS() : elapsed;
    // This reads the flag of the previous update, so it must come before the next line. With a
    // last key at 30 and steps of 1, the update at 30 moves the clock to 31 and sets the flag, and
    // the following update reports the end. It then stays set until the next `initialize`.
    isEndPlaying |= nextFrameIsEnd;
    nextFrameIsEnd = nowFrame > static_cast<float>(rom->timeline.back().timing);
}

void EffectDrawer::draw(int targetX, int targetY, bool withFlash) const {
    if (rom && withFlash) {
        Graphics::DrawFillRect(0, 0, Graphics::ViewportWidth() * FLASH_REACH, Graphics::ViewportHeight() * FLASH_REACH,
                               toColor(screenFlash.value()));
    }
    for (const Node& node : nodes)
        drawNode(node, {targetX, targetY});
}

void EffectDrawer::drawNode(const Node& node, Point target) const {
    if (!node.cell || !isIndexOf(node.cell->srcX >> SHEET_SHIFT, images))
        return;
    const Image& sheet = images[node.cell->srcX >> SHEET_SHIFT];
    const Effect::PosScaleDef& place = node.posScale.value();
    const int w = scaled(sheet.cellSize.x, place.scaleX);
    const int h = scaled(sheet.cellSize.y, place.scaleY);
    // The cell is centered on the target and then moved by the key's offset: a width of 64 at 50
    // percent is 32, so with a target at 200 and an offset of 10 the left edge is 200 - 16 + 10 =
    // 194. The sum is made in 64 bits so that it cannot overflow before it is clamped.
    const Rectangle destination{clampToInt(int64_t{target.x} - w / 2 + place.x),
                                clampToInt(int64_t{target.y} - h / 2 + place.y), w, h};
    Graphics::DrawChipImage(sheet.texId, destination, Rectangle{node.cell->srcX & COLUMN_MASK, node.cell->srcY, 1, 1},
                            toColor(node.color.value()), node.rotate.value().angle);
}

void EffectDrawer::drawFlash() const {
    Graphics::DrawFillRect(0, 0, Graphics::ViewportWidth(), Graphics::ViewportHeight(), toColor(screenFlash.value()));
}

Color EffectDrawer::getNowTargetColor() const {
    return toColor(targetFlash.value());
}

std::vector<EffectDrawer::NodeState> EffectDrawer::getAvailableNodePosList() const {
    // The clock has already moved past the frame on screen, hence the 1 taken off. The exact
    // comparison matches only if the last update advanced by one whole frame from a whole number.
    const auto isPlacedByShownFrame = [&](uint8_t index) {
        return std::ranges::any_of(rom->timeline, [&](const Effect::Frame& frame) {
            return static_cast<float>(frame.timing) == nowFrame - 1 &&
                   std::ranges::any_of(frame.nodes,
                                       [&](const auto& key) { return key.index == index && key.posScale; });
        });
    };
    std::vector<NodeState> states;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].cell)
            continue;
        const auto index = static_cast<uint8_t>(i);
        const Effect::PosScaleDef& place = nodes[i].posScale.value();
        states.push_back({index, place.x, place.y, place.scaleX, place.scaleY, isPlacedByShownFrame(index)});
    }
    return states;
}

} // namespace Tavek::Engine
