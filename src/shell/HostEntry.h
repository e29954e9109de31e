#pragma once

#include "core/Routine.h"
#include "host/Entry.h"

namespace Tavek::Engine {
class GameMain;
}

namespace Tavek::Host {
class RoutineScope;
}

/// The object through which the host drives the game. Its start loads the catalog and makes the root task, and both
/// last until the host ends. It also keeps the held frame, a still picture that covers the 3D scene during a load.
class HostEntry final : public Tavek::Host::Entry {
public:
    ~HostEntry() override;

    /// Does nothing when a game is running. Throws std::runtime_error for a folder that holds no playable game.
    void start() override;
    void update() override;
    void repaint() override;
    void quit() override;

    /// Null before the start.
    static Tavek::Engine::GameMain* game();
    /// Null before the start and after the quit.
    static HostEntry* self();
    /// Sets the catalog's three resource folders.
    static void InitializeDir();

    // Maps are built from their records: there are no pre-built scenes to load or to import into.
    static bool IsImportMapScene() { return false; }
    static bool IsReimportMapScene() { return false; }
    static bool IsDivideMapScene() { return false; }

    /// Holds a picture of the 3D scene as it stands. Does nothing without a main camera.
    static void capture();
    /// Holds a black frame.
    static void blackout();
    /// Drops the held frame once the current frame has been drawn.
    static void reserveClearFB();
    static Tavek::Routine clearFB(bool immediate);
    static bool isFBCaptured();
    static void drawCapturedFB();

    /// Runs the first step now and one more each frame. A routine that uses a scene is started in that scene's scope.
    static void startCoroutine(Tavek::Routine routine, Tavek::Host::RoutineScope* scope = nullptr);

private:
    /// The first frames take too long to count as play.
    int mUpdateSkipCount = 2;
};
