// The movers' grid must find exactly the items whose bounds meet a box, however they got where
// they are: placed on cell edges, walking within and across cells, jumping far, removed and put back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/mover_grid.h"

namespace mh {
namespace {

constexpr float kCell = 4.0f;

struct Item {
  int id = 0;
  GridBox bounds;
  MoverGrid<Item>::Place place;
};

struct Crowd {
  MoverGrid<Item> grid{kCell};
  std::vector<Item> items;
  Random random{5};

  explicit Crowd(int count) : items(size_t(count)) {
    for (int i = 0; i < count; ++i) {
      items[size_t(i)].id = i;
      put(items[size_t(i)], spot());
      grid.insert(&items[size_t(i)], items[size_t(i)].place, items[size_t(i)].bounds);
    }
  }

  // Often exactly on a cell edge or corner, so its centre sits on the line between cells.
  Vec3 spot() {
    auto coordinate = [&] {
      return random.range(0, 3) == 0 ? kCell * float(random.range(-4, 5)) : random.range(-16.0f, 16.0f);
    };
    const float x = coordinate();
    return {x, random.range(-1.0f, 3.0f), coordinate()};
  }

  // Mover-sized mostly, now and then a wide one, centred on `at`.
  void put(Item& item, Vec3 at) {
    const bool wide = item.id % 7 == 0;
    const Vec3 half = wide ? Vec3(2.5f, 1, 1.5f) : Vec3(0.52f, 1.02f, 0.52f);
    item.bounds = {at - half, at + half};
  }

  void move(Item& item, Vec3 by) {
    put(item, (item.bounds.min + item.bounds.max) / 2.0f + by);
    if (item.place.held()) grid.update(item.place, item.bounds);
  }

  std::vector<int> found(const GridBox& box) const {
    std::vector<int> ids;
    grid.forEachMeeting(box, [&](Item* item, const GridBox& bounds) {
      EXPECT_EQ(bounds.min, item->bounds.min);
      ids.push_back(item->id);
    });
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  std::vector<int> oracle(const GridBox& box) const {
    std::vector<int> ids;
    for (const Item& item : items)
      if (item.place.held() && item.bounds.meets(box)) ids.push_back(item.id);
    return ids;
  }

  GridBox query() {
    const Vec3 at = spot();
    // Small boxes like a mover's look around it, boxes on edges, and now and then one wider than
    // the whole crowd, which is answered by looking at every occupied cell.
    const int kind = random.range(0, 4);
    const Vec3 half = kind == 0   ? Vec3(0)
                      : kind == 1 ? Vec3(random.range(0.1f, 1.5f), 1.5f, random.range(0.1f, 1.5f))
                      : kind == 2 ? Vec3(random.range(1.0f, 6.0f))
                                  : Vec3(random.range(20.0f, 60.0f));
    return {at - half, at + half};
  }
};

TEST(MoverGrid, FindsWhatABruteForceSearchFinds) {
  Crowd crowd(120);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    for (Item& item : crowd.items) {
      switch (crowd.random.range(0, 10)) {
        case 0:  // a jump to somewhere new, often onto an edge
          crowd.move(item, crowd.spot() - (item.bounds.min + item.bounds.max) / 2.0f);
          break;
        case 1:  // leaves the grid, or comes back to it
          if (item.place.held()) {
            crowd.grid.remove(item.place);
          } else {
            crowd.grid.insert(&item, item.place, item.bounds);
          }
          break;
        default:  // a stride, crossing a cell edge now and then
          crowd.move(item, {crowd.random.range(-0.4f, 0.4f), 0, crowd.random.range(-0.4f, 0.4f)});
      }
    }
    const auto held =
        size_t(std::count_if(crowd.items.begin(), crowd.items.end(), [](const Item& i) { return i.place.held(); }));
    EXPECT_EQ(crowd.grid.size(), held);
    for (int q = 0; q < 20; ++q) {
      const GridBox box = crowd.query();
      EXPECT_EQ(crowd.found(box), crowd.oracle(box));
    }
  }
}

TEST(MoverGrid, BoundsTouchingAQueryAcrossACellEdgeCount) {
  // Each item's centre lies in the cell beside the one the query box is in; only the bounds reach over.
  Crowd crowd(0);
  crowd.items.resize(4);
  const Vec3 centres[] = {{kCell - 0.52f, 0, 1}, {kCell + 0.52f, 0, 1}, {1, 0, -0.52f}, {-0.53f, 0, -0.53f}};
  for (int i = 0; i < 4; ++i) {
    Item& item = crowd.items[size_t(i)];
    item.id = i + 1;  // never a wide one
    crowd.put(item, centres[i]);
    crowd.grid.insert(&item, item.place, item.bounds);
  }
  EXPECT_EQ(crowd.found({{kCell, -1, 0.5f}, {kCell, 1, 1.5f}}), (std::vector<int>{1, 2}));  // a plane on the edge
  EXPECT_EQ(crowd.found({{0.5f, -1, 0}, {1.5f, 1, 0.1f}}), std::vector<int>{3});
  EXPECT_EQ(crowd.found({{1, 0, 0}, {1, 0, 0}}), std::vector<int>{3});  // a point on its face; item 4 is 0.01 short
}

}  // namespace
}  // namespace mh
