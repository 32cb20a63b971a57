"""SnowLevelSelection: the snow map's ten levels. Its buttons share the "Level n" unlock keys
with every other map's buttons of the same names."""
from kit.level_select import write_level_selection
from scenes.snow import LEVELS


def build(out):
    write_level_selection(out, "SnowLevelSelection", "Snow: choose a level", map_scene="Snow", key="SnowLevel",
                          sky=(0.3, 0.38, 0.5, 1), ground=(0.16, 0.2, 0.28, 1), colour=(0.78, 0.88, 0.97, 1), levels=LEVELS)
