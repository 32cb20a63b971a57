"""A map's level selection: ten numbered level buttons in a grid, each locked until the map's
level-index key has reached it and each showing the portraits of the kinds its level hunts, a badge
for a completed map, and the way back to the map choice."""
from kit.ads import ad_objects, watch_video_button
from kit.menu import GOLD, INK, backdrop, canvas, menu_sounds, title
from kit.objects import call, comp, obj
from kit.ui import CLICK, button, image, label, rect

LEVELS = 10
CELL, GAP, COLUMNS = 110, 20, 5
PORTRAIT = 34  # pixels of each target's portrait along the foot of a level's button


def target_row(kinds):
    """The kinds a level hunts, as their portraits ("<Kind>Icon") side by side, centred on a dark
    strip that keeps pale animals (a polar bear, an arctic fox) clear of a pale button."""
    width = len(kinds) * PORTRAIT + 6
    return obj("Targets", rect((0.5, 1), (0.5, 1), (0, -3), (width, PORTRAIT + 2)),
               image((0.04, 0.06, 0.08, 0.45), hitTest=False),
               children=[obj(kind, rect((0, 0), (0, 0), (3 + i * PORTRAIT, 1), (PORTRAIT, PORTRAIT)),
                             comp("Image", sprite=kind + "Icon", hitTest=False))
                         for i, kind in enumerate(kinds)])


def level_button(n, key, map_scene, colour, kinds):
    # The number and the padlock sit above the row of targets, which shows through the lock's shade.
    path = "Selection/Levels/Level %d" % n
    lock = obj("Lock", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (CELL, CELL)), image((0, 0, 0, 0.45), hitTest=False),
               children=[obj("Shackle", rect((0.5, 0.5), (0.5, 1), (0, -18), (30, 26)), image((0.75, 0.75, 0.72, 1),
                                                                                        hitTest=False),
                             children=[obj("Hole", rect((0.5, 1), (0.5, 1), (0, 0), (16, 16)),
                                           image((0.3, 0.3, 0.28, 1), hitTest=False))]),
                         obj("Body", rect((0.5, 0.5), (0.5, 0), (0, -20), (46, 36)), image((0.75, 0.75, 0.72, 1),
                                                                                      hitTest=False))])
    return obj("Level %d" % n, rect((0, 0), (0, 0), (0, 0), (CELL, CELL)), image(colour),
               comp("Button", interactable=False, onClick=[CLICK]),
               comp("Unlock", lockIcon=path + "/Lock", levelNo=n, myname=path + "/Number", _strTotalLevels=key,
                    nameScene1=map_scene),
               children=[label("Number", str(n), rect((0.5, 0.5), (0.5, 0.5), (0, -16), (CELL, 70)), 44, INK,
                               active=False), target_row(kinds), lock])


def write_level_selection(out, scene, heading, map_scene, key, sky, ground, colour, levels):
    """`levels` is the map's level table (kit/hunt_map.py levels()); button n plays its row n."""
    width = COLUMNS * CELL + (COLUMNS - 1) * GAP
    height = 2 * CELL + GAP
    back = [call("Selection/Levels", "LevelSelection.Play", "GameModes")]
    out.write("scenes/%s.json" % scene, {"objects": menu_sounds() + [
        obj("Settings", comp("FullScreenOption")),
        canvas("Selection", back=back, children=[
            backdrop(sky, ground),
            title(heading, size=44),
            label("Hint", "Win a level to open the next one", rect((0.5, 0), (0.5, 0), (0, 176), (700, 36)), 24),
            obj("Levels", rect((0.5, 0.5), (0.5, 0.5), (0, 30), (width, height)),
                comp("GridLayout", cellSize=[CELL, CELL], spacing=[GAP, GAP], columns=COLUMNS),
                comp("LevelSelection", active=True, completedBadge="Selection/Completed"),
                children=[level_button(n, key, map_scene, colour, [kind for kind, _ in levels[n][0]])
                          for n in range(1, LEVELS + 1)]),
            label("Completed", "Map complete: every level is open", rect((0.5, 1), (0.5, 1), (0, -110), (700, 44)),
                  30, GOLD, active=False),
            button("Back", "Back", rect((0, 0), (0, 0), (20, 20), (150, 60)), back),
            watch_video_button(rect((1, 0), (1, 0), (-20, 20), (300, 60))),
        ]),
        *ad_objects(),
    ]})
