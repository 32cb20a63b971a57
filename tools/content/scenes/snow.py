"""The snow map: a snowy basin ringed by mountains, with a frozen lake, pines and falling snow; four
kinds of grazer on their trails and two that fight back (a wolf pack and lone polar bears); and its
levels. Unlike the jungle, the lion is not written into the scene: a spawn marker makes it from its
template when the map starts, and the HUD's link hands it the howl button."""
import math

from kit.ads import ad_objects
from kit.animals import Kind, write_kinds
from kit.events import ICE, add_openings, event_ui, shrine, with_event_controls
from kit.heightfield import HeightField, fractal, smoothstep
from kit.hunt_map import game_controller, hud, levels, main_camera, music_source, panels, spawn_point, ui_sound
from kit.lion import hat_objects, lion
from kit.objects import comp, obj, ring

LION = "templates/lion.json"
BEAR_SWIPE = "templates/attacks/bear_swipe.json"
POPUP = "templates/effects/damage_popup.json"

# Grazers keep to their trails and, with the lion near, run from point to point, slower than it
# runs; hares and foxes are small and quick, yaks slow and tough. Wolves hunt in a pack, and a
# polar bear hits hard and takes a lot of biting.
KINDS = [
    Kind("Reindeer", 45, False, 22, (1.5, 3.2), way="ReindeerTrail"),
    Kind("ArcticHare", 25, False, 15, (1.8, 3.6), way="HareWarren"),
    Kind("ArcticFox", 35, False, 20, (1.6, 3.4), way="FoxDens"),
    Kind("Yak", 90, False, 35, (1.0, 2.4), way="YakPasture"),
    Kind("SnowWolf", 60, True, 40, atk=7, detect=16, chase=5.5, voices=("snarl", "hurt")),
    Kind("PolarBear", 170, True, 70, atk=12, bite=BEAR_SWIPE, detect=13, chase=4.2, attack_delay=0.9,
         voices=("growl", "hurt")),
]

# (targets as (kind, count), minutes, seconds); index 0 is what a fresh store opens, level n sits at n.
LEVELS = [
    ([("Reindeer", 2)], 2, 60),
    ([("Reindeer", 3)], 2, 60),
    ([("ArcticHare", 3)], 2, 60),
    ([("ArcticFox", 3)], 2, 60),
    ([("Reindeer", 3), ("ArcticHare", 3)], 3, 30),
    ([("Yak", 3), ("SnowWolf", 2)], 3, 60),
    ([("ArcticFox", 4), ("SnowWolf", 3)], 3, 60),
    ([("Reindeer", 4), ("Yak", 3), ("PolarBear", 1)], 4, 30),
    ([("ArcticHare", 4), ("SnowWolf", 4), ("PolarBear", 2)], 4, 30),
    ([("Reindeer", 5), ("ArcticFox", 4), ("PolarBear", 2)], 4, 60),
    ([("Yak", 4), ("SnowWolf", 4), ("PolarBear", 3)], 4, 60),
]

# Step variables of the snow map's events, apart from the jungle's (100-110 and 1): level n's
# opening is seen once boolean 150 + n is set; integer 2 counts the cairn's blessings.
OPENING_SEEN_BASE = 150
CAIRN_BLESSING = 2

# The land: 121 x 121 samples 2 apart, centred on the origin.
CORNER, SAMPLES, CELL = (-120, -120), 121, 2
LAKE, LAKE_RADIUS, LAKE_LEVEL = (30, -30), 13, -0.7


def height(x, z):
    """A basin: a flat hollow where the lion starts, low drifts over the hunting ground, a frozen
    lake sunk into it, and ridged mountains rising all round from about 65 units out."""
    r = math.hypot(x, z)
    drifts = (fractal(x / 26, z / 26, 11) - 0.5) * 2.4 * smoothstep(10, 26, r)
    ridges = 1 - abs(fractal(x / 34, z / 34, 23) * 2 - 1)
    mountains = smoothstep(62, 112, r) * (8 + 30 * ridges)
    h = drifts + mountains
    lake = math.hypot(x - LAKE[0], z - LAKE[1])
    return h + (LAKE_LEVEL - h) * (1 - smoothstep(LAKE_RADIUS - 1, LAKE_RADIUS + 5, lake))


LAND = HeightField(CORNER, SAMPLES, SAMPLES, CELL, height)


def on_ground(x, z, lift=0.3):
    """A point `lift` above the snow at (x, z), for things that settle onto it."""
    return (x, round(LAND.at(x, z) + lift, 2), z)


def around(centre, count, radius, phase=0.0):
    return [(centre[0] + x, centre[1] + z) for x, z in ring(count, radius, phase)]


# Where each kind lives at the start: (kind, places), and the trails of the grazers.
HERDS = [
    ("Reindeer", around((-28, -16), 5, 6)),
    ("ArcticHare", around((0, 0), 6, 19, 0.4)),
    ("ArcticFox", around((24, 22), 5, 6, 0.9)),
    ("Yak", around((-10, 38), 5, 5, 0.2)),
    ("SnowWolf", around((-44, 34), 5, 3)),
    ("PolarBear", [(48, 6), (-48, -42), (8, -54)]),
]
TRAILS = [
    ("ReindeerTrail", around((-26, -16), 6, 14)),
    ("HareWarren", around((0, 0), 8, 22, 0.2)),
    ("FoxDens", around((22, 22), 5, 12, 0.5)),
    ("YakPasture", around((-10, 36), 5, 11, 0.7)),
]


