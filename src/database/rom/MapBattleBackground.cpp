/*
 * Converts the background of a battle setting to the kind that the game's battle type uses: an
 * image for classic battles, a battlefield map for the others. `getBattleBg` hands the setting's
 * GUID to `doConvertBattleBg`, which reads the battle type and picks one direction. That direction
 * searches its fixed table of built-in pairs first and looks the item up in the catalog only when
 * no row matches. The result is written back into the setting, so the earlier choice is gone
 * afterwards. The two tables are not inverses: many images share one map, and some maps share one
 * image.
 */
#include <algorithm>
#include <span>

#include "database/Catalog.h"
#include "database/resource/BattleBackground.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Map.h"

namespace Tavek::Common::Rom {
namespace {

// One row of a conversion table, read in one direction only. A `to` may repeat, but a second row
// with the same `from` would have no effect, since the search stops at the first match.
struct Counterpart {
    Guid from;
    Guid to;
};

/// The built-in battlefield map of each built-in background image.
constexpr Counterpart BATTLEBG_DICT_2D_TO_3D[] = {
    {"4fc25e2d-f086-4152-90fe-20046fa51d8b"_guid, "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid},
    {"d9352417-a126-4306-a9a8-6d5c3fb12467"_guid, "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid},
    {"b30db9bb-3089-4b6c-aca6-40cb2d7eb95e"_guid, "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid},
    {"a31c3939-cdc6-4a04-bd3d-ac823097be37"_guid, "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid},
    {"6770b48c-579d-4fcc-aea2-455d5037bdaf"_guid, "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid},
    {"c02db15f-8841-4a30-bd53-8e6c92a664f9"_guid, "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid},
    {"a25dc5e2-ac24-4f09-9bff-e2091b950be6"_guid, "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid},
    {"3ed2c266-b0aa-42b2-b20d-3d94dfc1fc61"_guid, "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid},
    {"7fc243a3-ebdf-49ec-b92e-1760004be599"_guid, "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid},
    {"15660036-7dd8-4b59-ae70-4a27f7ec806f"_guid, "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid},
    {"6605feb9-36ab-4e4c-8b25-a5febacbe90a"_guid, "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid},
    {"501e54c6-2dc1-43e0-88fc-fa0837ea3e42"_guid, "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid},
    {"38a567c5-265c-47ac-9c9b-b24574673d01"_guid, "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid},
    {"1ba5c9b3-63bd-4ce4-a0ae-80c77eed6920"_guid, "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid},
    {"1bcf9ef9-5c7e-4360-85d1-3ab99fde91b3"_guid, "2fa5391e-3333-4455-b2dc-3f48bf55302c"_guid},
    {"ca74b28c-a80f-431f-a542-b39be3844bd6"_guid, "2fa5391e-3333-4455-b2dc-3f48bf55302c"_guid},
    {"19ed58ea-c086-42e6-b319-f82726e4a9b5"_guid, "2fa5391e-3333-4455-b2dc-3f48bf55302c"_guid},
    {"742d2da7-da90-40ff-9765-8ed929fdc80c"_guid, "2fa5391e-3333-4455-b2dc-3f48bf55302c"_guid},
    {"0a4cbcd3-97da-4857-83df-88d576d37f1a"_guid, "3acf943d-d900-4262-b02e-16caaabab41d"_guid},
    {"380d15bf-235f-46c9-9680-771e5cf10848"_guid, "426b9544-412a-44de-87b6-1fc076b4211d"_guid},
    {"c3fca8eb-4d96-42a3-af43-2a6cc6cafb12"_guid, "426b9544-412a-44de-87b6-1fc076b4211d"_guid},
    {"397027d5-5028-4369-ac87-3318fa2d6658"_guid, "426b9544-412a-44de-87b6-1fc076b4211d"_guid},
    {"9f1dd16d-0436-4513-a70c-5053b5962ebd"_guid, "426b9544-412a-44de-87b6-1fc076b4211d"_guid},
    {"69e39b6f-571a-4e50-8d74-f1deda2c6252"_guid, "426b9544-412a-44de-87b6-1fc076b4211d"_guid},
    {"ae3c6331-a4ca-4c4d-b3fa-03b98ef1cd52"_guid, "3491b6e6-0054-4664-9805-bc6781220f1a"_guid},
    {"c510d390-bc98-4491-8d37-666ec43825e0"_guid, "3491b6e6-0054-4664-9805-bc6781220f1a"_guid},
    {"a0de789a-1660-47e2-988e-78c466b96fa9"_guid, "3491b6e6-0054-4664-9805-bc6781220f1a"_guid},
    {"4eba59cd-eac5-4ae4-95db-c86f82511749"_guid, "3491b6e6-0054-4664-9805-bc6781220f1a"_guid},
    {"ff8f1a26-fd69-4c62-9a1d-ffa7b09d8667"_guid, "16f91c50-9f93-4ef1-b98d-69f069138454"_guid},
    {"88d3feb8-ad04-453c-89c7-aef7afc257bf"_guid, "16f91c50-9f93-4ef1-b98d-69f069138454"_guid},
    {"b7e97fe2-007e-4e9e-9443-9a7f4a61c86b"_guid, "16f91c50-9f93-4ef1-b98d-69f069138454"_guid},
    {"4ae1c218-922e-4171-8e04-0f3a34dd712e"_guid, "16f91c50-9f93-4ef1-b98d-69f069138454"_guid},
    {"29b6104b-9a4c-454b-8f00-c8664d308641"_guid, "02581a36-cdb6-4360-a919-ba51f3358b70"_guid},
    {"8b90911e-1bc3-4cb7-a1eb-196ff5f300c3"_guid, "8be48803-c7f9-45d1-847e-e8dc3a5ccd81"_guid},
    {"909796bb-aedc-4d58-a19c-02fe360e56ec"_guid, "8be48803-c7f9-45d1-847e-e8dc3a5ccd81"_guid},
    {"508e2250-3d51-4f61-983b-79e15d14514b"_guid, "8be48803-c7f9-45d1-847e-e8dc3a5ccd81"_guid},
    {"7f30da90-ad0e-4502-b010-d9f3c2fdc3b6"_guid, "8be48803-c7f9-45d1-847e-e8dc3a5ccd81"_guid},
    {"dfc92408-34e2-4327-9be6-7a2402fdddb9"_guid, "8be48803-c7f9-45d1-847e-e8dc3a5ccd81"_guid},
    {"133d4641-29e6-44dd-9186-a48159392397"_guid, "2c37a119-3642-4b7b-b126-3f96c67f26f3"_guid},
    {"a6b7e9a4-f956-44d5-91aa-83d061e52773"_guid, "2c37a119-3642-4b7b-b126-3f96c67f26f3"_guid},
    {"f9425fa3-adee-466b-8af4-a95abd567fd1"_guid, "2c37a119-3642-4b7b-b126-3f96c67f26f3"_guid},
    {"90a1817d-6a5c-4043-9804-d170757fa36e"_guid, "2c37a119-3642-4b7b-b126-3f96c67f26f3"_guid},
    {"64381a2a-69a1-4285-bf6a-8c94403359ea"_guid, "2c37a119-3642-4b7b-b126-3f96c67f26f3"_guid},
    {"a3dc1d62-3882-423d-8c75-016b483740e0"_guid, "7e1741b3-371c-43c3-b9b2-049d39cd5980"_guid},
    {"987d6d2b-d777-475f-825e-91d84bd90702"_guid, "7e1741b3-371c-43c3-b9b2-049d39cd5980"_guid},
    {"50636ca3-9e3f-4b6f-bf21-c8cdbce93a93"_guid, "7e1741b3-371c-43c3-b9b2-049d39cd5980"_guid},
    {"8106c59b-841e-4c09-9e57-69754388c60b"_guid, "7e1741b3-371c-43c3-b9b2-049d39cd5980"_guid},
    {"13ee4d1b-274b-422d-9531-7b13d30db4f2"_guid, "704022b6-97a2-4f06-a071-59a29287e173"_guid},
    {"3ed1d8e5-16ee-40f9-9ffd-b0909c4a17c5"_guid, "0f2ca7ce-e199-48f8-beb4-861ba14ea44a"_guid},
    {"7cd94cda-c4dd-4a15-9c75-155d1cd910e9"_guid, "e312dec3-04fb-491b-af89-e1570dab6460"_guid},
    {"998ba3a0-50e2-440c-93de-eed9125d704f"_guid, "e312dec3-04fb-491b-af89-e1570dab6460"_guid},
    {"a18499c3-8fbc-4c6b-b7b3-aab1a67a8ee6"_guid, "e312dec3-04fb-491b-af89-e1570dab6460"_guid},
    {"f6de5e8c-b37c-4c0f-904a-f3ed81d424d3"_guid, "e312dec3-04fb-491b-af89-e1570dab6460"_guid},
    {"c88108a3-fa45-4253-ae5f-22aacf4dcc25"_guid, "e312dec3-04fb-491b-af89-e1570dab6460"_guid},
    {"1a4eec0d-887c-4cc3-bdbd-54140fa6ca4b"_guid, "c206dd8f-74a4-4dd2-9cfb-b38e9dc352d9"_guid},
    {"86950b84-cf1f-463c-bb17-517a1f345938"_guid, "c206dd8f-74a4-4dd2-9cfb-b38e9dc352d9"_guid},
    {"75d744d0-7323-49a0-b52d-a19dbaa245ae"_guid, "c206dd8f-74a4-4dd2-9cfb-b38e9dc352d9"_guid},
    {"26147144-a0f3-468a-8ef8-dd6a13c7ed78"_guid, "c206dd8f-74a4-4dd2-9cfb-b38e9dc352d9"_guid},
    {"2f659b07-3766-4f1c-aae8-3660b2354764"_guid, "753d0d06-30f4-435a-b996-d3ac860c2318"_guid},
    {"33f9d684-2d80-44c7-bb05-c223df642c6a"_guid, "753d0d06-30f4-435a-b996-d3ac860c2318"_guid},
    {"619d663a-19b0-42a8-adc0-2d4db3bc0359"_guid, "753d0d06-30f4-435a-b996-d3ac860c2318"_guid},
    {"28a9ea76-1092-474e-911d-d0340f473eed"_guid, "753d0d06-30f4-435a-b996-d3ac860c2318"_guid},
    {"68f4a94f-5df9-4b2f-8925-15d98e46f69d"_guid, "753d0d06-30f4-435a-b996-d3ac860c2318"_guid},
    {"774467f9-cf47-41a6-a6e1-cb3c8e1bc380"_guid, "753d0d06-30f4-435a-b996-d3ac860c2318"_guid},
    {"eeb1e440-6cc9-4394-bcbf-76b6526fb37c"_guid, "7a5928c8-5c74-4965-a44f-e90131ee3c6d"_guid},
    {"0c03778e-5a71-4bd3-9338-9fc0e7faa96f"_guid, "7a5928c8-5c74-4965-a44f-e90131ee3c6d"_guid},
    {"ed78b8ca-7188-45dc-8766-49c3427d7899"_guid, "4a33c11a-11ca-43e6-9079-c2b403348456"_guid},
    {"53c2ae6e-b5e9-42d8-9884-10d5e77539e7"_guid, "4a33c11a-11ca-43e6-9079-c2b403348456"_guid},
    {"3d148f7d-b167-4511-aa5f-54641490bfd3"_guid, "4a33c11a-11ca-43e6-9079-c2b403348456"_guid},
    {"6a5ca315-852a-42f1-9312-361d4fa8dc43"_guid, "4a33c11a-11ca-43e6-9079-c2b403348456"_guid},
    {"a6711cce-5215-4594-95a8-fc1a9118a305"_guid, "4a33c11a-11ca-43e6-9079-c2b403348456"_guid},
};

/// The built-in background image of each built-in battlefield map.
constexpr Counterpart BATTLEBG_DICT_3D_TO_2D[] = {
    {"426b9544-412a-44de-87b6-1fc076b4211d"_guid, "380d15bf-235f-46c9-9680-771e5cf10848"_guid},
    {"2c37a119-3642-4b7b-b126-3f96c67f26f3"_guid, "133d4641-29e6-44dd-9186-a48159392397"_guid},
    {"c206dd8f-74a4-4dd2-9cfb-b38e9dc352d9"_guid, "1a4eec0d-887c-4cc3-bdbd-54140fa6ca4b"_guid},
    {"3491b6e6-0054-4664-9805-bc6781220f1a"_guid, "ae3c6331-a4ca-4c4d-b3fa-03b98ef1cd52"_guid},
    {"7a5928c8-5c74-4965-a44f-e90131ee3c6d"_guid, "eeb1e440-6cc9-4394-bcbf-76b6526fb37c"_guid},
    {"2fa5391e-3333-4455-b2dc-3f48bf55302c"_guid, "1bcf9ef9-5c7e-4360-85d1-3ab99fde91b3"_guid},
    {"16f91c50-9f93-4ef1-b98d-69f069138454"_guid, "ff8f1a26-fd69-4c62-9a1d-ffa7b09d8667"_guid},
    {"7e1741b3-371c-43c3-b9b2-049d39cd5980"_guid, "a3dc1d62-3882-423d-8c75-016b483740e0"_guid},
    {"583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid, "7fc243a3-ebdf-49ec-b92e-1760004be599"_guid},
    {"e312dec3-04fb-491b-af89-e1570dab6460"_guid, "7cd94cda-c4dd-4a15-9c75-155d1cd910e9"_guid},
    {"3acf943d-d900-4262-b02e-16caaabab41d"_guid, "0a4cbcd3-97da-4857-83df-88d576d37f1a"_guid},
    {"02581a36-cdb6-4360-a919-ba51f3358b70"_guid, "29b6104b-9a4c-454b-8f00-c8664d308641"_guid},
    {"704022b6-97a2-4f06-a071-59a29287e173"_guid, "13ee4d1b-274b-422d-9531-7b13d30db4f2"_guid},
    {"0f2ca7ce-e199-48f8-beb4-861ba14ea44a"_guid, "3ed1d8e5-16ee-40f9-9ffd-b0909c4a17c5"_guid},
    {"6d2e2dd5-099e-4743-9098-350acfcdc541"_guid, "7cd94cda-c4dd-4a15-9c75-155d1cd910e9"_guid},
    {"2f823b5a-5701-4214-a981-293a195c8606"_guid, "998ba3a0-50e2-440c-93de-eed9125d704f"_guid},
    {"4fe4d044-5bf4-4399-bd65-2f59e896d452"_guid, "998ba3a0-50e2-440c-93de-eed9125d704f"_guid},
    {"753d0d06-30f4-435a-b996-d3ac860c2318"_guid, "2f659b07-3766-4f1c-aae8-3660b2354764"_guid},
    {"4a33c11a-11ca-43e6-9079-c2b403348456"_guid, "ed78b8ca-7188-45dc-8766-49c3427d7899"_guid},
    {"0d8ccc56-8415-4ad7-9cfd-067bd361ed67"_guid, "619d663a-19b0-42a8-adc0-2d4db3bc0359"_guid},
    {"eabd5723-42e6-4417-b614-9a3b727539d1"_guid, "c510d390-bc98-4491-8d37-666ec43825e0"_guid},
    {"8be48803-c7f9-45d1-847e-e8dc3a5ccd81"_guid, "8b90911e-1bc3-4cb7-a1eb-196ff5f300c3"_guid},
};

// Searches a table row by row for the one whose `from` equals the GUID. Null means that the GUID
// is not a built-in one of that table, and tells the caller to go on to its catalog test. For
// example, the image 4fc25e2d in the 2D table gives the address of the map GUID 583e5d5c.
const Guid* findCounterpart(std::span<const Counterpart> table, const Guid& background) {
    const auto found = std::ranges::find(table, background, &Counterpart::from);
    // The pointer leads into the table, not into the span, so it stays valid after the return:
    // both tables are constants that last as long as the program.
    return found == table.end() ? nullptr : &found->to;
}

// Gives the map for a 3D battle: the built-in counterpart, else the default battlefield, else the
// GUID as it came. No path returns an empty GUID.
Guid toBattlefield(const Catalog& catalog, const Guid& background) {
    // This test has to come before the next one. A built-in image that the catalog holds as a
    // `BattleBackground` would match there too, and would end as the default battlefield instead
    // of its own map.
    if (const Guid* builtIn = findCounterpart(BATTLEBG_DICT_2D_TO_3D, background))
        return *builtIn;
    // An empty choice and an image without a row in the table have no map of their own, so both
    // become the default battlefield. Without the catalog test, the image's GUID would go back to
    // the caller as though it named a map.
    if (background.empty() || catalog.getItemFromGuid<Resource::BattleBackground>(background))
        return Map::DEFAULT_3D_BATTLEBG;
    // What is left passes through without a check that a map of that GUID exists. An already
    // converted GUID such as 583e5d5c has no row in the 2D table and also arrives here, so a
    // second conversion changes nothing as long as the catalog has no image under it.
    return background;
}

// Gives the image for a classic battle. Unlike `toBattlefield` it has no default: an empty GUID
// stays empty, and a map without a counterpart becomes empty, so callers must expect an empty
// result.
Guid toImage(const Catalog& catalog, const Guid& background) {
    // Built-in maps must be caught here, because the catalog test below would turn them into an
    // empty GUID. Different maps may give one image: e312dec3 and 6d2e2dd5 both lead to 7cd94cda.
    if (const Guid* builtIn = findCounterpart(BATTLEBG_DICT_3D_TO_2D, background))
        return *builtIn;
    // A map cannot serve as an image, so its GUID is dropped. `DEFAULT_3D_BATTLEBG` has no row in
    // the table and is dropped here too when the catalog has it as a map. Any other GUID is taken
    // for an image and returned as it is.
    return catalog.getItemFromGuid<Map>(background) ? Guid() : background;
}

} // namespace

Guid Map::doConvertBattleBg(Catalog& catalog, const Guid& battleBg) {
    // The battle type is read at each call, so the answer follows a change of the game settings.
    // The catalog must have its settings by then, as the pointer is used without a test. Every
    // type other than CLASSIC takes the 3D direction.
    const bool classic = catalog.getGameSettings()->battleType == GameSettings::BattleType::CLASSIC;
    return classic ? toImage(catalog, battleBg) : toBattlefield(catalog, battleBg);
}

// Repeated calls under different battle types may not lead back to the start: a 3D game turns the
// image 4fc25e2d into the map 583e5d5c, and a later call in a classic game turns that into the
// image 7fc243a3. Pass only a setting that may change; the shared one from `Empty()` would keep
// the new GUID for its later users.
Guid Map::getBattleBg(Catalog& catalog, BattleSetting& setting) {
    // The argument refers to the very field that is assigned. This works because the conversion
    // returns a new value, which is complete before the field is written.
    setting.battleBg = doConvertBattleBg(catalog, setting.battleBg);
    return setting.battleBg;
}

} // namespace Tavek::Common::Rom
