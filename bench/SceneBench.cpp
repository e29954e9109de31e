/*
 * Measures 3D drawing in three cuts: posing skinned models without a picture, drawing terrain
 * clusters, and a busy frame that combines both with billboards and particles. The model and the
 * particle file are generated into the stage's folder before the stage starts, and the scene is
 * built after that. The two drawing benchmarks render once before timing, which keeps first-use
 * work out of the loop. The posing and terrain benchmarks also check their counts, so a run that
 * skips work or draws too much reports an error.
 */
#include <deque>

#include <benchmark/benchmark.h>

#include "host/render/Display.h"
#include "host/render/Texture.h"
#include "host/scene/DrawList.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/ParticleInstance.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/VertexBuffer.h"
#include "platform/models/ModifiedModelInstance.h"
#include "support/GltfBuilder.h"
#include "support/Stage.h"

namespace Tavek::Testing {
namespace {

using namespace SharpQorGfx;
using Engine::Graphics;
using SharpQorMath::Matrix4;
using Models = std::vector<std::shared_ptr<Engine::ModifiedModelInstance>>;

// Cells along one side of a cluster; cluster coordinates are multiplied by it to get world
// positions.
constexpr int CLUSTER = 16;

/// A chain of 20 bones, each with 31 keys.
void writeSkeleton(const TempFolder& files) {
    GltfBuilder model{.takes = {{.name = "walk"}}};
    GltfBuilder::Panel body;
    for (int bone = 0; bone < 20; ++bone) {
        // The parent is the previous bone's index. Bone 0 gets -1, which makes it the root, as for
        // the body node below.
        model.nodes.push_back({"bone" + std::to_string(bone), bone - 1, {0, 0.05f, 0}});
        body.joints.push_back(bone);
        auto& move = model.takes.front().moves.emplace_back(GltfBuilder::Move{bone});
        // Odd and even keys differ by 0.01 in x, so the pose changes between any two neighbouring
        // keys.
        for (int key = 0; key <= 30; ++key)
            move.positions.push_back({key % 2 * 0.01f, 0.05f, 0});
    }
    // Added after the bones, so that node indices 0 to 19 stay equal to the joint numbers listed
    // in the panel.
    model.nodes.push_back({"body", -1, {}, body});
    model.write(files, "skeleton");
}

Models loadCrowd(int count) {
    Models crowd;
    for (int i = 0; i < count; ++i) {
        ModelInstance& inst = *crowd.emplace_back(Graphics::LoadModel("skeleton.gltf"))->inst;
        // Rows of ten, one unit apart, by integer division: model 0 stands at (-5, -5), model 29
        // at (4, -3) and model 99 at (4, 4).
        inst.setL2W(Matrix4::translate(static_cast<float>(i % 10 - 5), 0, static_cast<float>(i / 10 - 5)));
        inst.playMotion("walk", 0);
    }
    return crowd;
}

/// Level ground with the terrain's eight triangles to a cell.
struct Ground {
    DrawInfo record;
    // A deque leaves its existing buffers at their addresses when one is added at the end; a
    // growing vector would move them.
    std::deque<VertexBuffer> clusters;

    Ground() {
        record.setColor(SharpQorGfx::Color::White);
        record.setTexture(0, std::make_shared<Texture>(std::make_shared<Host::Texture>(1024, 1024, Colors::Green)));
    }

