"""The lion the player hunts with, and the hats the shop dresses it in (all but the worn one hidden).

The lion is either written into a map scene (`lion(hats)`, named "Lion" at the root) or made a
template that a spawn marker copies (`lion(hats, template=True)`): a template's paths start below its
root and it cannot name the HUD, which the map's HUD link hands it instead."""
from kit.objects import comp, obj

# The hats, in the one order the shop's hat list and the level's hat display share: both read the
# index stored under "HatsPlayer" against it. Hat 0 is a bare head, free for everyone. A hat's name
# is its ownership key in saved stores, so names are never reused or changed. Each piece is
# (shape, offset, size, colour[, rotation]) in the hat mount's space.
_RED, _BLACK, _GOLD = [0.8, 0.1, 0.1, 1], [0.08, 0.08, 0.08, 1], [0.95, 0.75, 0.15, 1]
_GREEN, _BLUE, _WHITE, _BROWN = [0.15, 0.5, 0.2, 1], [0.15, 0.3, 0.75, 1], [0.95, 0.95, 0.95, 1], [0.5, 0.33, 0.17, 1]
_STEEL, _DARK_STEEL, _HORN = [0.62, 0.64, 0.68, 1], [0.45, 0.46, 0.5, 1], [0.93, 0.88, 0.74, 1]
HAT_PARTS = [
    ("NoHat", []),
    ("Cap", [("Sphere", (0, 0.02, 0), (0.3, 0.18, 0.3), _RED), ("Box", (0, 0, 0.16), (0.22, 0.02, 0.16), _RED)]),
    ("TopHat", [("Cylinder", (0, 0, 0), (0.4, 0.02, 0.4), _BLACK),
                ("Cylinder", (0, 0.15, 0), (0.25, 0.3, 0.25), _BLACK)]),
    ("Crown", [("Cylinder", (0, 0.07, 0), (0.28, 0.14, 0.28), _GOLD),
               ("Cone", (0, 0.18, 0.1), (0.07, 0.1, 0.07), _GOLD)]),
    ("Party", [("Cone", (0, 0.17, 0), (0.22, 0.36, 0.22), _BLUE),
               ("Sphere", (0, 0.37, 0), (0.07, 0.07, 0.07), _WHITE)]),
    ("Cowboy", [("Cylinder", (0, 0, 0), (0.5, 0.02, 0.5), _BROWN),
                ("Sphere", (0, 0.06, 0), (0.26, 0.2, 0.3), _BROWN)]),
    ("Beanie", [("Sphere", (0, 0.03, 0), (0.32, 0.24, 0.32), _GREEN),
                ("Sphere", (0, 0.16, 0), (0.09, 0.09, 0.09), _WHITE)]),
    ("Viking", [("Sphere", (0, 0.04, 0), (0.34, 0.28, 0.34), _STEEL),
                ("Cylinder", (0, 0, 0), (0.36, 0.05, 0.36), _DARK_STEEL),
                ("Cone", (0.2, 0.14, 0), (0.07, 0.24, 0.07), _HORN, (0, 0, -50)),
                ("Cone", (-0.2, 0.14, 0), (0.07, 0.24, 0.07), _HORN, (0, 0, 50))]),
]
HATS = [name for name, _ in HAT_PARTS]

# The fur skins, shirts and pants: (texture, title, price), in the shop's order, and the keys the
# shop saves the chosen index under. Item 0 of each is free; shirt 0 and pants 0 are bare fur.
SKINS = [("LionFur0", "Tawny", 0), ("LionFur1", "Tiger", 800), ("LionFur2", "Snow", 1200),
         ("LionFur3", "Shadow", 1000), ("LionFur4", "Leopard", 1500), ("LionFur5", "Golden", 600)]
SHIRTS = [("LionShirt0", "None", 0), ("LionShirt1", "Sailor", 400), ("LionShirt2", "Checks", 500),
          ("LionShirt3", "Dots", 600), ("LionShirt4", "Bee", 750)]
PANTS = [("LionPants0", "None", 0), ("LionPants1", "Jeans", 350), ("LionPants2", "Camo", 500),
         ("LionPants3", "Tartan", 650), ("LionPants4", "Khaki", 700)]
SKINS_KEY, SHIRTS_KEY, PANTS_KEY = "SkinsPlayer", "ShirtsPlayer", "PantsPlayer"


