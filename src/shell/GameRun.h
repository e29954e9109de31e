#pragma once

#include <functional>
#include <memory>

#include "host/Engine.h"

namespace Tavek::Engine {

/// One run of a game: a host with an entry object started on it. Its end resets every process-wide static, so another
/// run can follow in the same process.
class GameRun {
public:
    /// Is called once the host is running.
    using EntryFactory = std::function<std::unique_ptr<Host::Entry>()>;

    /// Whatever keeps the host or the game from starting is thrown on.
    GameRun(Host::Options options, const EntryFactory& makeEntry) : mHost(std::move(options)), mEntry(makeEntry()) {
        mEntry->start();
    }
    ~GameRun() { mEntry->quit(); }

    Host::Engine& host() { return mHost; }
    Host::Entry& entry() { return *mEntry; }

private:
    Host::Engine mHost;
    std::unique_ptr<Host::Entry> mEntry;
};

} // namespace Tavek::Engine
