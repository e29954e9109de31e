#pragma once

#include <string>

#include "database/FileUtil.h"

namespace Tavek::Common {

/// The bytes of a text file as UTF-8. A byte-order mark, which is dropped, overrules `encoding`.
std::string decodeTextFile(ByteView bytes, FileUtil::Encoding encoding = FileUtil::Encoding::UTF8);

} // namespace Tavek::Common
