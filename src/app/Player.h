#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "host/Entry.h"

namespace Tavek::App {

/// Makes the game's entry object, once the host is running.
using EntryFactory = std::function<std::unique_ptr<Host::Entry>()>;

/// The whole player program; gives its exit status. Whatever goes wrong becomes one line on `errors`.
int runPlayer(const std::vector<std::string>& arguments, const EntryFactory& makeEntry, std::ostream& output,
              std::ostream& errors);

} // namespace Tavek::App
