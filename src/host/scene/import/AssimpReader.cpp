/*
 * Lets Assimp parse an FBX or glTF model from memory, and carries placements over to the host's
 * left-handed space. `readScene` narrows the importer to two parsers and routes its file access
 * through the model source, both before the read. The conversions mirror x, which also flips the
 * sign of some matrix and quaternion terms.
 */
#include "host/scene/import/AssimpReader.h"

#include <map>

#include <assimp/BaseImporter.h>
#include <assimp/IOSystem.hpp>
#include <assimp/MemoryIOWrapper.h>
#include <assimp/postprocess.h>

#include "core/Errors.h"

namespace Tavek::Host::Import {
namespace {

/// Stands in for the disk.
class SourceFiles : public Assimp::IOSystem {
public:
    explicit SourceFiles(const ModelSource& source) : mSource(source) {}

    bool Exists(const char* name) const override { return !bytesOf(name).empty(); }
    char getOsSeparator() const override { return '/'; }
    void Close(Assimp::IOStream* stream) override { delete stream; }

    Assimp::IOStream* Open(const char* name, const char* /*mode*/) override {
        const std::span<const uint8_t> bytes = bytesOf(name);
        return bytes.empty() ? nullptr : new Assimp::MemoryIOStream(bytes.data(), bytes.size());
    }

private:
    std::span<const uint8_t> bytesOf(const std::string& name) const {
        if (name == mSource.fileName)
            return mSource.bytes;
        // A failed read is kept too, as an empty entry that counts as missing, so each name is
        // asked for once. Map entries stay put, so streams over earlier bytes remain valid.
        const auto [entry, isNew] = mOthers.try_emplace(name);
        if (isNew && mSource.readFile)
            entry->second = mSource.readFile(name);
        return entry->second;
    }

    const ModelSource& mSource;
    mutable std::map<std::string, std::vector<uint8_t>> mOthers;
};

/// Assimp would otherwise try every parser it has on a file that is not what its name says.
void dropOtherFormats(Assimp::Importer& importer) {
    // Backwards, because unregistering shortens the list.
    for (size_t i = importer.GetImporterCount(); i-- > 0;) {
        const std::string_view format = importer.GetImporterInfo(i)->mName;
        if (format == "Autodesk FBX Importer" || format == "glTF2 Importer")
            continue;
        // Once unregistered, a parser is no longer deleted by the importer.
        const std::unique_ptr<Assimp::BaseImporter> parser(importer.GetImporter(i));
        importer.UnregisterLoader(parser.get());
    }
}

} // namespace

const aiScene& readScene(Assimp::Importer& importer, const ModelSource& source) {
    dropOtherFormats(importer);
    importer.SetIOHandler(new SourceFiles(source));
    const aiScene* scene = importer.ReadFile(source.fileName, aiProcess_Triangulate | aiProcess_GenNormals);
    if (!scene || !scene->mRootNode)
        throw FormatError(importer.GetErrorString());
    return *scene;
}

Matrix toHostMatrix(const aiMatrix4x4& m) {
    const Vector3 origin = toHostPoint({m.a4, m.b4, m.c4});
    // Mirroring before and after flips the terms that mix x with y or z and leaves a1 alone. Each
    // group of four here is a column, while Assimp stores rows.
    return {{m.a1, -m.b1, -m.c1, 0, -m.a2, m.b2, m.c2, 0, -m.a3, m.b3, m.c3, 0, origin.x, origin.y, origin.z, 1}};
}

Transform Pose::toHost() const {
    aiQuaternion unit = rotation;
    unit.Normalize();
    // Mirroring x reverses turns about y and z but not about x: (0, 0.7, 0, 0.7) becomes (0, -0.7,
    // 0, 0.7).
    return {toHostPoint(position), {unit.x, -unit.y, -unit.z, unit.w}, {scale.x, scale.y, scale.z}};
}

} // namespace Tavek::Host::Import
