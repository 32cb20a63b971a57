#pragma once
// Unlock: one level button of a map's level selection. A button opens for good once it has seen
// the map's level-index key equal to its number, and remembers that under its own object name
// ("Level n"); an open button shows its number and, when clicked, hands the level and the map
// scene to the loading scene. Once the key is past the map's last button (Next after the last
// level) the map is complete and every button opens. Field and operation names are bound by
// scene files and stored keys: keep their spelling.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"

namespace mh::game {

class Unlock : public Component {
 public:
  Handle<SceneObject> lockIcon;
  int levelNo = 0;
  Handle<Text> myname;
  int i = 0;
  int CurrentLevel = 0;
  std::string _strTotalLevels;
  std::string nameScene1;

  void BtnClick();

  void onFirstFrame() override;

  // The level buttons beside this one (its parent's children that carry an Unlock), itself included.
  int mapLevels() const;

  template <class D>
  static void describe(D& d) {
    d.field("lockIcon", &Unlock::lockIcon).field("levelNo", &Unlock::levelNo).field("myname", &Unlock::myname);
    d.field("i", &Unlock::i).field("CurrentLevel", &Unlock::CurrentLevel);
    d.field("_strTotalLevels", &Unlock::_strTotalLevels).field("nameScene1", &Unlock::nameScene1);
    d.op("BtnClick", &Unlock::BtnClick);
  }

 private:
  void open();
  void lock();
};

}  // namespace mh::game
