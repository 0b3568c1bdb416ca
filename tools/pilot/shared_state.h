#pragma once

#include <string>

namespace pelundo::pilot {

/// Assigns a number, flag, text or protocol record (as JSON) of app/state/ by its name. Throws when there is no such
/// variable, or the value does not fit it.
void setSharedState(const std::string& name, const std::string& value);

}  // namespace pelundo::pilot
