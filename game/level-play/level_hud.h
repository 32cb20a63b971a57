#pragma once
// LevelHud: the words around a level that its controller and target counter leave out. During
// play it shows the level ("First hunt" for level 0, else "Level n"), the points balance as it
// stands in the store, and the name of each target kind under its icon; on the failure panel it
// says what was still to be hunted.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"

namespace mh::game {

class LevelManager;

class LevelHud : public Component {
 public:
  Handle<Text> levelText;
  Handle<Text> balanceText;
  std::vector<Handle<Text>> kindNames;  // one per target slot, in slot order
  Handle<Text> missingText;

  void onFrame() override;

  // 1234567 as "1,234,567".
  static std::string grouped(int value);

  template <class D>
  static void describe(D& d) {
    d.field("levelText", &LevelHud::levelText).field("balanceText", &LevelHud::balanceText);
    d.field("kindNames", &LevelHud::kindNames).field("missingText", &LevelHud::missingText);
  }

 private:
  static LevelManager* activeLevel();
};

}  // namespace mh::game
