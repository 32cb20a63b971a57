#pragma once
// JsonHelper: a list of records as JSON text, wrapped in an object with one member "Items". Members
// map to the record's described fields by name; a missing member leaves the field as it is, an
// unknown one is ignored. Text that is not such an object, an "Items" that is not an array of
// objects, or a member whose kind does not fit its field yields an empty list and the reason.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect.h"

namespace mh::game {

class JsonHelper {
 public:
  template <class T>
  static std::vector<T> FromJson(std::string_view text, std::string* error = nullptr) {
    std::vector<T> items;
    std::string why = readItems(text, recordInfo<T>(), [&]() -> void* { return &items.emplace_back(); });
    if (!why.empty()) items.clear();
    if (error) *error = why;
    return items;
  }

  template <class T>
  static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
    std::vector<const void*> records;
    for (const T& item : items) records.push_back(&item);
    return writeItems(records, recordInfo<T>(), prettyPrint);
  }

 private:
  static std::string readItems(std::string_view text, const RecordInfo& record, const std::function<void*()>& add);
  static std::string writeItems(const std::vector<const void*>& records, const RecordInfo& record, bool pretty);
};

}  // namespace mh::game
