#pragma once

#include <string>

#include "support/ref.h"

namespace pelundo {

struct proto_task_info;
struct task_config;

namespace IncClass {

/// What the task asks for, in one line. A wording that its task cannot fill is logged and comes back unfilled.
std::string getTaskTitle(const Ref<proto_task_info>& task);
std::string getTaskTitle(const Ref<proto_task_info>& task, const task_config& row);
/// The title with how far the task has come, "Gather 5 debris (3/5)", in every language.
std::string getTaskProgressTitle(const Ref<proto_task_info>& task);
std::string getTaskProgressTitle(const Ref<proto_task_info>& task, const task_config& row);

}  // namespace IncClass
}  // namespace pelundo
