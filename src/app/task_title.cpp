#include "app/task_title.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/amounts.h"
#include "config/texts.h"
#include "protocol/proto_task_info.h"
#include "support/fault.h"
#include "support/log.h"
#include "support/plurals.h"
#include "support/strings.h"
#include "tables/build_sort_config.h"
#include "tables/chapter_level_config.h"
#include "tables/equip_type_config.h"
#include "tables/fb_config.h"
#include "tables/fb_type_config.h"
#include "tables/goods_sort_config.h"
#include "tables/item_config.h"
#include "tables/item_sort_config.h"
#include "tables/magic_config.h"
#include "tables/map_area_config.h"
#include "tables/map_res_config.h"
#include "tables/map_sort_config.h"
#include "tables/planet_config.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "tables/rig_type_config.h"
#include "tables/science_config.h"
#include "tables/task_config.h"
#include "tables/task_type_config.h"
#include "texts/app/names.h"

namespace pelundo::IncClass {
namespace {

/// How the needed number follows the name of the target.
enum class Count { Plain, AsLevel, UnlessOne, Omitted };

/// How the tasks of some sorts name their target, which is a row of another table for each.
struct TargetWording {
  List<int> taskSorts;
  std::string (*nameOf)(int toolId);
  Count count = Count::Plain;
};

template <class Table>
std::string nameIn(int id) {
  return Table::GetObj(id)->Name();
}

const std::vector<TargetWording> kTargetWordings = {
    {{1}, nameIn<build_sort_config>, Count::UnlessOne},
    {{2}, nameIn<map_sort_config>},
    {{3, 68}, nameIn<map_res_config>},
    {{7, 28}, [](int id) { return rig_sort_config::GetObj(rig_config::GetObj(id)->RigSortId)->StrName(); }},
    {{8}, [](int id) { return item_config::GetObj(id)->ItemName(); }},
    {{10}, nameIn<equip_type_config>},
    {{11, 15}, nameIn<rig_type_config>},
    {{12, 18}, [](int id) { return toText(id); }},
    {{14, 31}, nameIn<science_config>},
    {{20, 52}, [](int id) { return nameIn<fb_type_config>(fb_config::GetObj(id)->Fb_Type_Id); }},
    {{23, 25}, nameIn<chapter_level_config>, Count::Omitted},
    {{29}, nameIn<equip_type_config>, Count::AsLevel},
    {{30}, nameIn<item_sort_config>},
    {{37, 44, 45, 57}, nameIn<goods_sort_config>},
    {{38}, nameIn<task_type_config>},
    {{50}, nameIn<planet_config>},
    {{60}, nameIn<magic_config>},
    {{65}, nameIn<map_area_config>, Count::Omitted},
    {{74, 75}, nameIn<fb_type_config>},
};

/// These show only their number, even when they have a target.
const List<int> kCountingSorts = {4, 13, 19, 26, 27, 32, 51};
/// The wording of these names a target, so that without one a word stands in for it.
const List<int> kSortsWithAnyTarget = {1,  2,  3,  7,  8,  10, 11, 12, 14, 15, 20, 22,
                                       28, 29, 30, 31, 37, 38, 42, 45, 50, 60, 68};

List<std::string> targetArguments(const TargetWording& wording, const proto_task_info& task) {
  const std::string name = wording.nameOf(task.tool_id);
  if (wording.count == Count::Omitted || (wording.count == Count::UnlessOne && task.need_num == 1)) return {name};
  return {name, wording.count == Count::AsLevel ? IncClass::showLevel(task.need_num) : showGrouped(task.need_num)};
}

/// Nothing when the wording stands as it is.
std::optional<List<std::string>> argumentsOf(const proto_task_info& task) {
  const int sort = task.task_sort_id;
  // The goal is written in full, with the language's thousands apart, where a short amount would round it.
  const std::string count = showGrouped(task.need_num);
  if (task.tool_id == 0 && kSortsWithAnyTarget.contains(sort)) return List<std::string>{Inter(text::AnyTarget), count};
  if (task.tool_id == 0 || kCountingSorts.contains(sort)) return List<std::string>{count};
  for (const TargetWording& wording : kTargetWordings) {
    if (wording.taskSorts.contains(sort)) return targetArguments(wording, task);
  }
  return std::nullopt;
}

}  // namespace

std::string getTaskTitle(const Ref<proto_task_info>& task) {
  return getTaskTitle(task, *task_config::GetObj(task->task_id));
}

std::string getTaskProgressTitle(const Ref<proto_task_info>& task) {
  return getTaskProgressTitle(task, *task_config::GetObj(task->task_id));
}

std::string getTaskProgressTitle(const Ref<proto_task_info>& task, const task_config& row) {
  // The count keeps to the last word of the title, so that a line never holds it alone.
  return concat(getTaskTitle(task, row), "\u00A0(", showGroupedOf(task->now_num, task->need_num), ")");
}

std::string getTaskTitle(const Ref<proto_task_info>& task, const task_config& row) {
  const std::string wording = replaceAll(row.StrInfo(), "\\n", "\n");
  try {
    const auto arguments = argumentsOf(*task);
    return arguments ? formatList(wording, arguments->items()) : unfilled(wording);
  } catch (const Failure& failure) {
    logWarning("{}; taskId:{}   taskSortId:{}", failure.what(), task->task_id, task->task_sort_id);
    return unfilled(wording);
  }
}

}  // namespace pelundo::IncClass
