#pragma once

#include "sample/Cast.h"
#include "sample/models/Model.h"

// The models of everything that lives, each with the clips of a character.
namespace Tavek::Sample::Figures {

Model person(const Person& person);

Model cat();
Model slime();
Model bat();
Model toadstool();
Model wolf();
Model ghost();
Model skeleton();
Model golem();
Model dragon();
Model crab();

} // namespace Tavek::Sample::Figures
