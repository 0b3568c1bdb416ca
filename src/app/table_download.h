#pragma once

#include <string>
#include <string_view>

#include "support/list.h"

namespace pelundo {

/// The texts of the links of a web server's folder listing.
List<std::string> linkTexts(std::string_view listing);

namespace LoadRes {

/// Downloads the tables of these versions in turn into the preferences, then reloads the tables. A file that is not
/// one of the client's tables is passed over, and a failed request ends the download.
void checkUploadRes(List<int> versions);

}  // namespace LoadRes
}  // namespace pelundo
