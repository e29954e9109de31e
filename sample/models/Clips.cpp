/*
 * Supplies the motions of characters and of two-state objects as functions of time. Each motion
 * gets t, from 0 at a clip's start to 1 at its end, and writes turns in degrees and shifts into
 * the pose's joints. characterClips wraps its first list so that live follows each motion and adds
 * breathing, hovering and wing beats. The two lying clips are added after the wrapping and do
 * without these.
 */
#include "sample/models/Clips.h"

namespace Tavek::Sample {

namespace {

using enum Joint;
using enum Clip::End;

/// Degrees that each arm is raised forwards, and that both are spread.
void arms(Pose& pose, double right, double left, double spread = 0) {
    // A negative turn about x brings a hanging arm forwards. The two arms take opposite signs
    // about z so that both move outwards.
    pose[ArmR].turn = {-right, 0, -spread};
    pose[ArmL].turn = {-left, 0, spread};
}

/// Rises to 1 early in a clip and is back at 0 by its end.
double gesture(double t) {
    return eased(t, {{0, 0}, {0.25, 1}, {0.7, 1}, {1, 0}});
}

void stand(Pose& pose, double t) {
    arms(pose, 0, 0, 3 * wave(t));
    pose[Head].turn.x = 2 * wave(t);
}

void stride(Pose& pose, double t, double swing, double lean) {
    pose[LegR].turn.x = swing * wave(t);
    pose[LegL].turn.x = -swing * wave(t);
    // Each arm swings against the leg on its own side, since arms negates the angle that LegR gets
    // as it is.
    arms(pose, swing * wave(t), -swing * wave(t));
    pose[Root].shift.y = swing / 900 * std::abs(wave(t));
    pose[Body].turn.x = lean;
}

void walk(Pose& pose, double t) {
    stride(pose, t, 34, 2);
}

void run(Pose& pose, double t) {
    stride(pose, t, 58, 12);
}

void ready(Pose& pose, double t) {
    arms(pose, 28 + 5 * wave(t), 34 - 4 * wave(t), 8);
    pose[LegR].turn.x = 14;
    pose[LegL].turn.x = -14;
    pose[Body].turn.x = 4;
    pose[Body].shift.y = 0.012 * wave(t);
}

void lie(Pose& pose, double fallen) {
    pose[Root].turn.x = -84 * fallen;
    pose[Root].shift = Vec3{0, 0.16, 0.45} * fallen;
    arms(pose, 0, 0, 50 * fallen);
    pose[Head].turn.y = 25 * fallen;
}

void attack(Pose& pose, double t) {
    arms(pose, eased(t, {{0, 28}, {0.3, 165}, {0.5, 45}, {0.75, 45}, {1, 28}}), 25, 10);
    pose[HookR].turn.x = eased(t, {{0.3, 0}, {0.5, 75}, {0.75, 75}, {1, 0}});
    // The lunge first goes to -0.5, so the figure draws back 0.175 before it moves 0.35 forwards,
    // and it holds from 0.5 to 0.75 together with the arm.
    const double lunge = eased(t, {{0, 0}, {0.3, -0.5}, {0.5, 1}, {0.75, 1}, {1, 0}});
    pose[Root].shift.z = 0.35 * lunge;
    pose[Body].turn = Vec3{16, 20, 0} * lunge;
    pose[LegR].turn.x = -28 * lunge;
    pose[LegL].turn.x = 28 * lunge;
}

void charge(Pose& pose, double t) {
    arms(pose, -25, -25, 30);
    pose[Body].turn.x = 16;
    pose[Body].shift = {0.012 * wave(3 * t), -0.04, 0};
}

void guard(Pose& pose, double t) {
    // This has to go first: the legs and sway it sets are kept, and its arms are then replaced.
    ready(pose, t);
    arms(pose, 45, 75, -18);
    pose[HookL].turn.x = 60;
    pose[Head].turn.x = 12;
}

void cast(Pose& pose, double t) {
    arms(pose, 135 * gesture(t), 70 * gesture(t), 25 * gesture(t));
    pose[HookR].turn.x = 110 * gesture(t);
    pose[Head].turn.x = -14 * gesture(t);
    pose[Root].shift.y = 0.12 * gesture(t);
}

void holdUp(Pose& pose, double t) {
    arms(pose, 15, 130 * gesture(t), 20 * gesture(t));
    pose[Head].turn.x = -16 * gesture(t);
}

void flinch(Pose& pose, double t) {
    const double blow = eased(t, {{0, 0}, {0.2, 1}, {1, 0}});
    arms(pose, 45 * blow, 45 * blow, 30 * blow);
    pose[Root].shift.z = -0.22 * blow;
    pose[Body].turn.x = -22 * blow;
    pose[Head].turn.x = -14 * blow;
}

void cheer(Pose& pose, double t) {
    const double leap = std::fmax(0, wave(t));
    pose[Root].shift.y = 0.24 * leap;
    // Arm and wrist turn against each other: 105 out and 80 back leave the hand 25 degrees out,
    // and it stays at 25 as the leap spreads the arms to 135.
    const double spread = 105 + 30 * leap;
    arms(pose, 0, 0, spread);
    // The wrists turn back, so that a weapon points at the sky.
    pose[HookR].turn.z = spread - 25;
    pose[HookL].turn.z = 25 - spread;
    pose[LegR].turn.x = 30 * leap;
}

void bow(Pose& pose, double depth) {
    pose[Body].turn.x = 28 * depth;
    pose[Head].turn.x = 16 * depth;
}

/// The breathing, hovering and wagging that go on whatever else a living creature does.
void live(Pose& pose, double t, Manner manner, int beats) {
    // Height and width change in opposite ways, which keeps the volume about the same. A squash of
    // 0.14 at full swell gives 1.14 of the height and 0.93 of the width.
    const double swell = manner.squash * wave(t);
    pose[Body].scale = {1 - swell / 2, 1 + swell, 1 - swell / 2};
    // This adds to a shift that the motions assign, so live must run after them or the bobbing
    // would be lost.
    pose[Root].shift.y += manner.hover * wave(t);
    pose[Tail].turn.y = 18 * wave(t);
    pose[WingL].turn.z = manner.wingBeat * wave(beats * t);
    pose[WingR].turn.z = -pose[WingL].turn.z;
}

} // namespace

std::vector<Clip> characterClips(Manner manner) {
    std::vector<Clip> clips{
        {"wait", 48, Loop, stand},
        {"walk", 16, Loop, walk},
        {"run", 12, Loop, run},
        {"wait2", 32, Loop, ready},
        {"attack", 20, Hold, attack},
        {"charge", 24, Loop, charge},
        {"guard", 32, Loop, guard},
        {"skill", 32, Hold, cast},
        {"item", 28, Hold, holdUp},
        {"damage", 14, Hold, flinch},
        {"win", 24, Loop, cheer},
        {"escape", 12, Loop, run},
        {"happy", 20, Loop, cheer},
        {"jump", 16, Loop, cheer},
        {"bow", 36, Hold, [](Pose& pose, double t) { bow(pose, gesture(t)); }},
        {"disappointed", 32, Loop, [](Pose& pose, double t) { bow(pose, 0.8 + 0.05 * wave(t)); }},
    };
    for (Clip& clip : clips) {
        // The old motion is copied into the wrapper before the wrapper replaces it. Beats are
        // whole numbers, so that wings end a loop where they began: 48 frames give 3, 32 give 2
        // and 12 give 1. A clip under 12 frames would get 0 and hold its wings still.
        clip.move = [move = clip.move, manner, beats = (clip.frames + 4) / 16](Pose& pose, double t) {
            move(pose, t);
            live(pose, t, manner, beats);
        };
    }
    // The fall bounces once, back to 0.92 or about 77 degrees, and ends in the pose that keepdown
    // holds, so there is no jump between the two.
    clips.push_back({"KO", 18, Hold, [](Pose& pose, double t) {
                         lie(pose, eased(t, {{0, 0}, {0.6, 1}, {0.8, 0.92}, {1, 1}}));
                     }});
    clips.push_back({"keepdown", 2, Loop, [](Pose& pose, double) { lie(pose, 1); }});
    return clips;
}

std::vector<Clip> twoStateClips(std::string changing, std::string changed, std::function<void(Pose&, double)> set) {
    return {{"wait", 2, Loop, [set](Pose& pose, double) { set(pose, 0); }},
            {std::move(changing), 16, Hold,
             [set](Pose& pose, double t) {
                 set(pose, eased(t, {{0, 0}, {1, 1}}));
             }},
            {std::move(changed), 2, Loop, [set](Pose& pose, double) { set(pose, 1); }}};
}

} // namespace Tavek::Sample
