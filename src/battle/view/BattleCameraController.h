#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "database/Forward.h"
#include "database/rom/GameSettings.h"

namespace Tavek::Engine {

class BattleActor;

/// The camera of a 3D battle: it plays a queue of moves, each from wherever the last one ended. The view owns it.
/// Times are in frames of 1/60 s.
class BattleCameraController {
public:
    using Settings = Rom::ThirdPersonCameraSettings;
    using TweenType = Rom::GameSettings::BattleCamera::TweenType;

    /// The battle stands still while a move with this tag is played.
    static constexpr std::string_view TAG_FORCE_WAIT = "WAIT";

    BattleCameraController() = default;
    explicit BattleCameraController(const Settings& initialParam) : nowParam(initialParam) {}

    /// The height that preset moves count theirs from.
    void setMapCenterHeight(float height) { defaultHeight = height; }

    /// A move to a preset.
    void push(Settings param, float time, TweenType type = TweenType::EASE_OUT, std::string_view newTag = {});
    /// A move that looks at the middle of an actor; a monster is seen from the other side.
    void push(Settings param, float time, const BattleActor& actor, TweenType type = TweenType::EASE_OUT,
              std::string_view newTag = {});
    /// A move that looks at a point.
    void push(Settings param, float time, Vector3 target, float yAngle, TweenType type = TweenType::EASE_OUT,
              std::string_view newTag = {});

    /// Replaces the queue by one move, given as for `push`.
    template <class... Move>
    void set(const Settings& param, float time, const Move&... move) {
        clearQueue();
        push(param, time, move...);
    }

    /// The camera stays where it is.
    void clearQueue();
    void update();

    const Settings& Now() const { return nowParam; }
    /// The tag of the move that is played or comes next; empty without one.
    std::string_view CurrentTag() const;

private:
    struct CameraControlEntry {
        Settings startParam, endParam;
        float endTime = 0;
        TweenType tweenType = TweenType::EASE_OUT;
        std::string tag;
    };

    static constexpr float IDLE = -1;

    void append(const Settings& target, float time, TweenType type, std::string_view tag);
    void begin(CameraControlEntry& move);

    Settings nowParam;
    /// The frames spent in the present move.
    float nowCount = IDLE;
    std::deque<CameraControlEntry> cameraQueue;
    float defaultHeight = 0;
};

} // namespace Tavek::Engine
