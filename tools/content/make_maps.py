#!/usr/bin/env python3
"""Writes the map scenes and their templates under content/.

The map scenes are long and regular (ten levels, a HUD, herds of animals), so they are made here and
the JSON is committed; edit this file and run it again rather than editing the JSON by hand.

    python3 tools/content/make_maps.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def obj(name, *components, tag=None, active=None, pos=None, rot=None, scale=None, children=None, template=None):
    o = {"name": name}
    if template:
        o["template"] = template
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos:
        o["position"] = list(pos)
    if rot:
        o["rotation"] = list(rot)
    if scale:
        o["scale"] = list(scale)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# ---- UI helpers (reference resolution 1280 x 720, origin top left) ---------------------------------

def rect(anchor, pivot, position, size):
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(pivot),
                position=list(position), size=list(size))


def stretch(inset=0):
    return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], position=[0, 0],
                size=[-2 * inset, -2 * inset])


def image(color, **extra):
    return comp("Image", sprite="White", color=list(color), **extra)


def text(value, size=24, color=(1, 1, 1, 1), align="Centre"):
    return comp("Text", text=value, fontSize=size, color=list(color), alignment=align)


def label(name, value, layout, size=24, color=(1, 1, 1, 1), align="Centre", active=None):
    return obj(name, layout, text(value, size, color, align), active=active)


CLICK = {"target": "UI Sound", "call": "AudioSource.playOneShot", "arg": "click"}


def button(name, caption, layout, calls, color=(0.95, 0.72, 0.2, 1)):
    return obj(name, layout, image(color), comp("Button", onClick=[CLICK] + calls),
               children=[label("Label", caption, stretch(), 26, (0.12, 0.08, 0.02, 1))])


def call(target, op, arg=None):
    b = {"target": target, "call": op}
    if arg is not None:
        b["arg"] = arg
    return b


def touch_button(name, caption, input_button, layout, size=22):
    return obj(name, layout, image((1, 1, 1, 0.28)), comp("TouchButton", buttonName=input_button),
               children=[label("Label", caption, stretch(), size, (1, 1, 1, 0.9))])


# ---- The map's kinds of animal ---------------------------------------------------------------------

class Kind:
    def __init__(self, name, health, fights, exp, speed=(2.0, 4.0)):
        self.name, self.health, self.fights, self.exp, self.speed = name, health, fights, exp, speed

    @property
    def file(self):
        return "templates/animals/" + self.name.lower() + ".json"

    @property
    def body(self):
        return "templates/bodies/" + self.name.lower() + ".json"


# Grazers wander a little faster while the lion is near, but slower than it walks, so a patient
# hunter catches them; buffalo and hyenas turn and fight.
JUNGLE_KINDS = [Kind("Deer", 40, False, 20, (1.5, 3.0)), Kind("Zebra", 50, False, 25, (1.5, 3.2)),
                Kind("Boar", 60, False, 30, (1.2, 2.8)),
                Kind("Buffalo", 110, True, 45), Kind("Hyena", 70, True, 40)]

# (targets as (kind, count), minutes, seconds); index 0 is what a fresh store opens, level n sits at n.
JUNGLE_LEVELS = [
    ([("Deer", 3)], 2, 60),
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


def animal_template(kind):
    brain = (comp("AIsetC", mainModel="Model", movingAnimation="Run", idleAnimation="idle",
                  attackAnimation="Attack1", hurtAnimation="Hurt", bulletPrefab="templates/attacks/animal_bite.json",
                  attackPoint="AttackPoint", detectRange=14, lostSight=30, approachDistance=2.2, speed=4.5,
                  atk=6, attackDelay=0.45)
             if kind.fights else
             comp("NPCPatrollingC", mainModel="Model", movingAnimation="Walk", idleAnimation="idle", Walk="Walk",
                  Run="Run", DetectRange=35, minispeed=kind.speed[0], fastspeed=kind.speed[1], idleDuration=2,
                  moveDuration=3))
    return obj(kind.name,
               comp("StatusC", characterName=kind.name, maxHealth=kind.health, health=kind.health,
                    totalMaxHealth=kind.health, atk=6, deathBody=kind.body),
               comp("CharacterMover", center=[0, 0.8, 0], radius=0.5, height=1.6),
               brain,
               comp("MinimapMarker", icon=kind.name + "Icon"),
               tag="Enemy",
               children=[obj("Model", comp("ModelRenderer", model=kind.name),
                             comp("ClipAnimation", model=kind.name, clip="idle")),
                         obj("AttackPoint", pos=(0, 0.6, 1.2))])


def body_template(kind):
    return obj(kind.name + "Body",
               comp("RespawnMonsterC", enemy=kind.file, pointName="SpawnPoint", delay=3, randomPoint=10),
               comp("GainEXPC", expGain=kind.exp),
               children=[obj("Model", comp("ModelRenderer", model=kind.name),
                             comp("ClipAnimation", model=kind.name, clip="Dead"))])


def sound_effect(path, name, clip, seconds):
    """A template that plays one sound where it is copied and then goes."""
    write(path, obj(name, comp("AudioSource", clip=clip, playOnEnable=True, outputGroup="SFX"),
                    comp("DestroyObjectC", duration=seconds)))


def attack_templates():
    popup = "templates/effects/damage_popup.json"
    write(popup, obj("DamagePopup", comp("DamagePopupC")))
    sound_effect("templates/effects/bite_hit.json", "BiteHit", "bite", 1.0)
    sound_effect("templates/effects/hit.json", "Hit", "hit", 1.0)
    sound_effect("templates/effects/howl.json", "HowlCall", "howl", 3.0)
    write("templates/attacks/lion_bite.json",
          obj("LionBite", comp("SphereCollider", isTrigger=True, radius=1.4),
              comp("BulletStatusC", damage=22, damageMax=36, variance=10, criticalChance=10, Popup=popup, flinch=True,
                   hitEffect="templates/effects/bite_hit.json"),
              comp("PlayerMelee", damageMin=[22, 26, 30], damageMax=[36, 42, 48], drainHp=[0, 0, 0]),
              comp("DestroyObjectC", duration=0.15)))
    write("templates/attacks/animal_bite.json",
          obj("AnimalBite", comp("SphereCollider", isTrigger=True, radius=1.3),
              comp("BulletStatusC", damage=6, damageMax=11, variance=10, shooterTag="Enemy", Popup=popup,
                   hitEffect="templates/effects/hit.json"),
              comp("DestroyObjectC", duration=0.15)))
    write("templates/attacks/wolf_bite.json",
          obj("WolfBite", comp("SphereCollider", isTrigger=True, radius=1.3),
              comp("BulletStatusC", damage=14, damageMax=24, variance=10, shooterTag="Player", Popup=popup,
                   hitEffect="templates/effects/bite_hit.json"),
              comp("DestroyObjectC", duration=0.15)))
    write("templates/wolf.json",
          obj("Wolf",
              comp("StatusC", characterName="Wolf", maxHealth=160, health=160, totalMaxHealth=160, atk=12),
              comp("CharacterMover", center=[0, 0.7, 0], radius=0.45, height=1.4),
              comp("AIfriendC", mainModel="Model", movingAnimation="Run", idleAnimation="idle",
                   attackAnimation=["Attack1", "Attack2", "Attack1"], continueAttack=3, hurtAnimation="Hurt", attackPrefab="templates/attacks/wolf_bite.json",
                   attackPoint="AttackPoint", detectRange=20, approachDistance=2, speed=7, atk=12),
              comp("MinimapMarker", icon="WolfIcon"),
              tag="Ally",
              children=[obj("Model", comp("ModelRenderer", model="Wolf"), comp("ClipAnimation", model="Wolf", clip="idle")),
                        obj("AttackPoint", pos=(0, 0.5, 1.1))]))


HATS = ["Cap", "TopHat", "Crown", "Party", "Cowboy", "Beanie"]


def lion(hats):
    return obj("Lion",
               comp("StatusC", characterName="Lion", maxHealth=200, health=200, totalMaxHealth=200, atk=10),
               comp("Rigidbody", mass=1, freezeRotation=True),
               comp("CapsuleCollider", center=[0, 0.9, 0], radius=0.5, height=1.8),
               comp("MyPlayerControll", RunSpeed=8, WalkSpeed=4, mainModel="Lion/Model", Attack2="Attack2",
                    JumpHeight=4, melee="templates/attacks/lion_bite.json", AttackPoint="Lion/AttackPoint", str=10,
                    MagicWolf="templates/wolf.json", WolfGenPos="Lion/WolfSpot", WolfGenParticales="templates/effects/howl.json",
                    _txtTotalMagic="HUD/Controls/MagicButton/Time", MagicButton="HUD/Controls/MagicButton"),
               comp("AttackTriggerC"),
               comp("MinimapMarker", icon="LionIcon", size=1.3),
               tag="Player",
               children=[
                   obj("Model", comp("ModelRenderer", model="Lion"), comp("ClipAnimation", model="Lion", clip="idle"),
                       comp("MyAnimations", idle="idle", Walk="Walk", Run="Run", WalkBack="WalkBack",
                            JumpAnim="JumpAnim", Attack1="Attack1", Howling="Howling"),
                       comp("ActiveHelemtC", HatsArry=["Lion/Model/" + h for h in HATS]),
                       children=hats),
                   obj("AttackPoint", pos=(0, 0.7, 1.3)),
                   obj("WolfSpot", pos=(2.5, 0, -1.5)),
                   obj("Master"),
               ])


def hat_objects():
    red, black, gold = [0.8, 0.1, 0.1, 1], [0.08, 0.08, 0.08, 1], [0.95, 0.75, 0.15, 1]
    green, blue, white, brown = [0.15, 0.5, 0.2, 1], [0.15, 0.3, 0.75, 1], [0.95, 0.95, 0.95, 1], [0.5, 0.33, 0.17, 1]
    parts = {
        "Cap": [("Sphere", (0, 0.02, 0), (0.3, 0.18, 0.3), red), ("Box", (0, 0, 0.16), (0.22, 0.02, 0.16), red)],
        "TopHat": [("Cylinder", (0, 0, 0), (0.4, 0.02, 0.4), black), ("Cylinder", (0, 0.15, 0), (0.25, 0.3, 0.25), black)],
        "Crown": [("Cylinder", (0, 0.07, 0), (0.28, 0.14, 0.28), gold), ("Cone", (0, 0.18, 0.1), (0.07, 0.1, 0.07), gold)],
        "Party": [("Cone", (0, 0.17, 0), (0.22, 0.36, 0.22), blue), ("Sphere", (0, 0.37, 0), (0.07, 0.07, 0.07), white)],
        "Cowboy": [("Cylinder", (0, 0, 0), (0.5, 0.02, 0.5), brown), ("Sphere", (0, 0.06, 0), (0.26, 0.2, 0.3), brown)],
        "Beanie": [("Sphere", (0, 0.03, 0), (0.32, 0.24, 0.32), green), ("Sphere", (0, 0.16, 0), (0.09, 0.09, 0.09), white)],
    }
    hats = []
    for name in HATS:
        pieces = [obj("Part%d" % i, comp("MeshRenderer", shape=shape, color=color), pos=offset, scale=size)
                  for i, (shape, offset, size, color) in enumerate(parts[name])]
        hats.append(obj(name, comp("BoneAttachment", bone="HatMount"), active=False, children=pieces))
    return hats


def hud():
    dark = (0.05, 0.06, 0.05, 0.65)
    targets = []
    for i in range(3):
        x = 92 + i * 150
        targets.append(obj("Icon%d" % (i + 1), rect((0, 0), (0, 0), (x, 14), (48, 48)), comp("Image", hitTest=False),
                           active=False))
        targets.append(label("Counter%d" % (i + 1), "0 / 0", rect((0, 0), (0, 0), (x + 52, 20), (92, 36)), 28,
                             align="Left", active=False))
    controls = obj(
        "Controls", comp("Canvas", sortOrder=1, referenceResolution=[1280, 720]),
        children=[
            obj("Swipe", comp("RectTransform", anchorMin=[0.4, 0.2], anchorMax=[1, 1], pivot=[0.5, 0.5], position=[0, 0],
                              size=[0, 0]),
                image((1, 1, 1, 0)), comp("SwipeArea")),
            obj("Joystick", rect((0, 1), (0, 1), (40, -40), (190, 190)), image((1, 1, 1, 0.16)),
                comp("VirtualJoystick", radius=75, knob="HUD/Controls/Joystick/Knob"),
                children=[obj("Knob", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (76, 76)), image((1, 1, 1, 0.4), hitTest=False))]),
            # Inside the controls, so it goes with them while paused and once the level is over.
            button("PauseButton", "II", rect((0, 0), (0, 0), (16, 14), (60, 56)),
                   [call("GameController", "GameCntroller.Pause")]),
            touch_button("Attack1", "BITE", "Fire1", rect((1, 1), (1, 1), (-40, -40), (120, 120)), 26),
            touch_button("Attack2", "SWIPE", "Fire2", rect((1, 1), (1, 1), (-180, -40), (96, 96))),
            touch_button("Jump", "JUMP", "Jump", rect((1, 1), (1, 1), (-40, -180), (96, 96))),
            touch_button("Boost", "RUN", "Boost", rect((1, 1), (1, 1), (-296, -40), (96, 96))),
            obj("MagicButton", rect((1, 1), (1, 1), (-170, -160), (96, 96)), image((0.55, 0.75, 1, 0.45)),
                comp("TouchButton", buttonName="Howl"),
                children=[label("Label", "HOWL", stretch(), 22),
                          label("Time", "", rect((0.5, 0), (0.5, 1), (0, -4), (96, 30)), 24, (0.8, 0.9, 1, 1))]),
        ])
    gauges = obj("Gauges", comp("PlayerHealthBar", HealthBar="HUD/Gauges/Health/Fill",
                                StaminaBar="HUD/Gauges/Stamina/Fill", _healthNumber="HUD/Gauges/Health/Number",
                                _StaminaNumber="HUD/Gauges/Stamina/Number",
                                PlayerMaxHealth=[200, 240, 280], PlayerCurrentHealth=[200, 240, 280],
                                PlayerStamina=[100, 120, 140], PlayerMaxStamina=[100, 120, 140]),
                 children=[
                     obj("Health", rect((0, 0), (0, 0), (16, 84), (280, 24)), image(dark),
                         children=[obj("Fill", stretch(3), image((0.85, 0.18, 0.14, 1))),
                                   label("Number", "200", stretch(), 20)]),
                     obj("Stamina", rect((0, 0), (0, 0), (16, 114), (280, 18)), image(dark),
                         children=[obj("Fill", stretch(3), image((0.95, 0.8, 0.2, 1))),
                                   label("Number", "100", stretch(), 16)]),
                 ])
    # The lion's status panel (level, health, mana, experience), drawn in the GUI between the joystick
    # and the action buttons.
    status = comp("HealthBarC", maxHpBar="BarFrame", hpBar="BarRed", mpBar="BarBlue", expBar="BarGreen",
                  player="Lion", maxHpBarPosition=[250, 596], hpBarPosition=[382, 610], mpBarPosition=[382, 633],
                  expBarPosition=[382, 656], levelPosition=[256, 640], maxHpBarWidth=300, maxHpBarHeigh=100)
    return obj("HUD", comp("Canvas", referenceResolution=[1280, 720]), comp("MinimapDisplay", follow="Lion"), status,
               children=[
                   *targets,
                   label("Time", "03:00", rect((0.5, 0), (0.5, 0), (0, 10), (220, 50)), 42),
                   obj("Progress", rect((0.5, 0), (0.5, 0), (0, 64), (360, 16)), image(dark),
                       children=[obj("Fill", stretch(3), image((0.35, 0.85, 0.3, 1), fill=0))]),
                   obj("EnemyBar", rect((0.5, 0), (0.5, 0), (0, 88), (320, 40)), image(dark), active=False,
                       children=[obj("Fill", comp("RectTransform", anchorMin=[0, 0.55], anchorMax=[1, 1],
                                                  pivot=[0.5, 0.5], position=[0, 0], size=[-8, -4]),
                                     image((0.9, 0.2, 0.15, 1))),
                                 label("Name", "", comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 0.55],
                                                        pivot=[0.5, 0.5], position=[0, 0], size=[0, 0]), 18)]),
                   gauges,
                   controls,
               ])


def panels():
    def panel(name, title, buttons, score=None):
        kids = [obj("Dim", stretch(), image((0, 0, 0, 0.55))),
                obj("Box", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (520, 340)), image((0.12, 0.2, 0.1, 0.95)),
                    children=[label("Title", title, rect((0.5, 0), (0.5, 0), (0, 24), (480, 56)), 40,
                                    (1, 0.86, 0.3, 1))]
                    + ([label("Score", "0", rect((0.5, 0), (0.5, 0), (0, 96), (480, 48)), 34)] if score else [])
                    + [button(b[0], b[0], rect((0.5, 1), (0.5, 1), (-170 + 170 * i, -28), (150, 64)), [b[1]])
                       for i, b in enumerate(buttons)])]
        return obj(name, stretch(), active=False, children=kids)

    gc = "GameController"
    home, restart = ("Home", call(gc, "GameCntroller.BtnHome")), ("Restart", call(gc, "GameCntroller.BtnRestart"))
    help_text = ("Move: W A S D or arrows, left stick, on-screen joystick\n"
                 "Turn the camera: hold the right mouse button, right stick, swipe\n"
                 "Bite: J or Left Ctrl   Swipe: K or Left Alt   Jump: Space\n"
                 "Run: Left Shift   Howl: Q   Minimap: M   Pause: Escape\n"
                 "Full screen: F5   Developer overlay: F12   This help: F1")
    return obj("Panels", comp("Canvas", sortOrder=2, referenceResolution=[1280, 720]), children=[
        panel("PausePanel", "Paused", [("Resume", call(gc, "GameCntroller.Resume")), restart, home]),
        panel("SuccessPanel", "Level Complete", [("Next", call(gc, "GameCntroller.BtnNext")), restart, home], True),
        panel("FailPanel", "Level Failed", [restart, home], True),
        obj("Help", stretch(), active=False, children=[
            obj("Box", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (860, 260)), image((0.05, 0.08, 0.05, 0.9)),
                children=[label("Text", help_text, stretch(20), 22, align="Left")])]),
    ])


def levels(table):
    out = []
    for index, (targets, minutes, seconds) in enumerate(table):
        fields = {"IsQuestLevel": True, "ProgressBar": "HUD/Progress/Fill"}
        for slot, (kind, count) in enumerate(targets, start=1):
            fields["isTarget%d" % slot] = True
            fields["TargetIcon%d" % slot] = "TargetKinds/" + kind
            fields["T_%d" % slot] = count
        for slot in range(1, 4):
            fields["Icon%d" % slot] = "HUD/Icon%d" % slot
            fields["_counter%d" % slot] = "HUD/Counter%d" % slot
        out.append(obj("Level %d" % index, comp("LevelManager", **fields),
                       comp("GameTimer", gameInMinutes=minutes, SecondsGame=seconds, _timetext="HUD/Time"),
                       active=False))
    return obj("Levels", children=out)


def ring(count, radius, phase=0.0):
    import math
    return [(round(radius * math.cos(phase + 2 * math.pi * i / count), 2),
             round(radius * math.sin(phase + 2 * math.pi * i / count), 2)) for i in range(count)]


def jungle():
    kinds = JUNGLE_KINDS
    for k in kinds:
        write(k.file, animal_template(k))
        write(k.body, body_template(k))
    attack_templates()

    spawn_points = [{"position": [x, 0.2, z], "rotation": [0, (37 * i) % 360, 0]}
                    for i, (x, z) in enumerate(ring(7, 6))]
    herds = []
    for ki, k in enumerate(kinds):
        for j, (x, z) in enumerate(ring(5, 22 + 7 * ki, phase=0.6 * ki)):
            herds.append(obj("%s%d" % (k.name, j + 1), template=k.file, pos=(x, 0.1, z)))
    respawn_points = [obj("Spawn%d" % (i + 1), tag="SpawnPoint", pos=(x, 0.1, z)) for i, (x, z) in enumerate(ring(12, 34))]

    scene = {"objects": [
        obj("Music Source", comp("AudioSource", clip="music", loop=True, playOnEnable=True, outputGroup="Music",
                                 volume=0.7), comp("KeepOneAcrossLoads")),
        obj("UI Sound", comp("AudioSource", outputGroup="SFX")),
        obj("Environment", comp("SceneEnvironment", fogDensity=0.008), comp("Light"),
            comp("SceneMaterial", material="JungleGround", mainTexture="JungleGround"), rot=(48, -35, 0)),
        obj("Terrain", comp("Terrain", seed=7, columns=121, rows=121, cellSize=2, heightScale=12, flatCentre=72,
                            material="JungleGround"),
            pos=(-120, 0, -120),
            children=[obj("Vegetation", comp("Vegetation", seed=3, area=[210, 210], trees=150, bushes=90, rocks=40,
                                             minSpacing=4.5, clearRadius=12, terrain="Terrain"),
                          pos=(120, 0, 120))]),
        lion(hat_objects()),
        obj("Main Camera", comp("Camera", fieldOfView=60, farClip=400), comp("ARPGcameraC", target="Lion"),
            tag="MainCamera", pos=(0, 3, -5)),
        obj("TargetKinds", active=False,
            children=[obj(k.name, template=k.file) for k in kinds]),
        obj("Animals", children=herds),
        obj("SpawnPoints", children=respawn_points),
        levels(JUNGLE_LEVELS),
        obj("GameController",
            comp("GameCntroller", canvasSuccess="Panels/SuccessPanel", canvasFail="Panels/FailPanel",
                 canvasPause="Panels/PausePanel", myLevels=["Levels/Level %d" % i for i in range(len(JUNGLE_LEVELS))],
                 _MyPlayer="Lion", MapC="HUD", isActiveEnemyBar="HUD/EnemyBar", Uic="HUD/Controls",
                 PlayerPositions=spawn_points, _SuccessScore="Panels/SuccessPanel/Box/Score",
                 _FailScore="Panels/FailPanel/Box/Score", EnemyBar="HUD/EnemyBar/Fill", EnemyName="HUD/EnemyBar/Name",
                 SceneName="Jungle", myLevelSave="JungleLevel", _levelSelection="JungleLevelSelection"),
            comp("KeyShortcut", key="escape", onKey=[call("GameController", "GameCntroller.Pause")]),
            comp("KeyToggle", key="f1", target="Panels/Help"),
            comp("FullScreenOption")),
        hud(),
        panels(),
    ]}
    write("scenes/Jungle.json", scene)


def stand_ins():
    """Scenes the level panels lead to until the menus are built: each goes back to the jungle map
    (Next has already stored the following level)."""
    for name in ["MainMenu", "JungleLevelSelection"]:
        write("scenes/%s.json" % name, {"objects": [obj("Redirect", comp("LoadSceneOnStart", scene="Jungle"))]})


if __name__ == "__main__":
    jungle()
    stand_ins()
