#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "database/FileUtil.h"
#include "database/resource/Character.h"
#include "database/resource/MapChip.h"
#include "database/resource/Se.h"
#include "database/resource/Sprite.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "database/rom/Monster.h"
#include "database/rom/Skill.h"
#include "support/GameFolder.h"

namespace Tavek {
namespace {

using namespace Common;

constexpr int RECORDS_PER_ROUND = 20;

/// Sixteen records of play and four resources: one found by name below its stored folder, one with a motion beside it.
void addRound(Testing::GameFolder& game, int round) {
    for (int i = 0; i < 4; ++i) {
        const std::string name = fmt::format("record {} {}", round, i);
        game.add<Rom::Hero>(name);
        game.add<Rom::Item>(name);
        game.add<Rom::Skill>(name);
        game.add<Rom::Monster>(name);
    }
    game.addResource<Resource::Se>(fmt::format("res/se/{}.wav", round));
    game.addResource<Resource::MapChip>(fmt::format("res/map/terrain/chip{}.png", round));
    game.addResource<Resource::Sprite>(fmt::format("res/image/moved/picture{}.png", round)).path =
        fmt::format(R"(.\res\image\picture{}.png)", round);
    game.addResource<Resource::Character>(fmt::format("res/character/2D/actor{}.png", round));
    game.files.write(fmt::format("res/character/2D/actor{}_walk.png", round), "");
}

/// Reading the asset list and every catalog file. The rate should not depend much on the number of records.
void CatalogLoad(benchmark::State& state) {
    const int64_t records = state.range(0);
    Testing::GameFolder game;
    for (int round = 0; round < records / RECORDS_PER_ROUND; ++round)
        addRound(game, round);
    game.save();
    game.authored.clear(false);
    game.open();

    for (auto _ : state) {
        FileUtil::initialize();
        Catalog catalog;
        catalog.load();
        if (std::ssize(catalog.getFullList()) < records)
            state.SkipWithError("records were lost");
    }
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(CatalogLoad)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tavek
