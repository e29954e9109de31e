#pragma once

#include "sample/models/Model.h"

// The models of things that stand on maps, each with its origin on the ground in the middle of its cell.
namespace Tavek::Sample::Scenery {

// Buildings.cpp
Model cottage();
Model blueCottage();
Model shop();
Model inn();
Model lighthouse();
Model litLighthouse();
Model windmill();
Model crypt();
Model gateway();
Model stall();
Model fountain();
Model well();

// Plants.cpp
Model oak();
Model blossomTree();
Model pineTree();
Model deadTree();
Model bush();
Model flowers();
Model reeds();
Model boulder();

// Fittings.cpp
Model fence();
Model lampPost();
Model signpost();
Model barrel();
Model crate();
Model bridge();
Model boat();
Model pillar();
Model brazier();
Model tombstone();
Model altar();
Model chest();
Model door();
Model lever();
Model saveCrystal();
Model lantern();

} // namespace Tavek::Sample::Scenery
