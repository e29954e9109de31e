#include "sample/SampleGame.h"

#include "host/assets/AssetList.h"
#include "sample/Artwork.h"
#include "sample/Editions.h"
#include "sample/OutputFolder.h"
#include "sample/Settings.h"
#include "sample/content/Content.h"

namespace Tavek::Sample {

void buildSampleGame(Project& project, Variant variant) {
    addSettings(project, variant);
    addArtwork(project);
    addContent(project);
}

void writeSampleGame(const std::filesystem::path& folder, Variant variant) {
    OutputFolder output(folder);
    // Records that are given no GUID of their own then get the same ones every time.
    constexpr uint64_t guidSeed = 0x5A3B1E6A3E;
    Guid::seedGenerator(guidSeed);

    Project project;
    buildSampleGame(project, variant);
    project.write(output.draft());
    writeDlcFolder(project, output.draft());
    writeJapaneseFolder(project, output.draft());
    Host::writeAssetList(output.draft());
    output.publish();
}

} // namespace Tavek::Sample
