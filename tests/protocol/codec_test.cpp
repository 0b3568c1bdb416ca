/*
 * Tests the protocol codec by turning hand-written JSON and hex into records, bytes and messages,
 * then comparing the results both ways. A fixed table pins the byte layout, and a sweep over the
 * registered classes checks that generated values survive a round trip and that a truncated body
 * is refused. Later tests cover limits on size and nesting, then records in memory: lazy creation,
 * translated texts, deep copies, setting fields by name, and dispatch to typed handlers. The key
 * translator is state shared between tests, so the test that sets it also clears it.
 */
#include "protocol/codec.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "protocol/122_guild.h"
#include "protocol/200_main.h"
#include "protocol/class_info.h"
#include "protocol/deep_copy.h"
#include "protocol/fields.h"
#include "support/strings.h"
#include "wire/json.h"

namespace pelundo {
namespace {

using proto_config::decode;
using proto_config::encode;

Bytes hex(std::string_view spaced) { return fromHex(replaceAll(spaced, " ", "")); }

Bytes encodeJson(const ClassInfo& info, const WireJson& json) {
  Bytes body;
  // The record that fromJson returns is a temporary; it lives until the end of this statement, so
  // the pointer from data() stays valid while AddBuf appends to the body.
  proto_config::AddBuf(info, fromJson(info, json).data(), body);
  return body;
}

struct Sample {
  const char* className;
  const char* json;
  const char* bytes;
};

// Compares just the fields named in the sample's JSON, so a sample may leave out those that don't
// matter to it; "{}" checks only that the bytes can be read.
void expectFields(const Sample& sample) {
  const WireJson got = toJson(proto_config::getobj(*findClass(sample.className), hex(sample.bytes)));
  const WireJson wanted = WireJson::parse(sample.json);
  for (const auto& [name, value] : wanted.items()) EXPECT_EQ(got.at(name), value) << sample.bytes;
}

TEST(Codec, WritesAndReadsEachWireForm) {
  // The leading 01 says that the object is present. In these rows an 8-bit or 16-bit integer
  // follows bare, so -2 is feff, while a wider one has a flag: 5 is 01 05000000 and 0 is a lone
  // 00. Text is a flag, a 16-bit byte count and UTF-8, so "é" counts 2. A list is a 16-bit count,
  // and its scalars and texts carry one more flag before their usual form: 3 becomes 01
  // 0103000000.
  const Sample samples[] = {
      {"send_get_build_list", "{}", "01"},
      {"send_build_up", R"({"build_id": -2})", "01 feff"},
      {"send_task_list", R"({"task_type_id": -128})", "01 80"},
      {"recv_login", R"({"result": -1, "is_user": true})", "01 01ffffffff 01"},
      {"recv_battle_id", R"({"battle_id": 0})", "01 00"},
      {"recv_battle_id", R"({"battle_id": 4294967298})", "01 01 0200000001000000"},
      {"proto_rig_make_pro", R"({"multiple": 0, "pro": 1.5})", "01 00 0000c03f"},
      {"send_discuss_user_info", R"({"id": 5, "info": "é"})", "01 0105000000 01 0200 c3a9"},
      {"send_discuss_user_info", R"({"info": ""})", "01 00 01 0000"},
      {"send_delete_discuss_info", R"({"id": 7, "id_list": [3, 0]})", "01 0107000000 0200 01 0103000000 01 00"},
      {"send_mail_ui_delete", R"({"id_list": [0, 1]})", "01 0200 01 00 01 01 0100000000000000"},
      {"proto_vip_info", R"({"id_list": [-1], "num_list": [1.0]})", "01 0100 01ff 0100 010000803f 0000 00 00 0000 00"},
      {"recv_show_message", R"({"language_id": 12, "parameter_list": ["a"]})", "01 00 010c000000 0100 01 01 0100 61"},
      {"recv_ref_fun_list", R"({"fun_list": [null, {"fun_id": 3, "state": 1}]})", "01 0200 00 01 0300 01"},
  };
  for (const Sample& sample : samples) {
    EXPECT_EQ(encodeJson(*findClass(sample.className), WireJson::parse(sample.json)), hex(sample.bytes)) << sample.json;
    expectFields(sample);
  }
}

TEST(Codec, ReadsWhatItWouldNeverWrite) {
  // Reading is more lenient than writing: a nonzero flag or bool other than 01 counts as set,
  // bytes after the last field are ignored, a list element flagged 00 reads as zero or empty text,
  // and an invalid UTF-8 byte shows as U+FFFD in the JSON.
  const Sample samples[] = {
      {"recv_login", R"({"result": 9, "is_user": true})", "07 0209000000 02"},
      {"recv_login", R"({"result": 0, "is_user": false})", "01 00 00 deadbeef"},
      {"proto_vip_info", R"({"id_list": [0], "num_list": [0.0]})", "01 0100 00 0100 00 0000 00 00 0000 00"},
      {"send_mail_ui_delete", R"({"id_list": [0]})", "01 0100 00"},
      {"recv_show_message", R"({"parameter_list": ["", ""]})", "01 00 00 0200 00 01 00"},
      {"send_discuss_user_info", R"({"info": "a\ufffd"})", "01 00 01 0200 61ff"},
  };
  for (const Sample& sample : samples) expectFields(sample);
  // An empty body and a leading 00 both give no object, rather than an error.
  EXPECT_FALSE(decode<recv_battle_id>({}));
  EXPECT_FALSE(decode<recv_battle_id>(hex("00")));
}

TEST(Codec, UnsetTextIsNotEmptyText) {
  EXPECT_EQ(encode(send_discuss_user_info{}), hex("01 00 00"));
  EXPECT_EQ(encode(send_discuss_user_info{.info = std::string()}), hex("01 00 010000"));
  // In a list the unset text is a single 00, while the empty one is the element's flag, the text's
  // flag and a zero length.
  EXPECT_EQ(encode(recv_show_message{.parameter_list = {WireText(), ""}}), hex("01 00 00 0200 00 01010000"));
}

/// An object in which every field, down to `depth`, holds a value of its own.
WireJson filled(const ClassInfo& info, int depth, int& counter) {
  WireJson object = WireJson::object();
  for (const FieldInfo& field : info.fields) {
    // Runs from 1 to 100 and starts again, beginning at 2 for a counter of 0. It thus fits a
    // signed byte and is never zero, which a field left at its default could match by chance.
    const int number = ++counter % 100 + 1;
    WireJson value = number;
    if (field.type == WireType::Bool) value = true;
    if (field.type == WireType::Text) value = std::to_string(number);
    if (field.type == WireType::Record) {
      // A lazy record is filled even when the depth is used up, since encoding creates a missing
      // one and a null would not come back as null.
      value = depth > 0 || field.getter == Getter::Lazy ? filled(*field.record, depth - 1, counter) : WireJson();
    }
    object[field.name] = field.isList ? WireJson::array({value}) : value;
  }
  return object;
}

TEST(Codec, EveryClassSurvivesARoundTripAndFailsWhenCutShort) {
  EXPECT_EQ(replyClasses().size() + requestClasses().size() + recordClasses().size(), 1391U);
  for (const auto classes : {replyClasses(), requestClasses(), recordClasses()}) {
    for (const ClassInfo* info : classes) {
      int counter = 0;
      const WireJson json = filled(*info, 1, counter);
      Bytes body = encodeJson(*info, json);
      // Float fields hold whole numbers here; nlohmann compares 5 and 5.0 as equal, so they match
      // too.
      EXPECT_EQ(toJson(proto_config::getobj(*info, body)), json) << info->name;
      body.pop_back();
      // A class without fields is the presence byte alone, and cutting that leaves an empty body,
      // which means no object instead of a broken one.
      if (!body.empty()) {
        EXPECT_THROW(proto_config::getobj(*info, body), CodecError) << info->name;
      }
    }
  }
}

TEST(Codec, IdsSelectClasses) {
  for (const ClassInfo* info : replyClasses()) EXPECT_EQ(findReplyClass(info->id), info);
  for (const ClassInfo* info : requestClasses()) EXPECT_EQ(findRequestClass(info->id), info);
  EXPECT_STREQ(proto_config::get_send_obj(25000, hex("01")).classInfo()->name, "back_index_user");
  // Replies and requests are looked up separately: 25000 names a request above, yet gives no reply
  // here.
  for (const MessageId id : {0, 12203, 20022, 25000, 65535}) EXPECT_FALSE(proto_config::get_recv_obj(id, hex("01")));
}

TEST(Codec, RefusesWhatTheWireCannotHold) {
  send_delete_discuss_info list;
  // The count has 16 bits, so 65535 elements are the most that a list can send.
  list.id_list.resize(65535);
  EXPECT_EQ(decode<send_delete_discuss_info>(encode(list))->id_list.size(), 65535);
  list.id_list.push_back(0);
  // A nonzero id precedes the list on the wire, so a refused record must leave none of its bytes
  // behind the 7 already in the body.
  list.id = 1;
  Bytes body = {7};
  EXPECT_THROW(proto_config::AddBuf(list.kClass, &list, body), CodecError);
  EXPECT_EQ(body, Bytes{7});

  // 65540 is the object's flag, the zero id's flag, the text's flag, two bytes of length and 65535
  // bytes of text.
  EXPECT_EQ(encode(send_discuss_user_info{.info = std::string(65535, 'x')}).size(), 65540U);
  EXPECT_THROW(encode(send_discuss_user_info{.info = std::string(65536, 'x')}), CodecError);
}

TEST(Codec, BoundsNesting) {
  const auto nested = [](int depth) {
    std::string body;
    // A level is its presence byte, four empty fields and a list count of 1, whose single element
    // is the next level. The innermost object below has a count of 0, so a depth of 64 makes 65
    // objects.
    for (int level = 0; level < depth; ++level) body += "01 00 00 00 00 0100";
    return hex(body + "01 00 00 00 00 0000");
  };
  EXPECT_TRUE(decode<proto_parameter_info>(nested(64)));
  EXPECT_THROW(decode<proto_parameter_info>(nested(65)), CodecError);

  const auto circle = makeRef<proto_equip_info>();
  circle->next_equip_info = circle;
  EXPECT_THROW(encode(*circle), CodecError);
  EXPECT_THROW(deepCopy(circle), CodecError);
  // The record holds a Ref to itself, so the link is cut before the test ends.
  circle->next_equip_info = nullptr;
}

TEST(Records, ALazyRecordIsAbsentUntilReadOrSent) {
  const auto received = decode<recv_add_friend_message>(hex("01 00 00"));
  EXPECT_TRUE(toJson(received->kClass, received.get())["short_user_name"].is_null());
  // Encoding creates the missing record in the object itself: the second 01 and the four zeros
  // after it are that record, and the next line finds it there.
  EXPECT_EQ(encode(*received), hex("01 00 01 00 00 00 00"));
  EXPECT_FALSE(toJson(received->kClass, received.get())["short_user_name"].is_null());

  const recv_add_friend_message fresh;
  // Reading the field creates the record even through a const object, and the Ref taken afterwards
  // shares that same record.
  fresh.short_user_name->server_language = "en";
  const Ref<proto_short_user_name> shared = fresh.short_user_name;
  EXPECT_EQ(shared->server_language, "en");
}

TEST(Records, TranslatedTextsAreStoredRawAndReadAndSentTranslated) {
  setKeyTranslator([](const std::string& key) { return key == "k" ? "T" : key; });
  const auto name = decode<proto_short_user_name>(hex("01 00 0101006b 00 00"));
  EXPECT_EQ(name->stored_user_name, "k");
  EXPECT_EQ(name->user_name(), "T");
  // The two texts that arrived as 00 were read as empty, not unset, so they go out as 010000.
  EXPECT_EQ(encode(*name), hex("01 00 01010054 010000 010000"));
  EXPECT_EQ(encode(*name, proto_config::Texts::Stored), hex("01 00 0101006b 010000 010000"));
  // With this flag set the text is taken as it stands, so "k" is both read and sent untranslated.
  name->is_no_key = true;
  EXPECT_EQ(name->user_name(), "k");
  EXPECT_EQ(encode(*name), hex("01 01 0101006b 010000 010000"));
  EXPECT_EQ(encode(send_update_user_name{.user_name = "k"}), hex("01 01010054 00"));
  setKeyTranslator({});
}

TEST(Records, ADeepCopyIsEqualAndSharesNothing) {
  int counter = 0;
  // Depth 2 is what fills user_rig_info inside hero_info, which is changed below.
  WireJson json = filled(proto_goods_info::kClass, 2, counter);
  json["goods_list"].push_back(nullptr);
  const auto original = fromJson(proto_goods_info::kClass, json).as<proto_goods_info>();
  const auto copy = deepCopy(original);
  // Filled numbers are never 0, so a record shared with the copy would show up as a difference
  // from the JSON.
  original->goods_list[0]->num = 0;
  original->hero_info->user_rig_info->power = 0;
  EXPECT_EQ(toJson(copy->kClass, copy.get()), json);
}

TEST(Records, FieldsAreSetByNameWithinTheirWireWidth) {
  proto_user_info user;
  EXPECT_TRUE(setFieldFromText(user, "metal", "70000"));
  EXPECT_TRUE(setFieldFromText(user, "power_gift", "True"));
  EXPECT_TRUE(setFieldFromText(user, "user_nickname", "Ada"));
  EXPECT_FALSE(setFieldFromText(user, "exp_add", "1"));
  // 70000 is beyond 16 bits; the refused value leaves vip_lv at 0, as the tuple below confirms.
  EXPECT_THROW(setFieldFromText(user, "vip_lv", "70000"), Failure);
  EXPECT_EQ(std::tuple(user.metal, user.power_gift, user.user_nickname(), user.vip_lv),
            std::tuple(70000, true, "Ada", 0));
}

TEST(Messages, GoToTheHandlerOfTheirClass) {
  const Message reply = proto_config::get_recv_obj(recv_reconnection::kId, hex("01 0105000000"));
  Ref<recv_reconnection> kept;
  const auto other = [](const recv_heart_beat&) { ADD_FAILURE(); };
  // A handler is chosen by its parameter's type and may take a Ref or a plain reference. Both
  // reach the message's own record, so raising the 5 from the wire shows as 6 through the kept Ref
  // and the message alike.
  EXPECT_TRUE(dispatch(reply, other, [&](Ref<recv_reconnection> typed) { kept = typed; }));
  EXPECT_TRUE(dispatch(reply, [](recv_reconnection& typed) { ++typed.result; }));
  EXPECT_EQ(kept->result, 6);
  EXPECT_EQ(reply.result(), 6);
  EXPECT_FALSE(dispatch(reply, other));
  EXPECT_FALSE(dispatch(Message(), other));
  // A class without a result field gives no result, just as an empty message does.
  EXPECT_FALSE(Message(recv_heart_beat::kClass).result());
  EXPECT_FALSE(Message().result());
}

}  // namespace
}  // namespace pelundo
