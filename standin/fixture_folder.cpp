/*
 * Hands out two folder paths, each taken straight from a constant.
 */
#include "standin/standin.h"

namespace pelundo::standin {

std::filesystem::path fixtureFolder() { return PELUNDO_FIXTURE_FOLDER; }

std::filesystem::path wordingFolder() { return PELUNDO_WORDING_FOLDER; }

}  // namespace pelundo::standin
