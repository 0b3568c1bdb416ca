#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace pelundo {

/// A member of a JSON object as text: the web servers write numbers with or without quotes, as they please.
/// Throws when there is no such member.
std::string jsonText(const nlohmann::json& object, const std::string& key);

}  // namespace pelundo
