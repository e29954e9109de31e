/*
 * Times headless frames with no drawing, then the same heavy 2D load twice: once through frame()
 * alone and once through picture(). The load is installed as the host's update callback, so it is
 * issued again for each frame. The picture benchmark also guards its result: it reports an error
 * when batching or glyph reuse breaks down.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "host/render/Display.h"
#include "platform/gfx/Graphics.h"
#include "support/TestHost.h"

namespace Tavek {
namespace {

using Engine::Graphics;

constexpr int MAX_DRAW_CALLS = 10;

/// Has every frame draw 2,000 quads of one texture and 100 outlined texts.
void drawBusyFrames(Testing::TestHost& host) {
    const int image = Graphics::LoadImage(Host::encodePng({64, 64, Colors::Red}), 16, 16);
    host.onUpdate = [image] {
        // Sixty tiles of 16 pixels fill a row of 960, so 2,000 of them take 34 rows. The chip
        // column i % 4 cycles through the four that a 64-pixel image holds.
        for (int i = 0; i < 2000; ++i)
            Graphics::DrawChipImage(image, i % 60 * 16, i / 60 * 16, i % 4, 0);
        for (int i = 0; i < 100; ++i)
            Graphics::DrawString(0, fmt::format("Potion 薬草 x{}", i), {i % 5 * 190.0f, i / 5 * 26.0f}, Colors::White);
    };
}

void EmptyHeadlessFrame(benchmark::State& state) {
    Testing::TestHost host;
    for (auto _ : state)
        host.frame();
}
BENCHMARK(EmptyHeadlessFrame)->Unit(benchmark::kMicrosecond);

void BusyCanvasWithoutPicture(benchmark::State& state) {
    Testing::TestHost host;
    drawBusyFrames(host);
    for (auto _ : state)
        host.frame();
}
BENCHMARK(BusyCanvasWithoutPicture)->Unit(benchmark::kMicrosecond);

void BusyCanvasPicture(benchmark::State& state) {
    Testing::TestHost host;
    drawBusyFrames(host);
    host.picture();
    // The first frame places every glyph; the counter is worth reading only if it saw them.
    state.counters["first_glyph_uploads"] = host.engine.display().stats().glyphUploads;
    for (auto _ : state)
        host.picture();

    const Host::RenderStats stats = host.engine.display().stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["glyph_uploads"] = stats.glyphUploads;
    // Read after the loop, so the glyphs placed by the warm-up picture are not held against the
    // repeated frames.
    if (stats.drawCalls > MAX_DRAW_CALLS || stats.glyphUploads > 0)
        state.SkipWithError("too many draw calls, or a repeated frame uploaded a glyph");
}
BENCHMARK(BusyCanvasPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Tavek
