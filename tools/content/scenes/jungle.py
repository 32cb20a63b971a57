"""The jungle map: its land, its five kinds of animal in herds, and its levels."""
from kit.ads import ad_objects
from kit.animals import Kind, write_kinds
from kit.events import add_openings, event_ui, shrine, with_event_controls
from kit.hunt_map import game_controller, hud, levels, main_camera, music_source, panels, spawn_point, ui_sound
from kit.lion import hat_objects, lion
from kit.objects import comp, obj, ring

# Grazers wander a little faster while the lion is near, but slower than it walks, so a patient
# hunter catches them; buffalo and hyenas turn and fight.
KINDS = [Kind("Deer", 40, False, 20, (1.5, 3.0)), Kind("Zebra", 50, False, 25, (1.5, 3.2)),
         Kind("Boar", 60, False, 30, (1.2, 2.8)),
         Kind("Buffalo", 110, True, 45), Kind("Hyena", 70, True, 40)]

# (targets as (kind, count), minutes, seconds); index 0 is what a fresh store opens, level n sits at n.
# Index 0 is the first hunt, gentler than level 1 (which the level selection starts at), so a new
# player does not meet the same level twice in a row.
LEVELS = [
    ([("Deer", 2)], 2, 60),
    ([("Deer", 3)], 2, 60),
    ([("Zebra", 3)], 2, 60),
    ([("Boar", 3)], 3, 30),
    ([("Deer", 3), ("Zebra", 2)], 3, 30),
    ([("Boar", 3), ("Hyena", 2)], 3, 60),
    ([("Zebra", 4), ("Buffalo", 2)], 3, 60),
    ([("Deer", 4), ("Boar", 3), ("Hyena", 2)], 4, 30),
    ([("Zebra", 4), ("Buffalo", 3), ("Hyena", 3)], 4, 30),
    ([("Deer", 4), ("Boar", 4), ("Buffalo", 3)], 4, 60),
    ([("Zebra", 4), ("Hyena", 4), ("Buffalo", 4)], 4, 60),
]


# Step variables of the jungle's events: level n's opening is seen once boolean 100 + n is set;
# integer 1 counts the totem's blessings.
OPENING_SEEN_BASE = 100
TOTEM_BLESSING = 1


def build(out):
    write_kinds(out, KINDS)

    spawn_points = [spawn_point(x, 0.2, z) for x, z in ring(7, 6)]
    herds = []
    first_animals = {}  # kind: (path, position) of its first animal, where a level's opening looks
    for ki, k in enumerate(KINDS):
        for j, (x, z) in enumerate(ring(5, 22 + 7 * ki, phase=0.6 * ki)):
            herds.append(obj("%s%d" % (k.name, j + 1), template=k.file, pos=(x, 0.1, z)))
            if j == 0:
                first_animals[k.name] = ("Animals/%s1" % k.name, (x, 0.1, z))
    respawn_points = [obj("Spawn%d" % (i + 1), tag="SpawnPoint", pos=(x, 0.1, z))
                      for i, (x, z) in enumerate(ring(12, 34))]

    out.write("scenes/Jungle.json", {"objects": [
        music_source(),
        ui_sound(),
        obj("Environment", comp("SceneEnvironment", fogDensity=0.008), comp("Light"),
            comp("SceneMaterial", material="JungleGround", mainTexture="JungleGround"), rot=(48, -35, 0)),
        obj("Terrain", comp("Terrain", seed=7, columns=121, rows=121, cellSize=2, heightScale=12, flatCentre=72,
                            material="JungleGround"),
            pos=(-120, 0, -120),
            children=[obj("Vegetation", comp("Vegetation", seed=3, area=[210, 210], trees=150, bushes=90, rocks=40,
                                             minSpacing=4.5, clearRadius=12, terrain="Terrain"),
                          pos=(120, 0, 120))]),
        with_event_controls(lion(hat_objects())),
        main_camera(),
        # One inactive copy of each kind: the levels name their targets by these.
        obj("TargetKinds", active=False, children=[obj(k.name, template=k.file) for k in KINDS]),
        obj("Animals", children=herds),
        obj("SpawnPoints", children=respawn_points),
        add_openings(levels(LEVELS), LEVELS, first_animals, seen_base=OPENING_SEEN_BASE),
        shrine("Totem", (6, 0, 5.5), TOTEM_BLESSING, "Old Totem",
               "Hunter, you found me. Few lions stop to listen to an old stone.",
               "Take my blessing: the spirits walk with you now. Look up!",
               "The spirits already walk with you, hunter."),
        game_controller(len(LEVELS), spawn_points, scene_name="Jungle", level_save="JungleLevel",
                        level_selection="JungleLevelSelection"),
        hud(),
        panels(),
        event_ui(),
        # The banner along the top edge and the interstitial after a won level.
        *ad_objects(),
    ]})
