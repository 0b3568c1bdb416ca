#pragma once

#include <string>

#include "app/view.h"

namespace pelundo {

struct proto_baptize_info;
struct proto_magic_info;
struct magic_config;

/// A rerolled line of a core, coloured by how near it is to its best. `isFixed` gives percentages two decimals;
/// otherwise the value is put into the skill's wording as it stands.
std::string coreLineText(const proto_baptize_info& line, bool isFixed);

/// Rids the core's record of the goods, lines and slots that its lists hold absent. Each line and slot names its own
/// place, so none moves.
void leaveOutAbsent(proto_magic_info& core);

/// The core's wash slots in "attrLab" + slot of `list`: a closed slot says at which level it opens, an open one its
/// line. The slots are sorted by place in the record.
void showCoreLines(View& list, proto_magic_info& core, bool isFixed);

/// The first attribute of the core's level, or of its first level while it is not made, into "nowAttrLab" and
/// "nowAttrNumLab" of `box`.
void showCoreMainLine(View& box, const proto_magic_info& core);

}  // namespace pelundo
