/*
 * Copies a map area with plain assignments and recursion, without any table of fields. handCopy()
 * makes the new area and sends its lists through copy(), which makes a new record for each one
 * present and calls the fill() of its class; fill() assigns the simple fields and passes held
 * records back to copy(). The overloads are chosen at compile time by the field's type. A
 * destination is expected to be freshly made, because absent records are skipped and not cleared.
 */
#include "hand_copy.h"

#include "protocol/proto_map_info.h"

namespace pelundo {
namespace {

// Each class's copy calls the copies of the classes that it holds.
void fill(const proto_short_user_info& from, proto_short_user_info& to);
void fill(const proto_user_ask_info& from, proto_user_ask_info& to);
void fill(const proto_area_x_y_info& from, proto_area_x_y_info& to);
void fill(const proto_map_atk_info& from, proto_map_atk_info& to);
void fill(const proto_map_battle_info& from, proto_map_battle_info& to);
void fill(const proto_map_city_info& from, proto_map_city_info& to);
void fill(const proto_map_planet_line_info& from, proto_map_planet_line_info& to);
void fill(const proto_rig_posi_info& from, proto_rig_posi_info& to);
void fill(const proto_map_team_info& from, proto_map_team_info& to);
void fill(const proto_map_info& from, proto_map_info& to);

// This class and the next hold no other records, so their functions end the recursion. Both are
// defined ahead of the templates and need no declaration above.
void fill(const proto_short_user_name& from, proto_short_user_name& to) {
  to.is_no_key = from.is_no_key;
  to.stored_user_name = from.stored_user_name;
  to.stored_user_nickname = from.stored_user_nickname;
  to.server_language = from.server_language;
}

void fill(const proto_short_guild_info& from, proto_short_guild_info& to) {
  to.is_no_key = from.is_no_key;
  to.guild_id = from.guild_id;
  to.stored_guild_name = from.stored_guild_name;
  to.stored_guild_nickname = from.stored_guild_nickname;
  to.guild_icon_id = from.guild_icon_id;
  to.server_language = from.server_language;
  to.world_camp_id = from.world_camp_id;
}

// The fill() overloads must be declared above this template. They live in an unnamed namespace,
// where lookup by argument type does not find them when the template is instantiated, so a class
// declared further down would not compile here.
template <class T>
void copy(const Ref<T>& from, Ref<T>& to) {
  // An absent record stays absent: the destination is left as it is, which is empty in a record
  // just made.
  if (!from) return;
  to = makeRef<T>();
  fill(*from.get(), *to.get());
}

// Works on the Ref inside each side, so an absent lazy record meets the null test of the overload
// above. That overload has to stay above this one to be found.
template <class T>
void copy(const LazyRef<T>& from, LazyRef<T>& to) {
  copy(from.peek(), to.peek());
}

template <class T>
void copy(const List<Ref<T>>& from, List<Ref<T>>& to) {
  // The list gets its full length first and the slots are then filled by index, so order and gaps
  // survive: a record, a gap and a record come out as a new record, a gap and a new record. An
  // empty list gives an empty list.
  to.resize(from.items().size());
  for (std::size_t i = 0; i < from.items().size(); ++i) copy(from.items()[i], to.items()[i]);
}

void fill(const proto_short_user_info& from, proto_short_user_info& to) {
  to.user_pic = from.user_pic;
  to.user_id = from.user_id;
  // Held records go through copy() and not through assignment, which would copy the reference and
  // leave both areas sharing one record.
  copy(from.short_user_name, to.short_user_name);
  copy(from.short_guild_info, to.short_guild_info);
  to.world_camp_id = from.world_camp_id;
}

void fill(const proto_user_ask_info& from, proto_user_ask_info& to) {
  to.user_id = from.user_id;
  to.world_camp_id = from.world_camp_id;
  copy(from.short_user_name, to.short_user_name);
  to.user_pic = from.user_pic;
  to.user_power = from.user_power;
  copy(from.short_guild_info, to.short_guild_info);
  to.time = from.time;
  to.vip_lv = from.vip_lv;
}

void fill(const proto_area_x_y_info& from, proto_area_x_y_info& to) {
  to.map_area_id = from.map_area_id;
  to.x = from.x;
  to.y = from.y;
  to.id = from.id;
  to.user_id = from.user_id;
  copy(from.short_user_name, to.short_user_name);
  copy(from.short_guild_info, to.short_guild_info);
}

void fill(const proto_map_atk_info& from, proto_map_atk_info& to) {
  to.atk_user_list = from.atk_user_list;
  to.atk_guild_id = from.atk_guild_id;
}

void fill(const proto_map_battle_info& from, proto_map_battle_info& to) {
  to.battle_id = from.battle_id;
  // A list of records, so each element is made anew, unlike the lists in this file that are
  // assigned whole.
  copy(from.battle_user_list, to.battle_user_list);
}

void fill(const proto_map_city_info& from, proto_map_city_info& to) {
  to.begin_time = from.begin_time;
  to.end_time = from.end_time;
  to.speed = from.speed;
  to.tx = from.tx;
  to.ty = from.ty;
  to.shield_time = from.shield_time;
  to.wanted_num = from.wanted_num;
  to.user_pic = from.user_pic;
  copy(from.short_user_name, to.short_user_name);
}

void fill(const proto_map_planet_line_info& from, proto_map_planet_line_info& to) {
  to.is_no_pass = from.is_no_pass;
  to.limit_red_list = from.limit_red_list;
  to.last_red_pass_time = from.last_red_pass_time;
  to.pro = from.pro;
}

void fill(const proto_rig_posi_info& from, proto_rig_posi_info& to) {
  to.rig_id = from.rig_id;
  to.posi = from.posi;
  to.x = from.x;
  to.y = from.y;
  to.tx = from.tx;
  to.ty = from.ty;
}

void fill(const proto_map_team_info& from, proto_map_team_info& to) {
  to.mission_type = from.mission_type;
  to.team_num = from.team_num;
  to.tid = from.tid;
  to.tsort_id = from.tsort_id;
  // For a team of five ships this makes five new proto_rig_posi_info records, in the order of the
  // source.
  copy(from.rig_list, to.rig_list);
  to.begin_time = from.begin_time;
  to.end_time = from.end_time;
  to.speed = from.speed;
  to.speed_time = from.speed_time;
  to.tx = from.tx;
  to.ty = from.ty;
  to.shield_time = from.shield_time;
  to.score = from.score;
  to.user_pic = from.user_pic;
  copy(from.short_user_name, to.short_user_name);
  to.is_goods = from.is_goods;
}

// Each map object passes through here. A field added to the class has to be added here too:
// nothing in this function notices a missing one, and the benchmark's comparison of encoded bytes
// shows it only if the compared area gives that field a value that changes the encoding.
void fill(const proto_map_info& from, proto_map_info& to) {
  to.id = from.id;
  to.res_id = from.res_id;
  to.sort_id = from.sort_id;
  to.map_area_id = from.map_area_id;
  to.x = from.x;
  to.y = from.y;
  to.lv = from.lv;
  to.power = from.power;
  to.task_id = from.task_id;
  copy(from.short_guild_info, to.short_guild_info);
  copy(from.have_user_info, to.have_user_info);
  to.atk_area = from.atk_area;
  to.mission_id = from.mission_id;
  to.user_id = from.user_id;
  copy(from.planet_line_info, to.planet_line_info);
  to.world_camp_id_list = from.world_camp_id_list;
  to.last_end_time = from.last_end_time;
  to.state = from.state;
  copy(from.battle_info, to.battle_info);
  copy(from.atk_info, to.atk_info);
  // An object with a team goes from here to the fill() of proto_map_team_info and on to its ships,
  // so one with five ships costs seven new records before its other held records are counted.
  copy(from.team_info, to.team_info);
  copy(from.city_info, to.city_info);
  to.is_update = from.is_update;
  to.dis = from.dis;
  to.is_make = from.is_make;
  to.pick_id_list = from.pick_id_list;
  copy(from.area_x_y_list, to.area_x_y_list);
}

}  // namespace

// Takes the area itself and not a Ref, so there is no absent case at the top: the result is a new
// area even when both lists are empty. The caller owns it, and later changes to the records of one
// area do not show in the other.
Ref<recv_map_ui_get_city_list> handCopy(const recv_map_ui_get_city_list& area) {
  auto result = makeRef<recv_map_ui_get_city_list>();
  result->map_area_id = area.map_area_id;
  result->height = area.height;
  result->width = area.width;
  result->is_unlock = area.is_unlock;
  copy(area.map_list, result->map_list);
  copy(area.task_map_list, result->task_map_list);
  result->world_camp_id = area.world_camp_id;
  result->t_world_camp_id = area.t_world_camp_id;
  return result;
}

}  // namespace pelundo