    void addCluster(int clusterX, int clusterZ) {
        std::vector<VertexPositionNormalTexture2Color> vertices;
        // Squares are half a cell wide, so a cluster has 32 x 32 of them, four to a cell.
        for (int x = 0; x < 2 * CLUSTER; ++x) {
            for (int z = 0; z < 2 * CLUSTER; ++z) {
                // For cluster -1 and x = 0 this gives -15.75, the middle of a square from -16 to
                // -15.5, so neighbouring clusters meet without a gap.
                const Vector3 center(clusterX * CLUSTER + x * 0.5 + 0.25, 0, clusterZ * CLUSTER + z * 0.5 + 0.25);
                for (auto vertex : groundSquare(center, 0.25f, {0.7f, 0.7f, 0.7f, 0})) {
                    // Each square advances by 24 texels of the 1024-texel texture set in the
                    // constructor. Thirty-two squares reach 768, so the offsets stay inside the
                    // texture.
                    vertex.tc = (vertex.tc + Vector2(x, z)) * (24.0f / 1024);
                    vertices.push_back(vertex);
                }
            }
        }
        clusters.emplace_back().setData(std::move(vertices));
        record.setVertexBuffer(clusters.back(), DrawInfo::STATE_MAP, 1, 1);
    }
};

/// From the clips' keys to the joint matrices that the GPU gets. The budget is 2 ms.
void PoseHundredSkinnedModels(benchmark::State& state) {
    Stage stage;
    writeSkeleton(stage.files);
    stage.start();
    const Models crowd = loadCrowd(100);
    Stage::lookAt({}, {.fov = 10});
    for (auto _ : state) {
        stage.world().advance(1.0f / 60);
        // Building the draw list is part of the timed work. Its size is compared with the crowd to
        // catch models that were left out.
        if (Host::DrawList(*Render::mainCamera()).items().size() != crowd.size())
            state.SkipWithError("not every model was posed");
    }
}
BENCHMARK(PoseHundredSkinnedModels)->Unit(benchmark::kMillisecond);

/// The argument is the map's side in clusters; four of them are in view whatever it is.
void DrawTerrain(benchmark::State& state) {
    Stage stage;
    stage.start();
    Ground ground;
    // An argument of 2 gives clusters -1 and 0 on each axis, 4 in all; 16 gives -8 to 7, 256 in
    // all.
    const auto half = static_cast<int>(state.range(0)) / 2;
    for (int x = -half; x < half; ++x)
        for (int z = -half; z < half; ++z)
            ground.addCluster(x, z);
    Stage::lookAt({}, {});

    Host::Display& display = stage.host->engine.display();
    display.captureScene();
    for (auto _ : state)
        display.captureScene();
    state.counters["drawCalls"] = display.stats().drawCalls;
    // Holds for both map sizes, so a larger map must not add draw calls.
    if (display.stats().drawCalls != 4)
        state.SkipWithError("clusters outside the view cost draw calls");
}
BENCHMARK(DrawTerrain)->Arg(2)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A whole frame at 960 x 540, read back: fogged terrain, 30 models, 30 billboards and 500 flakes of snow.
void DrawBusyMap(benchmark::State& state) {
    Stage stage;
    writeSkeleton(stage.files);
    stage.files.write("snow.ptcl", "name snow\nemitterType box\nemitterSize 16 6 12\nemitterAmount 100\n"
                                   "linearVelocity 0 -0.5 0\nminSize 0.1\nmaxSize 0.2\npositionOffset 0 5 3\n");
    stage.start();
    stage.world().environment.fog = {{1, 1, 1, 1}, 60, 135};
    Ground ground;
    // The four clusters that touch the origin, covering -16 to 16 on both axes.
    for (const Point cluster : {Point{-1, -1}, {0, -1}, {-1, 0}, {0, 0}})
        ground.addCluster(cluster.x, cluster.y);
    const Models crowd = loadCrowd(30);
    const auto snow = Graphics::LoadParticle("snow.ptcl");
    std::array<DrawInfo, 30> billboards;
    const auto sprite = std::make_shared<Texture>(std::make_shared<Host::Texture>(96, 96, Colors::Red));

    stage.host->onUpdate = [&] {
        Stage::lookAt({}, {});
        snow->draw(Stage::render());
        for (int i = 0; i < countOf(billboards); ++i) {
            billboards[i].setTexture(0, sprite);
            // Vertices are supplied anew for each frame, in three rows of ten at z = 0, 1 and 2.
            billboards[i].setVolatileVertex(uprightSquare(Vector3(i % 10 - 5, 0.75f, i / 10), 0.75f));
        }
    };
    stage.host->picture();
    for (auto _ : state)
        stage.host->picture();
}
BENCHMARK(DrawBusyMap)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Tavek::Testing