def worn_outfit():
    """Puts the saved fur, shirt and pants on the shared materials when a level starts, so a game
    started straight into it wears the outfit the shop would have put on."""
    def category(items, material, key):
        return {"textures": [t for t, _, _ in items], "material": material, "key": key}
    return comp("WornOutfit", skin=category(SKINS, "LionFur", SKINS_KEY),
                shirt=category(SHIRTS, "LionShirt", SHIRTS_KEY), pants=category(PANTS, "LionPants", PANTS_KEY))


def lion(hats, template=False):
    at = "" if template else "Lion/"
    hud = (lambda path: None) if template else (lambda path: path)
    return obj("Lion",
               comp("StatusC", characterName="Lion", maxHealth=200, health=200, totalMaxHealth=200, atk=10,
                    deathBody="templates/bodies/lion.json"),
               comp("Rigidbody", mass=1, freezeRotation=True),
               comp("CapsuleCollider", center=[0, 0.9, 0], radius=0.5, height=1.8),
               comp("MyPlayerControll", RunSpeed=8, WalkSpeed=4, mainModel=at + "Model", Attack2="Attack2",
                    JumpHeight=4, melee="templates/attacks/lion_bite.json", AttackPoint=at + "AttackPoint", str=10,
                    MagicWolf="templates/wolf.json", WolfGenPos=at + "WolfSpot",
                    WolfGenParticales="templates/effects/howl.json",
                    _txtTotalMagic=hud("HUD/Controls/MagicButton/Time"), MagicButton=hud("HUD/Controls/MagicButton")),
               comp("AttackTriggerC"),
               # Beside the status it loads the chosen lion's statistics into and whose health it shows.
               comp("PlayerHealthBar", HealthBar=hud("HUD/Gauges/Health/Fill"), StaminaBar=hud("HUD/Gauges/Stamina/Fill"),
                    _healthNumber=hud("HUD/Gauges/Health/Number"), _StaminaNumber=hud("HUD/Gauges/Stamina/Number"),
                    PlayerMaxHealth=[200, 240, 280], PlayerCurrentHealth=[200, 240, 280],
                    PlayerStamina=[100, 120, 140], PlayerMaxStamina=[100, 120, 140]),
               comp("MinimapMarker", icon="LionIcon", size=1.3),
               tag="Player",
               children=[
                   obj("Model", comp("ModelRenderer", model="Lion"), comp("ClipAnimation", model="Lion", clip="idle"),
                       comp("MyAnimations", idle="idle", Walk="Walk", Run="Run", WalkBack="WalkBack",
                            JumpAnim="JumpAnim", Attack1="Attack1", Howling="Howling"),
                       comp("ActiveHelemtC", HatsArry=[at + "Model/" + h for h in HATS]), worn_outfit(),
                       children=hats),
                   obj("AttackPoint", pos=(0, 0.7, 1.3)),
                   obj("WolfSpot", pos=(2.5, 0, -1.5)),
                   obj("Master"),
               ])


# The hat mount sits on the mane's crest; the hats are made a size up from their pieces so they
# read from the follow camera too (the render demo's hats, game/art/creature_models.cpp, match).
HAT_LIFT, HAT_SCALE = 0.0, 1.2


def hat_objects():
    """The hats as children of a lion's "Model", all hidden: the shop or the hat display shows one."""
    hats = []
    for name, parts in HAT_PARTS:
        pieces = [obj("Part%d" % i, comp("MeshRenderer", shape=piece[0], color=piece[3]),
                      pos=[round(piece[1][0] * HAT_SCALE, 3), round(piece[1][1] * HAT_SCALE + HAT_LIFT, 3),
                           round(piece[1][2] * HAT_SCALE, 3)],
                      scale=[round(v * HAT_SCALE, 3) for v in piece[2]], rot=piece[4] if len(piece) > 4 else None)
                  for i, piece in enumerate(parts)]
        hats.append(obj(name, comp("BoneAttachment", bone="HatMount"), active=False, children=pieces or None))
    return hats


def display_lion(path, hats, **placement):
    """A lion only shown, not played, at scene path `path`: its model with the hats and an idle show
    that howls now and then. The model draws with the shared fur, shirt and pants materials like
    every lion of the run."""
    howl = comp("AudioSource", clip="howl", outputGroup="SFX", playOnEnable=True)
    howl["enabled"] = False  # the idle show switches it on for each howl
    return obj(path.split("/")[-1], children=[
        obj("Model", comp("ModelRenderer", model="Lion"), comp("ClipAnimation", model="Lion", clip="idle"), howl,
            comp("IdlePlayerC", AnimIndex=0, p_Anims=["idle", "Howling"], Howling=path + "/Model"),
            children=hats),
    ], **placement)
