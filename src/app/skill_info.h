#pragma once

#include <string>

namespace pelundo {

struct proto_baptize_info;
struct skill_config;

/// A skill's description where it has no strength: "x" stands for any value that the wording names.
std::string describeSkill(const skill_config& skill);
/// The description with the values of this record.
std::string describeSkill(const proto_baptize_info& skill);

}  // namespace pelundo
