#pragma once

#include <string>
#include <vector>

#include "support/GameFolder.h"

namespace Tavek::Testing {

/// Takes a list of records or of pointers to them.
template <class Record>
std::vector<std::string> namesOf(const std::vector<Record>& records) {
    std::vector<std::string> names;
    for (const Record& record : records) {
        if constexpr (std::is_pointer_v<Record>)
            names.push_back(record->name);
        else
            names.push_back(record.name);
    }
    return names;
}

/// Adds one small record of each of the 29 classes that a catalog file can hold, with its file, named after its class.
/// Their lists have an entry, so that damage reaches the layouts of those too.
void addEveryRecordType(GameFolder& game);

} // namespace Tavek::Testing
