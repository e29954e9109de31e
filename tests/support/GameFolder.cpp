/*
 * Saves authored records to a temporary folder and loads them back into a second catalog under a
 * fresh host. Loading goes through `open`, which sets the global resource folders and language
 * first.
 */
#include "support/GameFolder.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/Text.h"
#include "database/FileUtil.h"

namespace Tavek::Testing {

using Common::Catalog;
using Common::FileUtil;

Guid GameFolder::nextGuid() {
    static uint32_t count = 0;
    // The counter is shared by all game folders of the process, so two games don't repeat a GUID.
    // The first is 00000001-0000-0000-0000-000000000000.
    return Guid::parse(fmt::format("{:08x}-0000-0000-0000-000000000000", ++count));
}

void GameFolder::touch(std::initializer_list<const char*> names) const {
    for (const char* name : names)
        files.write(name, ByteView());
}

void GameFolder::save() {
    if (authored.save(files.path(), true) != Catalog::RESULT_NOERROR)
        throw std::runtime_error("cannot save the test game");
}

Host::Engine& GameFolder::open() {
    // The catalog goes before the host under which it was loaded is replaced.
    loaded.reset();
    engine.emplace(options);
    FileUtil::language = options.language;
    Catalog::sResourceDir = "assets/resources/";
    Catalog::sCommonResourceDir = "assets/resources/samples/common/";
    Catalog::sDlcDir = "assets/resources/samples/";
    FileUtil::initialize();
    Catalog::createDlcList(false);
    return *engine;
}

Catalog& GameFolder::load() {
    open();
    loaded.emplace().load();
    return *loaded;
}

Catalog& GameFolder::saveAndLoad() {
    save();
    return load();
}

std::string GameFolder::storedPath(std::string_view file) {
    return ".\\" + Text::replaceAll(file, "/", "\\");
}

} // namespace Tavek::Testing
