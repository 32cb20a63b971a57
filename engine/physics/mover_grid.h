#pragma once
// The character movers' own broadphase: a uniform grid over the ground plane (x, z). A mover sits
// in the one cell that holds the centre of its bounds and changes cells only when that centre
// crosses a cell edge, so walking about inside a cell costs a comparison. A query widens its box by
// the largest half extent of any mover the grid has held, which reaches the movers whose centres lie
// in the neighbouring cells, and then tests every candidate's bounds exactly.
//
// An item keeps its own Place; the grid rewrites it whenever the item changes cells or slots.
// Queries call back in no particular order: callers that care sort what they found.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace mh {

struct GridBox {
  Vec3 min{0}, max{0};
  // Inclusive, as the broadphase counts touching boxes.
  bool meets(const GridBox& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
};

template <class T>
class MoverGrid {
  struct Entry;

 public:
  // Where an item is held: its cell and its slot in that cell.
  class Place {
   public:
    bool held() const { return entries_ != nullptr; }

   private:
    friend class MoverGrid;
    std::vector<Entry>* entries_ = nullptr;  // the cell's, which stays put while the cell is in use
    uint64_t cell_ = 0;
    uint32_t slot_ = 0;
  };

  explicit MoverGrid(float cellSize = 4.0f) : cell_(cellSize) {}

  void insert(T* item, Place& place, const GridBox& bounds) {
    reach_.x = std::max(reach_.x, (bounds.max.x - bounds.min.x) / 2);
    reach_.y = std::max(reach_.y, (bounds.max.z - bounds.min.z) / 2);
    put(item, place, bounds, keyOf(bounds));
    ++count_;
  }

  void remove(Place& place) {
    if (!place.held()) return;
    take(place);
    --count_;
  }

  // The item's new bounds; it moves to another cell only when its centre left the old one.
  void update(Place& place, const GridBox& bounds) {
    Entry& e = (*place.entries_)[place.slot_];
    const uint64_t key = keyOf(bounds);
    if (key == place.cell_) {
      e.bounds = bounds;
      return;
    }
    T* item = e.item;
    take(place);
    put(item, place, bounds, key);
  }

  // Calls f(item, bounds) for every item whose bounds meet the box.
  template <class F>
  void forEachMeeting(const GridBox& box, F&& f) const {
    if (count_ == 0) return;
    const int x0 = cellOf(box.min.x - reach_.x), x1 = cellOf(box.max.x + reach_.x);
    const int z0 = cellOf(box.min.z - reach_.y), z1 = cellOf(box.max.z + reach_.y);
    // A box wider than the crowd is cheaper to answer by looking at every occupied cell.
    if ((int64_t(x1) - x0 + 1) * (int64_t(z1) - z0 + 1) > int64_t(cells_.size())) {
      for (const auto& [key, entries] : cells_) visit(entries, box, f);
      return;
    }
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x)
        if (auto it = cells_.find(key(x, z)); it != cells_.end()) visit(it->second, box, f);
  }

  size_t size() const { return count_; }
  float cellSize() const { return cell_; }

 private:
  struct Entry {
    GridBox bounds;
    T* item;
    Place* place;
  };

  int cellOf(float v) const {
    const float q = v / cell_;
    const int i = int(q);
    return i - (q < float(i));  // rounded down, as floor would, without the call
  }
  static uint64_t key(int x, int z) { return uint64_t(uint32_t(x)) << 32 | uint32_t(z); }
  uint64_t keyOf(const GridBox& b) const {
    return key(cellOf((b.min.x + b.max.x) / 2), cellOf((b.min.z + b.max.z) / 2));
  }

  void put(T* item, Place& place, const GridBox& bounds, uint64_t key) {
    auto& entries = cells_[key];
    place.entries_ = &entries;
    place.cell_ = key;
    place.slot_ = uint32_t(entries.size());
    entries.push_back({bounds, item, &place});
  }

  void take(Place& place) {
    auto& entries = *place.entries_;
    if (place.slot_ + 1 != entries.size()) {
      entries[place.slot_] = entries.back();
      entries[place.slot_].place->slot_ = place.slot_;
    }
    entries.pop_back();
    if (entries.empty()) cells_.erase(place.cell_);
    place.entries_ = nullptr;
  }

  template <class F>
  static void visit(const std::vector<Entry>& entries, const GridBox& box, F& f) {
    for (const Entry& e : entries)
      if (e.bounds.meets(box)) f(e.item, e.bounds);
  }

  float cell_;
  glm::vec2 reach_{0};  // the largest half extents along x and z
  size_t count_ = 0;
  std::unordered_map<uint64_t, std::vector<Entry>> cells_;
};

}  // namespace mh
