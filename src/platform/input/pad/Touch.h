#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Vector.h"

namespace SharpQorIO {

/// The touch table of an on-screen pad, which owns it: one point for each finger, or one for the held pointer.
class Touch {
public:
    /// A finger keeps its point until it lifts. The point then leaves the table as Up, for gadgets that still hold it.
    struct Point {
        enum class StateEnum : int32_t { None, Down, Hold, Up };

        /// The finger's id plus 1; 0 for the pointer.
        int Id = -1;
        /// In whole canvas pixels. A touch on a black bar lands on the canvas's edge.
        SharpQorMath::Vector2 Pos;
        StateEnum State = StateEnum::None;
    };

    using PointList = std::vector<std::shared_ptr<Point>>;

    void update();

    /// Fingers that were down already come first.
    const PointList& GetPoint() const { return mPointList; }
    /// Null when no point has that id.
    std::shared_ptr<Point> GetPoint(int id) const;
    bool isTouchPressed() const { return !mPointList.empty(); }
    /// True in the first update with a point after one without.
    bool isTouchDown() const { return mDraggingFrames == 1; }

    // These ask the host, not the table.
    static bool isTouchPressedFromIndex(int index);
    static std::optional<Point> getPointFromIndex(int index);

private:
    void updatePoint();
    void updateState();

    PointList mPointList;
    int mDraggingFrames = 0;
};

} // namespace SharpQorIO
