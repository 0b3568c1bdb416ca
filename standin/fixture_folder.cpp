#include "standin/standin.h"

namespace pelundo::standin {

std::filesystem::path fixtureFolder() { return PELUNDO_FIXTURE_FOLDER; }

}  // namespace pelundo::standin
