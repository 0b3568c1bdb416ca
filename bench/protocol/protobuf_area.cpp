/*
 * Converts a map area to its Protocol Buffers message at run time, without code for the single
 * classes. fill() walks the field table of a class, finds the message's field of the same name and
 * writes the value by reflection, calling itself for held records. toProtobuf() starts it with the
 * area's own table.
 */
#include "protobuf_area.h"

#include "protocol/class_info.h"
#include "support/fault.h"
#include "support/strings.h"

namespace pelundo {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;

/// Sets a field, or adds to it when it is repeated.
template <class T>
void put(const Reflection& reflection, google::protobuf::Message& out, const FieldDescriptor* to, const T& value) {
  // Decides between appending and overwriting: a list of three numbers arrives as three calls that
  // each add one.
  const bool adds = to->is_repeated();
  if constexpr (std::is_same_v<T, WireText>) {
    adds ? reflection.AddString(&out, to, value) : reflection.SetString(&out, to, value);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    adds ? reflection.AddInt64(&out, to, value) : reflection.SetInt64(&out, to, value);
  } else if constexpr (std::is_same_v<T, float>) {
    adds ? reflection.AddFloat(&out, to, value) : reflection.SetFloat(&out, to, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    // Needs no adding form, because fill() passes on single bools and no lists of them.
    reflection.SetBool(&out, to, value);
  } else {
    // Takes the types not matched above, so the .proto has to declare int32 for these fields;
    // reflection does not accept a setter of another type.
    adds ? reflection.AddInt32(&out, to, value) : reflection.SetInt32(&out, to, value);
  }
}

void fill(const ClassInfo& info, const void* object, google::protobuf::Message& out) {
  const Reflection& reflection = *out.GetReflection();
  for (const FieldInfo& field : info.fields) {
    const FieldDescriptor* to = out.GetDescriptor()->FindFieldByName(field.name);
    if (!to) fail(concat(out.GetDescriptor()->name(), " has no field ", field.name));
    // The address of the field inside the object. It carries no type, so the casts below rely on
    // the table's type and isList being right.
    const void* place = field.in(object);
    if (field.type == WireType::Record) {
      const RecordAccess& access = *field.record->access;
      if (!field.isList) {
        // MutableMessage() creates the inner message, so it is called only for a record that is
        // present; an absent one stays unset.
        if (const void* held = access.held(place)) fill(*field.record, held, *reflection.MutableMessage(&out, to));
        continue;
      }
      for (std::size_t i = 0; i < access.size(place); ++i) {
        // Protocol Buffers has no absent element: an absent record goes as an empty one.
        google::protobuf::Message& element = *reflection.AddMessage(&out, to);
        if (const void* held = access.held(access.element(place, i))) fill(*field.record, held, element);
      }
      continue;
    }
    // Turns the run-time type into the template parameter T. The return inside leaves just this
    // lambda, and the loop goes on with the next field.
    withValueType(field.type, [&]<class T>(std::type_identity<T>) {
      if (!field.isList) return put(reflection, out, to, *static_cast<const T*>(place));
      if constexpr (!std::is_same_v<T, bool>) {
        for (const T& value : static_cast<const List<T>*>(place)->items()) put(reflection, out, to, value);
      }
    });
  }
}

}  // namespace

pb::recv_map_ui_get_city_list toProtobuf(const recv_map_ui_get_city_list& area) {
  pb::recv_map_ui_get_city_list converted;
  fill(recv_map_ui_get_city_list::kClass, &area, converted);
  return converted;
}

}  // namespace pelundo
