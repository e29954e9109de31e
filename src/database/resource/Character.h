#pragma once

#include "database/resource/Character2DAnimSet.h"

namespace Tavek::Common::Resource {

/// What a hero, an event or a battle actor looks like: a sheet with its motions, a model or a particle effect.
class Character : public Character2DAnimSet {
public:
    /// The motions of a sheet, each named after its motion.
    std::vector<Character2DAnimSet> subItemList;

    DisplayType getDisplayType() const;
    /// Adds the motions that lie beside the sheet: "hero_walk.png" is the motion "walk" of "hero.png".
    void searchSubItems();
    /// Not implemented: throws `std::logic_error`.
    bool containsMotions(std::string_view currentMotion) const;

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
    void setPath(std::string_view storedPath) override;
    std::vector<std::string> getRelatedFiles() const override;
    std::vector<std::string> getPathList() const override;

private:
    void loadMotions(BinaryReader& reader);
    void addMotion(const std::string& sheet, std::string motionName);

    bool loading = false;
};

} // namespace Tavek::Common::Resource
