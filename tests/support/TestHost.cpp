/*
 * Drives a host with test callbacks where a game would be. Each requested frame stores its step
 * and advances the loop, which calls back into update and repaint. Pictures are taken from the
 * display after that frame.
 */
#include "support/TestHost.h"

#include "database/Catalog.h"
#include "database/FileUtil.h"
#include "host/render/Display.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/SpriteBatch.h"

namespace Tavek::Testing {

TestHost::TestHost(Host::Options options) : engine(std::move(options)) {
    using Common::Catalog;
    // These paths are relative, so tests must be started from the folder that contains assets.
    Catalog::sResourceDir = "assets/resources/";
    Catalog::sDlcDir = "assets/resources/samples/";
    Catalog::sCommonResourceDir = "assets/resources/samples/common/";
    // The options were moved into the engine, so the language is read back from there.
    Common::FileUtil::language = engine.options().language;
    Common::FileUtil::initialize();
    Engine::Graphics::Initialize();
}

void TestHost::frame(const std::function<void()>& step) {
    mStep = step;
    loop.wait();
}

Host::Bitmap TestHost::picture(const std::function<void()>& step) {
    frame(step);
    return engine.display().screenshot();
}

void TestHost::update() {
    if (onUpdate)
        onUpdate();
    // Empties the member before calling, so a step runs once even when the loop goes on to further
    // frames.
    if (mStep)
        std::exchange(mStep, {})();
}

void TestHost::repaint() {
    SharpQorGfx::SpriteBatch::DrawAll();
}

std::vector<std::string> drawnTexts() {
    std::vector<std::string> texts;
    const std::string* previous = nullptr;
    for (const Host::Canvas::Item& item : Host::engine().display().canvas().items()) {
        const auto* label = std::get_if<Host::Label>(&item);
        // Compares the addresses of the strings, not their contents: successive labels that share
        // one string count once, while equal texts held in separate strings are both listed.
        if (label && std::exchange(previous, label->text.get()) != label->text.get())
            texts.push_back(*label->text);
    }
    return texts;
}

} // namespace Tavek::Testing
