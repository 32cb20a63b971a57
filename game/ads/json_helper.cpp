/*
 * Converts between JSON text and records whose fields are known only through their RecordInfo, so
 * one pair of functions serves the typed templates for every record type. Reading checks the outer
 * shape first, then fills one record per entry and stops at the first misfit, returning the
 * reason; an empty string means success.
 */
#include "game/ads/json_helper.h"

#include <nlohmann/json.hpp>

namespace mh::game {

namespace {

// The member as a value for a field of this kind, or a none value when it does not fit.
Value fieldValue(const nlohmann::json& member, FieldType::Kind kind) {
  switch (kind) {
    case FieldType::Kind::String:
      if (member.is_string()) return Value(member.get<std::string>());
      break;
    // No conversion between kinds: 3 fits an Int field but 3.0 and "3" do not, while a Float field
    // takes both 3 and 3.0.
    case FieldType::Kind::Int:
      if (member.is_number_integer()) return Value(member.get<int32_t>());
      break;
    case FieldType::Kind::Float:
      if (member.is_number()) return Value(member.get<float>());
      break;
    case FieldType::Kind::Bool:
      if (member.is_boolean()) return Value(member.get<bool>());
      break;
    default: break;
  }
  return Value();
}

}  // namespace

std::string JsonHelper::readItems(std::string_view text, const RecordInfo& record, const std::function<void*()>& add) {
  // With exceptions off, malformed text gives a discarded value, which the next line tests.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return "not JSON text";
  if (!doc.is_object()) return "not a JSON object";
  auto items = doc.find("Items");
  if (items == doc.end() || !items->is_array()) return "no \"Items\" array";
  for (size_t i = 0; i < items->size(); ++i) {
    const nlohmann::json& entry = (*items)[i];
    const std::string where = "item " + std::to_string(i);
    if (!entry.is_object()) return where + " is not an object";
    // The pointer is good only until the next add, which may move the caller's vector, so each
    // record is filled completely first. On an error the half-filled record remains, and FromJson
    // clears the list.
    void* out = add();
    for (const FieldInfo& field : record.fields) {
      auto member = entry.find(field.name);
      if (member == entry.end() || member->is_null()) continue;  // absent
      const Value v = fieldValue(*member, field.type->kind);
      if (v.isNone() || !field.set(out, v).empty()) return where + ": member \"" + field.name + "\" is not of its kind";
    }
  }
  return {};
}

std::string JsonHelper::writeItems(const std::vector<const void*>& records, const RecordInfo& record, bool pretty) {
  // The ordered kind keeps members in the order the record describes them; plain json would sort
  // them by name.
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (const void* r : records) {
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    for (const FieldInfo& field : record.fields) {
      const Value v = field.get(r);
      switch (field.type->kind) {
        case FieldType::Kind::String: entry[field.name] = *v.toString(); break;
        case FieldType::Kind::Int: entry[field.name] = *v.toInt(); break;
        case FieldType::Kind::Float: entry[field.name] = *v.toFloat(); break;
        case FieldType::Kind::Bool: entry[field.name] = *v.toBool(); break;
        default: break;  // records of the list hold plain members only
      }
    }
    items.push_back(std::move(entry));
  }
  // The inner braces form a name and value pair, so this builds an object: no records give
  // {"Items":[]}.
  nlohmann::ordered_json doc = {{"Items", std::move(items)}};
  return pretty ? doc.dump(4) : doc.dump();
}

}  // namespace mh::game
