/*
 * Keeps the current link in one file-wide pointer, with a static base object as the fallback.
 */
#include "platform/GameLink.h"

namespace Tavek::Engine {
namespace {

GameLink* installed = nullptr;

} // namespace

GameLink::~GameLink() {
    // A link installed later stays current.
    if (installed == this)
        installed = nullptr;
}

GameLink& GameLink::current() {
    static GameLink standIn;
    return installed ? *installed : standIn;
}

void GameLink::install() {
    installed = this;
}

} // namespace Tavek::Engine
