#pragma once

#include <optional>
#include <vector>

#include "database/rom/RomItem.h"

namespace Tavek::Common::Rom {

/// A keyframed sprite animation with flashes and sounds. Owned by the catalog.
/// Pointers to frames and nodes hold until their list next changes.
class Effect : public RomItem {
public:
    enum class InterpolateType : int32_t { NONE, LINEAR, EASE_IN, EASE_OUT, EASE_IN_3X, EASE_OUT_3X };
    enum class OrigPos : int32_t { ORIG_CENTER, ORIG_FOOT, ORIG_SCREEN };

    /// Nodes are numbered with a byte.
    static constexpr int32_t MAX_NODES = 256;

    struct ColorDef {
        uint8_t r = 255, g = 255, b = 255, a = 255;
        bool interpolate = false;
    };

    struct FlashDef {
        ColorDef color;
    };

    /// An offset in pixels from the effect's origin, and a size in percent of the cell's.
    struct PosScaleDef {
        int32_t x = 0, y = 0;
        int32_t scaleX = 0, scaleY = 0;
        InterpolateType interpolate = InterpolateType::NONE;
    };

    struct RotateDef {
        int32_t angle = 0;
        InterpolateType interpolate = InterpolateType::NONE;
        int32_t centerX = 0, centerY = 0;
    };

    /// The top two bits of `srcX` choose the sheet, the low six the column; `srcY` is the row.
    struct CellDef {
        uint8_t srcX = 0, srcY = 0;
    };

    /// The keys that one frame sets for one sprite.
    struct NodeDef {
        static constexpr uint8_t USE_COLOR = 1;
        static constexpr uint8_t USE_POSSCALE = 2;
        static constexpr uint8_t USE_CELL = 4;
        static constexpr uint8_t USE_ROTATE = 8;

        uint8_t index = 0;
        std::optional<ColorDef> color;
        std::optional<PosScaleDef> posScale;
        std::optional<CellDef> cell;
        std::optional<RotateDef> rotate;

        void save(BinaryWriter& writer) const;
        void load(BinaryReader& reader);
    };

    class Frame : public IChunk {
    public:
        static constexpr uint32_t USE_SCR_FLASH = 0x10000000;
        static constexpr uint32_t USE_TGT_FLASH = 0x20000000;
        static constexpr uint32_t USE_SE = 0x40000000;
        static constexpr uint32_t NODENUM_MASK = 0x0FFFFFFF;

        /// In frames of 1/60 s from the effect's start.
        int32_t timing = 0;
        std::optional<FlashDef> screenFlash;
        std::optional<FlashDef> targetFlash;
        Guid se;
        std::vector<NodeDef> nodes;

        NodeDef* getNode(uint8_t index, bool create);
        /// The keys of a node; for one that this frame lacks, a white colour key and a zero position key.
        NodeDef getNodeForEngine(uint8_t index) const;
        /// Replaces the node of the same index, if there is one.
        void setNode(const NodeDef& node);
        void removeNode(uint8_t index);
        void sort();

        void save(BinaryWriter& writer) const override;
        void load(BinaryReader& reader) override;
    };

    Guid graphic;
    std::vector<Guid> extraGraphic;
    /// As stored: limit it to MAX_NODES before making that many sprites.
    int32_t nodeNum = 1;
    int32_t numTiming = 0;
    /// Ascending by timing.
    std::vector<Frame> timeline;
    OrigPos origPos = OrigPos::ORIG_CENTER;

    /// The frame at a position. With `create`, frames with the next timings are appended until it exists.
    Frame* getFrame(int32_t index, bool create);
    Frame* getFrameByTiming(int32_t timing, bool create);
    /// Moves a frame in time. Refused when another frame has that timing, or when a later frame asks for 0.
    void setTiming(int32_t index, int32_t value);

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Rom
