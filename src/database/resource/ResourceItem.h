#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/rom/RomItem.h"

namespace Tavek::Common::Resource {

enum class ResourceSource : int32_t {
    RES_USER,
    RES_SYSTEM,
    RES_DLC,
    /// Changed by the author: the record is the game's, the file is still the system's.
    RES_SYSTEM_CUSTOMIZED,
};

enum class ErrorType : int32_t {
    NONE,
    INVALID_MAPCHIP,
    PATH_NOT_FOUND,
    INVALID_MODEL_FORMAT,
    TEXTURE_NOT_FOUND,
    INVALID_ICON,
};

/// A record that describes one packaged file or folder. Owned by the catalog.
class ResourceItem : public Rom::RomItem {
public:
    static constexpr std::string_view DLC_PREFIX = "dlc:";
    static constexpr std::string_view DLC_SEPARATER = "|";
    static constexpr std::string_view SYS_PREFIX = "sys:";

    /// Where the file being read comes from.
    static inline ResourceSource sCurrentSourceMode = ResourceSource::RES_USER;
    static inline Guid sCurrentSourceGuid;

    Guid dlcGuid;
    /// Below the system or DLC folder, as stored.
    std::string relatedPath;
    /// What `FileUtil` finds the file by, once loaded. In a record made to be saved, the stored form (".\res\a.png").
    std::string path;
    ResourceSource source = ResourceSource::RES_USER;

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;

    /// Resolves a stored path against the packaged files; throws `NotFound` when they lack it.
    virtual void setPath(std::string_view storedPath);
    /// The files to copy when the resource is exported.
    virtual std::vector<std::string> getRelatedFiles() const { return {path}; }
    virtual ErrorType verify() const { return ErrorType::NONE; }
    /// The files that this record stands for.
    virtual std::vector<std::string> getPathList() const { return {path}; }

    bool isSystemResource() const;
    void setToModified();

protected:
    /// The name of the file's folder, with "_sys" after it for a system resource.
    std::string folderCategory() const;
    /// A model's file and its definition file.
    std::vector<std::string> modelFiles() const;
    /// Adds the files in the folder of that name beside this record's file.
    std::vector<std::string> withFilesBeside(std::vector<std::string> files, std::string_view folderName) const;

private:
    std::string storedForm() const;
    std::string pathInSourceFolder(const std::string& relativePath);
    bool locateFile();
};

} // namespace Tavek::Common::Resource
