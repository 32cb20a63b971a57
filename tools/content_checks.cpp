/*
 * Turns loaded scene objects into a list of readable configuration faults. contentFaults walks the
 * objects once and runs the matching check for each of four component types, so an object carrying
 * several of them goes through several checks. The checks append to one shared vector through
 * Faults and carry on after a fault, so a single run can report many, in object order. An empty
 * result means that no check fired. Object pointers are dereferenced without a test and must not
 * be null.
 */
#include "tools/content_checks.h"

#include "engine/minimap/minimap_marker.h"
#include "game/combat/status.h"
#include "game/level-play/game_cntroller.h"
#include "game/level-play/level_manager.h"
#include "game/player/player_health_bar.h"

namespace mh::tools {
namespace {

// Holds a reference to the caller's vector, so it must not outlive that vector. Adding the path
// here gives the faults of every check the same form.
class Faults {
 public:
  explicit Faults(std::vector<std::string>& out) : out_(out) {}
  void add(const SceneObject& o, const std::string& what) { out_.push_back(o.path() + ": " + what); }

 private:
  std::vector<std::string>& out_;
};

bool hasObjectNamed(const std::vector<SceneObject*>& objects, const std::string& name) {
  for (const SceneObject* o : objects)
    if (o->name == name) return true;
  return false;
}

void checkController(const SceneObject& o, const game::GameCntroller& c, const std::vector<SceneObject*>& objects,
                     Faults& faults) {
  if (c.PlayerPositions.size() < size_t(game::GameCntroller::kSpawnPointsDrawn))
    faults.add(o, "GameCntroller.PlayerPositions holds " + std::to_string(c.PlayerPositions.size()) +
                      " spawn points; the lion is dropped on one of the first " +
                      std::to_string(game::GameCntroller::kSpawnPointsDrawn));
  if (c.myLevels.empty()) faults.add(o, "GameCntroller.myLevels is empty");
  // An empty list was reported above and skips this loop. Indices count from zero, so a hole in
  // the second place is reported as myLevels[1].
  for (size_t i = 0; i < c.myLevels.size(); ++i)
    if (!c.myLevels[i]) faults.add(o, "GameCntroller.myLevels[" + std::to_string(i) + "] names no object");
  // Each handle is paired with its field name so that one loop can test them and still say which
  // one is unset.
  const std::pair<const char*, const Handle<SceneObject>*> panels[] = {
      {"canvasSuccess", &c.canvasSuccess}, {"canvasFail", &c.canvasFail}, {"canvasPause", &c.canvasPause}};
  for (const auto& [field, panel] : panels)
    if (!*panel) faults.add(o, std::string("GameCntroller.") + field + " names no panel");
  if (c.SceneName.empty()) faults.add(o, "GameCntroller.SceneName is empty (Restart would load nothing)");
  if (c.myLevelSave.empty()) faults.add(o, "GameCntroller.myLevelSave is empty");
  // The whole list is searched because the object may sit anywhere in it, not just beside the
  // controller.
  if (!hasObjectNamed(objects, "Music Source")) faults.add(o, "the scene has no \"Music Source\" object");
}

void checkLevel(const SceneObject& o, const game::LevelManager& l, Faults& faults) {
  const std::pair<bool, const Handle<SceneObject>*> slots[] = {
      {l.isTarget1, &l.TargetIcon1}, {l.isTarget2, &l.TargetIcon2}, {l.isTarget3, &l.TargetIcon3}};
  for (size_t i = 0; i < 3; ++i) {
    // A target that is switched off may leave its icon empty without a fault.
    if (!slots[i].first) continue;
    const std::string field = "LevelManager.TargetIcon" + std::to_string(i + 1);
    const SceneObject* kind = slots[i].second->get();
    // The null test comes first because the next branch dereferences kind.
    if (!kind)
      faults.add(o, field + " names no target kind");
    else if (!kind->get<game::StatusC>() || !kind->get<MinimapMarker>())
      faults.add(o, field + " (" + kind->path() + ") needs a StatusC and a MinimapMarker");
  }
}

void checkGauges(const SceneObject& o, const game::PlayerHealthBar& bar, Faults& faults) {
  if (!o.get<game::StatusC>())
    faults.add(o, "PlayerHealthBar has no StatusC beside it: the gauges would show no lion's health");
  const std::pair<const char*, const std::vector<int>*> lists[] = {{"PlayerMaxHealth", &bar.PlayerMaxHealth},
                                                                   {"PlayerCurrentHealth", &bar.PlayerCurrentHealth},
                                                                   {"PlayerStamina", &bar.PlayerStamina},
                                                                   {"PlayerMaxStamina", &bar.PlayerMaxStamina}};
  // PlayerMaxHealth sets the expected length for the other lists. With lengths 3, 3, 2 and 3 only
  // PlayerStamina is reported, "(3), holds 2". If PlayerMaxHealth itself is the odd one, at 2
  // against 3, the other three are reported instead. Four empty lists give four faults.
  const size_t lions = bar.PlayerMaxHealth.size();
  for (const auto& [field, list] : lists)
    if (list->empty() || list->size() != lions)
      faults.add(o, std::string("PlayerHealthBar.") + field + " needs one entry per lion (" + std::to_string(lions) +
                        "), holds " + std::to_string(list->size()));
}

// The hunted animals, the lion and the wolf leave a body; without one the death is logged as a
// configuration slip ("This Object didn't assign the Death Body").
void checkCharacter(const SceneObject& o, const game::StatusC& status, Faults& faults) {
  // A StatusC on an object with another tag passes without a body.
  const bool character = o.tag == "Enemy" || o.tag == "Ally" || o.tag == "Player";
  if (character && status.deathBody.empty()) faults.add(o, "StatusC.deathBody is not set");
}

}  // namespace

std::vector<std::string> contentFaults(const std::vector<SceneObject*>& objects) {
  std::vector<std::string> out;
  Faults faults(out);
  for (const SceneObject* o : objects) {
    if (const auto* c = o->get<game::GameCntroller>()) checkController(*o, *c, objects, faults);
    if (const auto* l = o->get<game::LevelManager>()) checkLevel(*o, *l, faults);
    if (const auto* bar = o->get<game::PlayerHealthBar>()) checkGauges(*o, *bar, faults);
    if (const auto* status = o->get<game::StatusC>()) checkCharacter(*o, *status, faults);
  }
  return out;
}

}  // namespace mh::tools
