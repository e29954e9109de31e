/*
 * Finds a face folder's expression images on first use and keeps them until the path changes.
 */
#include "database/resource/Face.h"

#include "core/Numbers.h"
#include "database/FileUtil.h"

namespace Tavek::Common::Resource {

namespace {

/// In the order of `Face::FaceType`.
constexpr std::array ENDINGS{"normal.png", "smile.png", "anger.png", "sorrow.png"};

} // namespace

const Face::Images& Face::images() const {
    if (mImages)
        return *mImages;
    auto& [paths, isSingle] = mImages.emplace();
    const std::vector<std::string> files = FileUtil::getFiles(path, "*.png");
    for (const std::string& file : files) {
        for (size_t slot = 0; slot < paths.size(); ++slot) {
            if (file.ends_with(ENDINGS[slot]))
                paths[slot] = file;
        }
    }
    // Without a normal image, the first file found serves all expressions, even if others matched.
    // An empty folder leaves every path empty.
    isSingle = paths.front().empty();
    if (isSingle)
        paths.fill(files.empty() ? std::string() : files.front());
    // A missing expression falls back to the normal image.
    for (std::string& slot : paths) {
        if (slot.empty())
            slot = paths.front();
    }
    return *mImages;
}

const std::string& Face::getFacePath(FaceType faceType) const {
    const auto& paths = images().filePathArray;
    // A face type outside the array also gets the first image.
    return isIndexOf(numberOf(faceType), paths) ? paths[numberOf(faceType)] : paths.front();
}

void Face::setPath(std::string_view storedPath) {
    // Dropping the cache makes the next lookup read the new folder.
    mImages.reset();
    ResourceItem::setPath(storedPath);
}

std::vector<std::string> Face::getRelatedFiles() const {
    return {images().filePathArray.begin(), images().filePathArray.end()};
}

} // namespace Tavek::Common::Resource
