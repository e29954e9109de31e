/*
 * Writes two folders beside the main game: one for the DLC and one for Japanese. Both take their
 * records from the project's catalog, so the records must be registered before either function
 * runs. The DLC folder gets the resources marked as its own, while the Japanese one gets the
 * settings saved again with other texts.
 */
#include "sample/Editions.h"

#include <fmt/format.h>

#include "core/Files.h"
#include "database/rom/GameSettings.h"
#include "host/assets/AssetList.h"
#include "sample/Assets.h"
#include "sample/Settings.h"
#include "sample/art/Logos.h"

namespace Tavek::Sample {

namespace {

constexpr const char* dlcInformation = R"(<?xml version="1.0" encoding="utf-8"?>
<dlc>
  <guid>{}</guid>
  <title>Seaside Monsters</title>
</dlc>
)";

/// What the settings' file holds: the record, and the events that belong to no map.
Catalog::RecordList settingsRecords(Project& project) {
    // The settings come first, then the records of each common event and each battle event, found
    // by the event's GUID.
    Rom::GameSettings& settings = project.settings();
    Catalog::RecordList records{&settings};
    for (const auto* events : {&settings.commonEvents, &settings.battleEvents})
        for (const Guid& event : *events)
            for (Rom::RomItem* record : project.catalog().getEventRomList(event))
                records.push_back(record);
    return records;
}

} // namespace

void writeDlcFolder(Project& project, const std::filesystem::path& gameFolder) {
    const std::filesystem::path folder = gameFolder / folderOf(Asset::Home::Dlc);
    writeFile(folder / "dlcinfo.xml", asBytes(fmt::format(dlcInformation, dlcGuid().toString())));
    Catalog::RecordList records;
    // Picks out the resources that `Project::locate` marked. Their `dlcGuid` comes from the same
    // function as the GUID in dlcinfo.xml, so the two agree.
    for (Resource::ResourceItem* resource : project.catalog().getFilteredItemList<Resource::ResourceItem>())
        if (resource->source == Resource::ResourceSource::RES_DLC)
            records.push_back(resource);
    writeCatalogFile(folder / "ResourceItem.tvr", project.catalog(), records);
}

void writeJapaneseFolder(Project& project, const std::filesystem::path& gameFolder) {
    const std::filesystem::path folder = gameFolder / "Japanese";
    const std::string logo = Pictures::logo.file();
    // The texts are switched in the project's own settings, not in a copy. They go back to English
    // right after the save, or a later `Project::write` would store Japanese in the main catalog.
    setTexts(project.settings(), Language::Japanese);
    writeCatalogFile(folder / "GameSettings.tvr", project.catalog(), settingsRecords(project));
    setTexts(project.settings(), Language::English);
    writeFile(folder / logo, paintTitleLogo(U"みなとのともしび", U"港の灯火").png());
    // A language folder counts only when it has an asset list.
    Host::writeAssetList(folder);
}

} // namespace Tavek::Sample
