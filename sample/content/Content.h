#pragma once

#include "sample/Assets.h"
#include "sample/Project.h"
#include "sample/content/Records.h"

namespace Tavek::Sample {

/// Adds the quest for the harbour lantern to a project that has its settings.
void addContent(Project& project);

// Its parts.

void addItems(Project& project);
void addSkills(Project& project);
void addHeroes(Project& project);
void addMonsters(Project& project);
void addBattlefields(Project& project);
void addCommonEvents(Project& project);
void addVillage(Project& project);
void addField(Project& project);
void addCrypt(Project& project);

template <class Record>
Record& add(Project& project, const Handle& handle) {
    return project.add<Record>(handle, handle.name);
}

bool hasFlatBattles(Project& project);

enum class Battlefield { Plains, Marsh, Crypt, Lair };

/// A picture in a game with 2D battles, a map in one with 3D battles.
Guid backgroundOf(Project& project, Battlefield battlefield);

} // namespace Tavek::Sample
