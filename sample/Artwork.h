#pragma once

#include <functional>
#include <string>

#include "sample/Project.h"

namespace Tavek::Sample {

class Canvas;

/// Adds every resource of Assets.h with its files, the effects, and the files that the player asks for by name.
void addArtwork(Project& project);

/// Adds a job that paints an image file.
void addImage(Project& project, std::string path, std::function<Canvas()> paint);

/// Adds an image that is a resource.
template <class Record>
Record& addImage(Project& project, const Asset& asset, std::function<Canvas()> paint) {
    addImage(project, asset.file(), std::move(paint));
    return project.addResource<Record>(asset);
}

// The families of the artwork, each in the source file of its name.
void addChips(Project& project);
void addFaces(Project& project);
void addIcons(Project& project);
void addInterface(Project& project);
void addVirtualPad(Project& project);
void addPictures(Project& project);
void addEffects(Project& project);
void addParticles(Project& project);
void addCharacters(Project& project);
void addProps(Project& project);
void addWeapons(Project& project);
void addSkies(Project& project);
void addMusic(Project& project);
void addSounds(Project& project);

} // namespace Tavek::Sample
