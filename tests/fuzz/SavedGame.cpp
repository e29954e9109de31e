// Saved games, read from a slot of the store against a small catalog, and saved again when they load.

#include "fuzz/SmallCatalog.h"
#include "host/Engine.h"
#include "host/storage/Preferences.h"
#include "shell/gamedata/Base64.h"
#include "shell/gamedata/GameDataManager.h"

using namespace Tavek;
using Common::GameDataManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Host::Engine engine;
    static Common::Catalog& catalog = Fuzzing::smallCatalog();
    engine.preferences().set(GameDataManager::GetDataPath(1), Base64::encode(ByteView(data, size)));
    if (auto saved = GameDataManager::TryLoad(catalog, 1))
        (void)GameDataManager::Save(*saved, 2);
    return 0;
}
