/*
 * Hands each tracked object a slot in a shared table and resolves slot and generation pairs back
 * to live objects. Freed slots are reused, last freed first.
 */
#include "engine/core/handle.h"

#include <vector>

namespace mh {
namespace {

struct Slot {
  Tracked* target = nullptr;
  uint32_t generation = 1;
};

struct SlotTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 means "no target"
  std::vector<uint32_t> free;
  uint32_t live = 0;
};

// Built on first use, so it is ready even for objects constructed during static initialisation.
SlotTable& table() {
  static SlotTable t;
  return t;
}

}  // namespace

Tracked::Tracked() {
  SlotTable& t = table();
  if (t.free.empty()) {
    slot_ = uint32_t(t.slots.size());
    t.slots.emplace_back();
  } else {
    slot_ = t.free.back();
    t.free.pop_back();
  }
  t.slots[slot_].target = this;
  generation_ = t.slots[slot_].generation;
  ++t.live;
}

Tracked::~Tracked() {
  SlotTable& t = table();
  Slot& s = t.slots[slot_];
  s.target = nullptr;
  // A handle holding generation 1 no longer matches once the slot moves to 2.
  ++s.generation;
  t.free.push_back(slot_);
  --t.live;
}

Tracked* Tracked::lookup(uint32_t slot, uint32_t generation) {
  const SlotTable& t = table();
  if (slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  return s.generation == generation ? s.target : nullptr;
}

uint32_t Tracked::liveCount() { return table().live; }

}  // namespace mh
