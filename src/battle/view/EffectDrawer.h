#pragma once

#include <optional>
#include <vector>

#include "battle/view/EffectTrack.h"
#include "core/Color.h"
#include "core/Geometry.h"
#include "platform/audio/SoundHandle.h"
#include "platform/gfx/ImageHandle.h"

namespace Tavek::Engine {

/// Plays one effect record, for maps, scripts and battles: `load`, `initialize`, then `update` and `draw` each frame.
/// It holds the record's sheets and sounds until it is finalized, reloaded or destroyed.
class EffectDrawer {
public:
    /// For `update`: as many frames as the game's last one took.
    static constexpr float GAME_FRAME = -1;

    /// Where a node stands, for an editing view.
    struct NodeState {
        uint8_t index = 0;
        int32_t x = 0, y = 0;
        int32_t scaleX = 0, scaleY = 0;
        /// The frame last shown has a key for these.
        bool hasPosScale = false;
    };

    /// Null leaves the player unbound.
    void load(const Rom::Effect* effect, const Catalog& catalog);
    void finalize() { *this = EffectDrawer(); }
    /// Plays from the start.
    void initialize();

    /// Works out the state at the current time, then advances the clock.
    void update(bool playSE = true, float elapsed = GAME_FRAME);
    void draw(int targetX, int targetY, bool withFlash = true) const;
    void drawFlash() const;

    /// What to tint the effect's target with.
    Color getNowTargetColor() const;
    std::vector<NodeState> getAvailableNodePosList() const;

    const Rom::Effect* rom = nullptr;
    /// Also true while there is nothing to play.
    bool isEndPlaying = true;

private:
    static constexpr Rom::Effect::ColorDef NO_SCREEN_FLASH{0, 0, 0, 0};

    struct Image {
        ImageHandle texId;
        Point cellSize;
    };

    struct SeTiming {
        int32_t timing = 0;
        SoundHandle id;
    };

    struct Node {
        EffectTrack<Rom::Effect::ColorDef> color;
        EffectTrack<Rom::Effect::PosScaleDef> posScale;
        EffectTrack<Rom::Effect::RotateDef> rotate;
        std::optional<Rom::Effect::CellDef> cell;
    };

    void addSource(const Catalog& catalog, const Guid& guid);
    void addKeys(const Rom::Effect::Frame& frame);
    void showCellsOf(const Rom::Effect::Frame& frame);
    void searchNextCell();
    void drawNode(const Node& node, Point target) const;

    std::vector<Image> images;
    std::vector<SeTiming> seTimingList;
    size_t nextSound = 0;
    EffectTrack<Rom::Effect::ColorDef> screenFlash{NO_SCREEN_FLASH};
    EffectTrack<Rom::Effect::ColorDef> targetFlash;
    std::vector<Node> nodes;
    float nowFrame = 0;
    bool nextFrameIsEnd = false;
};

} // namespace Tavek::Engine
