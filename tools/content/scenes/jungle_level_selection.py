"""JungleLevelSelection: the jungle map's ten levels. Its buttons share the "Level n" unlock keys
with every other map's buttons of the same names."""
from kit.level_select import write_level_selection
from scenes.jungle import LEVELS


def build(out):
    write_level_selection(out, "JungleLevelSelection", "Jungle: choose a level", map_scene="Jungle",
                          key="JungleLevel", sky=(0.1, 0.2, 0.12, 1), ground=(0.06, 0.11, 0.07, 1),
                          colour=(0.55, 0.78, 0.32, 1), levels=LEVELS)
