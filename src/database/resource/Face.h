#pragma once

#include <array>
#include <optional>

#include "database/resource/ResourceItem.h"

namespace Tavek::Common::Resource {

/// A folder that holds one portrait in up to four expressions.
class Face : public ResourceItem {
public:
    enum class FaceType : int32_t { FACE_NORMAL, FACE_SMILE, FACE_ANGER, FACE_SORROW };

    /// An unknown or missing expression gives the normal one; a folder without images gives an empty path.
    const std::string& getFacePath(FaceType faceType) const;
    /// Whether the folder has no normal expression, so that its first image serves for all.
    bool isSingle() const { return images().isSingle; }

    void setPath(std::string_view storedPath) override;
    std::vector<std::string> getRelatedFiles() const override;

private:
    struct Images {
        std::array<std::string, 4> filePathArray;
        bool isSingle;
    };

    const Images& images() const;

    mutable std::optional<Images> mImages;
};

} // namespace Tavek::Common::Resource
