/*
 * Converts between PNG files and bitmaps of four-byte pixels, and flips bitmaps in place. Reading
 * goes through a class that wraps libpng's callbacks and its jump-based errors; the free functions
 * turn its failure into an exception or an empty optional. Writing uses libpng's simplified
 * interface and needs no such state.
 */
#include "host/render/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include <png.h>

#include "core/Errors.h"
#include "core/Files.h"

namespace Tavek::Host {
namespace {

static_assert(sizeof(Color) == 4, "pixels are handed to libpng and GL as RGBA bytes");

/// Deflate cannot pack more than this many bytes into one, and a byte holds at most 8 pixels.
constexpr size_t maxPixelsPerFileByte = 1032 * 8;

/// libpng's full reader: its simplified one applies gamma, and textures must keep the values that were stored.
class PngReader {
public:
    // Libpng keeps `this` for its callbacks, so the reader must not be copied or moved. If the
    // first creation fails, the second gets null and returns null, so `read` need only test mInfo.
    // Warnings are dropped.
    explicit PngReader(std::span<const uint8_t> file) : mRest(file), mFileSize(file.size()) {
        mPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, [](png_structp, png_const_charp) {});
        mInfo = png_create_info_struct(mPng);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&mPng, &mInfo, nullptr); }

    // An error jumps back here, so nothing from here down may keep a local that needs destroying.
    bool read(Bitmap& bitmap) {
        if (!mInfo) {
            mError = "out of memory";
            return false;
        }
        // Returns 0 when first called and 1 when `fail` jumps back. The bitmap belongs to the
        // caller, so its pixels outlive the jump, though they may be only partly filled.
        if (setjmp(png_jmpbuf(mPng)))
            return false;
        readHeader(bitmap);
        readRows(bitmap);
        return true;
    }

    /// Why `read` failed.
    const std::string& error() const { return mError; }

private:
    // Libpng does not allow an error handler to return. The message is copied first, as the jump
    // abandons the frames below.
    static void fail(png_structp png, png_const_charp message) {
        static_cast<PngReader*>(png_get_error_ptr(png))->mError = message;
        png_longjmp(png, 1);
    }

    static void supply(png_structp png, png_bytep target, size_t count) {
        auto& rest = static_cast<PngReader*>(png_get_io_ptr(png))->mRest;
        // The error call does not return, so the copy below cannot run past the end of the file.
        if (count > rest.size())
            png_error(png, "truncated");
        std::memcpy(target, rest.data(), count);
        rest = rest.subspan(count);
    }

    void readHeader(Bitmap& bitmap) {
        png_set_read_fn(mPng, this, supply);
        // The limits must be set before the header is read, so that libpng itself refuses a longer
        // side.
        png_set_user_limits(mPng, maxImageSide, maxImageSide);
        png_read_info(mPng, mInfo);
        bitmap.width = static_cast<int>(png_get_image_width(mPng, mInfo));
        bitmap.height = static_cast<int>(png_get_image_height(mPng, mInfo));
        const size_t pixelCount = static_cast<size_t>(bitmap.width) * bitmap.height;
        // Checked before the pixels are allocated: a file of 100 bytes can hold at most 100 * 8256
        // = 825600 pixels, so one that claims 1000 by 1000 is refused.
        if (pixelCount > mFileSize * maxPixelsPerFileByte)
            png_error(mPng, "larger than its data");
        bitmap.pixels.resize(pixelCount);
    }

    void readRows(Bitmap& bitmap) {
        // Together these steps bring every colour type and depth to RGBA bytes: palettes and small
        // depths are expanded, 16 bits scaled to 8, grey spread to three channels, and opaque
        // alpha added where there is none. They must precede the update, which fixes the row
        // layout.
        png_set_expand(mPng);
        png_set_scale_16(mPng);
        png_set_gray_to_rgb(mPng);
        png_set_add_alpha(mPng, 0xff, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(mPng);
        png_read_update_info(mPng, mInfo);
        // An interlaced image takes 7 passes over the same rows, each adding pixels to what the
        // earlier ones left there; others take one.
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < bitmap.height; ++y)
                png_read_row(mPng, reinterpret_cast<png_bytep>(&bitmap.at(0, y)), nullptr);
    }

    std::span<const uint8_t> mRest;
    // Kept apart from mRest, which shrinks as libpng reads.
    size_t mFileSize;
    png_structp mPng = nullptr;
    png_infop mInfo = nullptr;
    std::string mError;
};

} // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Bitmap::flipVertically() {
    // With 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays. The width test keeps `at` off
    // an empty vector.
    for (int top = 0, bottom = height - 1; top < bottom && width > 0; ++top, --bottom)
        std::swap_ranges(&at(0, top), &at(0, top) + width, &at(0, bottom));
}

Bitmap readPng(std::span<const uint8_t> file) {
    Bitmap bitmap;
    if (PngReader reader(file); !reader.read(bitmap))
        throw FormatError(reader.error());
    return bitmap;
}

std::optional<Bitmap> decodePng(std::span<const uint8_t> file) {
    try {
        return readPng(file);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::vector<uint8_t> encodePng(const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    // An upper bound for the encoded size. The write takes it as the capacity and replaces it with
    // the bytes used, to which the vector is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, bitmap.pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a picture: ") + image.message);
    file.resize(size);
    return file;
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    // Encoding finishes before the file is touched, so a failure there leaves an existing file as
    // it was.
    writeFile(path, encodePng(bitmap));
}

} // namespace Tavek::Host
