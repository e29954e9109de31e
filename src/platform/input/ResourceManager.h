#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/gfx/ImageHandle.h"
#include "platform/math/Vector.h"

namespace Tavek::Engine::ResourceManager {

/// The two sheets that the on-screen pad is cut from, loaded once for the run, and the parts on them.
class Image {
public:
    enum class File : int32_t { None, VRCtrlParts, VRCtrlPartsB };

    enum class Parts : int32_t {
        None,
        STICK,
        STICK_CENTER,
        CHECK,
        MENU,
        CAMERA,
        DASH,
        SLIDER,
        SLIDER_CENTER,
        FPS,
        RESET,
        PLUS,
        MINUS,
    };

    /// One sheet.
    class Data {
    public:
        bool Load(const std::string& fileName, int columns, int rows);
        void Unload() { mImage.reset(); }
        /// -1 until loaded.
        int Id() const { return mImage.id() > 0 ? mImage.id() : -1; }
        /// Of one cell.
        SharpQorMath::Vector2 Size() const { return mSize; }

    private:
        ImageHandle mImage;
        SharpQorMath::Vector2 mSize;
    };

    /// Where a part lies on its sheet, in cells, and how it is drawn. Every part is one cell high.
    struct Chip {
        File file = File::None;
        int column = 0;
        int cellsWide = 1;
        float scaleX = 1;
        float scaleY = 1;
    };

    /// After Graphics::Initialize and before Input::Initialize.
    static void initialize();
    static void finalize();

    /// An empty sheet for one that is not loaded.
    static const Data& GetData(File file);
    static Chip getChip(Parts part);
    static SharpQorMath::Vector2 getSize(Parts part);
    /// RGBA, 0 to 255, not premultiplied; so is the colour given to `draw`.
    static SharpQorMath::Vector4 getColor(Parts part);
    /// `pos` is the top left corner before the part is turned about its centre by `angle` degrees.
    static void draw(Parts part, SharpQorMath::Vector3 pos, float angle = 0,
                     std::optional<SharpQorMath::Vector4> color = std::nullopt);
};

} // namespace Tavek::Engine::ResourceManager
