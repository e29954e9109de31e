#pragma once

#include <memory>
#include <unordered_map>

namespace Tavek::Host::Gl {

/// Keeps the GPU's copy (`Mirror`) of each shared `Source` for as long as the source lives, so that sources stay plain
/// data that may outlive the context.
template <class Source, class Mirror>
class MirrorCache {
public:
    /// Default-constructs the mirror when the source is new.
    Mirror& operator[](const std::shared_ptr<const Source>& source) {
        auto [entry, isNew] = mEntries.try_emplace(source.get());
        // A new source may have been given the address of one that has gone since the last sweep.
        if (!isNew && entry->second.source.expired())
            entry->second.mirror = Mirror{};
        entry->second.source = source;
        return entry->second.mirror;
    }

    /// Drops the mirrors whose sources have gone.
    void sweep() {
        std::erase_if(mEntries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        Mirror mirror;
    };

    std::unordered_map<const Source*, Entry> mEntries;
};

} // namespace Tavek::Host::Gl