def bear_swipe():
    return obj("BearSwipe", comp("SphereCollider", isTrigger=True, radius=1.5),
               comp("BulletStatusC", damage=12, damageMax=20, variance=10, shooterTag="Enemy", Popup=POPUP,
                    hitEffect="templates/effects/hit.json"),
               comp("DestroyObjectC", duration=0.15))


def environment():
    # A low winter sun through a pale sky, blue shadows and thick cold haze; the snow falls
    # over the view.
    return obj("Environment",
               comp("SceneEnvironment", ambientColor=[0.5, 0.56, 0.68, 1], fogColor=[0.8, 0.85, 0.92, 1],
                    fogDensity=0.011, skyTopColor=[0.42, 0.55, 0.74, 1], skyHorizonColor=[0.86, 0.9, 0.95, 1],
                    groundColor=[0.8, 0.84, 0.9, 1]),
               comp("Light", color=[0.92, 0.95, 1.0, 1], intensity=0.95),
               comp("SceneMaterial", material="SnowLand", mainTexture="SnowTerrain"),
               comp("Snowfall", flakes=160),
               rot=(28, 150, 0))


def land():
    # Boulders on the mountain sides, where the snow is blown off the rock.
    boulders = []
    for i, (x, z) in enumerate(ring(14, 84, 0.3)):
        size = 3 + (i * 7) % 5
        boulders.append(obj("Boulder%d" % (i + 1), comp("MeshRenderer", shape="Sphere", material="Boulder"),
                            pos=on_ground(x, z, 0), rot=(0, (53 * i) % 360, 12), scale=(size * 1.4, size, size),
                            children=[obj("Snow", comp("MeshRenderer", shape="Sphere", material="SnowCap"),
                                          pos=(0, 0.3, 0), scale=(0.85, 0.5, 0.85))]))
    lake_y = round(LAKE_LEVEL + 0.04, 2)
    return [
        obj("Terrain", comp("Terrain", columns=SAMPLES, rows=SAMPLES, cellSize=CELL, heights=LAND.samples,
                            material="SnowLand"),
            pos=(CORNER[0], 0, CORNER[1]),
            children=[obj("Vegetation", comp("Vegetation", seed=5, area=[220, 220], trees=150, bushes=70, rocks=40,
                                             minSpacing=4.5, clearRadius=12, style="Snow", terrain="Terrain"),
                          pos=(-CORNER[0], 0, -CORNER[1]))]),
        obj("FrozenLake", comp("SceneMaterial", material="LakeIce", mainTexture="Ice"),
            comp("MeshRenderer", shape="Cylinder", material="LakeIce", castShadows=False),
            pos=(LAKE[0], lake_y, LAKE[1]), scale=(2 * LAKE_RADIUS + 4, 0.05, 2 * LAKE_RADIUS + 4)),
        obj("Boulders", comp("SceneMaterial", material="Boulder", mainTexture="Rock"), children=boulders),
    ]


def build(out):
    write_kinds(out, KINDS)
    out.write(BEAR_SWIPE, bear_swipe())
    out.write(LION, with_event_controls(lion(hat_objects(), template=True), template=True))

    spawn_points = [spawn_point(*on_ground(x, z, 0.2)) for x, z in ring(7, 6)]
    herds = []
    first_animals = {}  # kind: (path, position) of its first animal, where a level's opening looks
    for name, places in HERDS:
        kind = next(k for k in KINDS if k.name == name)
        herds += [obj("%s%d" % (name, j + 1), template=kind.file, pos=on_ground(x, z)) for j, (x, z) in
                  enumerate(places)]
        first_animals[name] = ("Animals/%s1" % name, on_ground(*places[0]))
    trails = [obj(name, children=[obj("Point%d" % (i + 1), pos=on_ground(x, z, 0)) for i, (x, z) in
                                  enumerate(points)]) for name, points in TRAILS]
    respawn_points = [obj("Spawn%d" % (i + 1), tag="SpawnPoint", pos=on_ground(x, z))
                      for i, (x, z) in enumerate(ring(12, 32, 0.25))]

    out.write("scenes/Snow.json", {"objects": [
        # First in the scene: the lion is made on the first frame, before the level controller
        # places it and the HUD links it.
        obj("PlayerSpawn", comp("SpawnPlayerC", player=LION), pos=on_ground(0, 0, 0.2)),
        music_source("snowMusic"),
        ui_sound(),
        obj("Ambience", comp("AudioSource", clip="wind", loop=True, playOnEnable=True, outputGroup="SFX",
                             volume=0.45)),
        environment(),
        *land(),
        main_camera(lion=None),
        # One inactive copy of each kind: the levels name their targets by these.
        obj("TargetKinds", active=False, children=[obj(k.name, template=k.file) for k in KINDS]),
        obj("Animals", children=herds),
        *trails,
        obj("SpawnPoints", children=respawn_points),
        add_openings(levels(LEVELS), LEVELS, first_animals, seen_base=OPENING_SEEN_BASE, speaker="Old Trapper"),
        # Near the lion's start: 5.5 m north of the first spawn point, as the jungle's totem.
        shrine("Cairn", on_ground(6, 5.5, 0), CAIRN_BLESSING, "Ice Cairn",
               "Brr... a lion, this far into the snow? Rest a while by an old pile of frozen stones.",
               "Take the north wind's blessing: it keeps the cold from your paws. Look up!",
               "The north wind already runs with you, hunter.", look=ICE),
        game_controller(len(LEVELS), spawn_points, scene_name="Snow", level_save="SnowLevel",
                        level_selection="SnowLevelSelection", lion=None),
        hud(lion=None, bright=True),
        panels(),
        event_ui(template=True),
        # The banner along the top edge and the interstitial after a won level.
        *ad_objects(),
    ]})
