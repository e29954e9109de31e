#include "sample/Artwork.h"

#include <stdexcept>

#include "core/Files.h"
#include "sample/art/Canvas.h"
#include "sample/art/Lettering.h"

namespace Tavek::Sample {

namespace {

Bytes typeface() {
    std::optional<Bytes> bytes = readFile(typefacePath());
    if (!bytes)
        throw std::runtime_error(std::string("cannot read the typeface ") + typefacePath());
    return std::move(*bytes);
}

} // namespace

void addImage(Project& project, std::string path, std::function<Canvas()> paint) {
    project.addFile(std::move(path), [paint = std::move(paint)] { return paint().png(); });
}

void addArtwork(Project& project) {
    // The longest jobs come first, so that the short ones fill the gaps at the end.
    for (const auto addFamily : {addMusic, addPictures, addFaces, addCharacters, addSounds, addSkies, addProps,
                                 addWeapons, addChips, addIcons, addInterface, addVirtualPad, addEffects, addParticles})
        addFamily(project);
    project.addFile("font.ttf", typeface);
}

} // namespace Tavek::Sample
