"""Scripted events every hunting map can use: the event layer of the screen (fade, dialogue box, skip
and interaction buttons), the opening event of a level's first visit, and a shrine the lion walks
up to and presses "e" at.

A map calls `event_ui()` once among its root objects, `with_event_controls(lion)` on its lion,
`add_openings(levels, table, ...)` on its "Levels" object and may place `shrine(...)` objects.
The paths made here are "EventUI/...", and the steps name "Main Camera" and find the lion by its
"Player" tag. A map whose lion is made from a template by a spawn marker passes `template=True` to
both `event_ui` and `with_event_controls`: the lion cannot name the interaction button then, and the
event layer's link hands it over once the lion is there.

Step variables (the event steps' 300 booleans and 300 integers, kept with the store and shared by
every map): each map gives its openings a base boolean (the jungle 100, the snow map 150, so level
n's "seen" flag is base + n) and each shrine an integer of its own (the jungle's totem 1, the snow
map's cairn 2), so that no two maps share a flag.
"""
import re

from kit.objects import call, comp, obj
from kit.ui import button, image, label, rect, stretch

UI = "EventUI"
FADE = UI + "/Fade"
BOX = UI + "/Dialogue"
NAME = BOX + "/Name"
LINE = BOX + "/Line"
OFFERS = UI + "/Offers"
INTERACT = OFFERS + "/Interact"
CAMERA = "Main Camera"
TOUCH_CONTROLS = "HUD/Controls"  # made by kit.hunt_map's hud()

# Step kinds by name (ParametersType).
CHECK, WAIT, MOVE, DIALOGUE = "ConditionCheck", "Wait", "MoveObjectTowards", "Dialogue"


def event_ui(template=False):
    """The event layer: a full-screen fade, the dialogue box with the speaker's name, the skip
    button shown while an event holds the game (the HUD's touch controls, TOUCH_CONTROLS, hidden
    meanwhile), and the lion's interaction button (handed to a lion made from a template by the
    link, with `template`)."""
    # A band over the lower part of the screen, clear of the lion's status panel at the bottom; it
    # takes most of the width, so it reads on a phone held either way, and it is opaque, so the line
    # reads over any scene. The HUD's touch controls, which it would cover in a wide window, make
    # way while the game is frozen (EventSkipper.touchControls).
    # Upright it sits higher, where the touch controls are not; its floor keeps the text readable
    # on a small screen.
    box = obj("Dialogue", comp("RectTransform", anchorMin=[0.1, 1], anchorMax=[0.9, 1], pivot=[0.5, 1],
                               position=[0, -134], size=[0, 176], minScale=0.8),
              comp("PortraitRect", anchorMin=[0.04, 1], anchorMax=[0.96, 1], pivot=[0.5, 1], position=[0, -290],
                   size=[0, 176]),
              image((0.06, 0.09, 0.05, 1)),
              active=False,
              children=[
                  obj("Edge", comp("RectTransform", anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1],
                                   position=[0, 0], size=[0, 4]), image((0.95, 0.72, 0.2, 1), hitTest=False)),
                  label("Name", "", rect((0, 0), (0, 0), (24, 12), (420, 36)), 28, (1, 0.84, 0.3, 1), align="Left"),
                  label("Line", "", comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                                         position=[0, 8], size=[-48, -72]), 26, align="TopLeft"),
                  label("Hint", "E / tap: next", rect((1, 1), (1, 1), (-20, -10), (300, 26)), 18,
                        (1, 1, 1, 0.6), align="Right"),
              ])
    # Under the clock and its progress bar, where the enemy bar shows in play.
    skip = button("Skip", "SKIP", rect((0.5, 0), (0.5, 0), (0, 150), (130, 48)),
                  [call(UI, "EventSkipper.SkipEvents")])
    skip["active"] = False
    # A lion made from a template cannot be named here: the link passes the press on to it.
    press = call(UI, "PlayerHudLinkC.Interact") if template else call("Lion", "AttackTriggerC.Activator")
    interact = button("Interact", "Check", rect((0.5, 1), (0.5, 1), (0, -140), (180, 60)), [press])
    interact["active"] = False
    link = (comp("PlayerHudLinkC", interactButton=INTERACT),) if template else ()
    # The offers give way to the dialogue while an event holds the game.
    offers = obj("Offers", stretch(), children=[interact])
    return obj(UI, comp("Canvas", sortOrder=3, referenceResolution=[1280, 720]),
               comp("EventSkipper", button=UI + "/Skip", offers=OFFERS, touchControls=TOUCH_CONTROLS), *link,
               children=[obj("Fade", stretch(), image((0, 0, 0, 0), hitTest=False)), box, skip, offers])


def with_event_controls(lion, template=False):
    """The lion with the interaction prompt ("[e] Check" while it faces an event) and its attack
    controller's interaction button (a template's lion gets it from the event layer's link)."""
    for c in lion["components"]:
        if c["type"] == "AttackTriggerC" and not template:
            c.setdefault("fields", {})["activatorButton"] = INTERACT
    lion["components"].append(comp("PlayerActivateEvent", rayHeight=0.8, checkDistance=1.8,
                                   textStyle={"fontSize": 24, "textColor": [1, 0.95, 0.8, 1], "alignment": "Centre"}))
    return lion


def step(kind, **fields):
    return comp("EventSetting", type=kind, **fields)


def dialogue(speaker, text):
    return step(DIALOGUE, message=text, stringVar=speaker, showText=LINE, nameText=NAME, textBoxVar=BOX)


def fade(start, end, seconds):
    return step("FadeImage", imageVar=FADE, colorVar=list(start), colorVar2=list(end), floatVar3=seconds)


# Kinds whose plural is the word itself.
_SAME_PLURAL = {"Deer", "Reindeer", "Buffalo"}


def kind_words(kind, count=1):
    """A kind's name as a player reads it: "ArcticFox" is "Arctic Fox", and "Arctic Foxes" when
    there are more than one."""
    words = re.findall(r"[A-Z][a-z]*", kind) or [kind]
    last = words[-1]
    if count > 1 and last not in _SAME_PLURAL:
        if last.endswith("f"):
            last = last[:-1] + "ves"
        elif last.endswith(("x", "s", "sh", "ch")):
            last += "es"
        else:
            last += "s"
    return " ".join(words[:-1] + [last])


def _count_words(targets):
    words = ["%d %s" % (count, kind_words(kind, count)) for kind, count in targets]
    return words[0] if len(words) == 1 else ", ".join(words[:-1]) + " and " + words[-1]


def _clock(minutes, seconds):
    total = minutes * 60 + seconds
    return "%d:%02d" % (total // 60, total % 60)


def opening_event(parent_path, level_number, targets, minutes, seconds, first_target, viewpoint, seen_flag,
                  speaker="Ranger"):
    """The event of a level's first visit, made as a child of the object at `parent_path` (the
    level's object): the camera flies to `viewpoint` (x, y, z) looking at
    `first_target` (a scene path), two lines name the level's `targets` ([(kind, count), ...]) and
    its time, a fade brings the camera back to the lion, and boolean `seen_flag` is set so that the
    next visit skips it. Frozen while it runs: no countdown time is lost; Escape skips it."""
    black, clear = (0, 0, 0, 1), (0, 0, 0, 0)
    lines = [("Level %d: hunt %s." % (level_number, _count_words(targets))) if level_number
             else "Your first hunt: %s." % _count_words(targets),
             "The first %s is over there. You have %s once we are done talking - good hunting!"
             % (kind_words(targets[0][0]), _clock(minutes, seconds))]
    steps = [
        step(CHECK, boolVar=True, intVar=seen_flag, intVar3=11, intVar4=1, note="seen before: straight to the end"),
        step("LookAtTarget", target=CAMERA, target2=first_target, boolVar=True, floatVar=3),
        step(MOVE, target=CAMERA, target2=parent_path + "/Opening/Viewpoint", floatVar=14, floatVar2=0.3, stopMoving=True,
             sendBack=True),
        dialogue(speaker, lines[0]),
        dialogue(speaker, lines[1]),
        fade(clear, black, 0.4),
        step(WAIT, floatVar=0.4),
        step("StopMovingAndLooking", target=CAMERA, boolVar=True, boolVar2=True),
        step("SetCameraTarget", targetIsPlayer=True, boolVar2=False),
        fade(black, clear, 0.6),
        step("ControlBoolean", intVar=seen_flag, boolVar=True),
        step("BreakEvent"),
    ]
    return obj("Opening", comp("EventActivator", startCondition="AutoStart", freezePlayerDuringEvent=True,
                               lockCam=True), *steps,
               children=[obj("Viewpoint", pos=viewpoint)])


def add_openings(levels, table, first_targets, seen_base, speaker="Ranger"):
    """Gives every "Level n" object of `levels` its opening event, told by `speaker`. `table` is the
    map's level table ([(targets, minutes, seconds)]), `first_targets` maps a kind to (scene path,
    position) of its first animal, `seen_base` + n is level n's seen flag. Index 0 (what a fresh
    store opens) is the first hunt."""
    for index, (level, (targets, minutes, seconds)) in enumerate(zip(levels["children"], table)):
        path, (x, _, z) = first_targets[targets[0][0]]
        # Part of the way out to the animal and above it, so the herd fills the view.
        viewpoint = (round(x * 0.6, 2), 6, round(z * 0.6, 2))
        level.setdefault("children", []).append(
            opening_event(levels["name"] + "/" + level["name"], index, targets, minutes, seconds, path,
                          viewpoint, seen_base + index, speaker))
    return levels


# What a shrine is made of: its pieces (shape, position, size, colour), about 2.4 m tall, and the
# colour of its blessing. The jungle's totem is a carved pillar; the snow map's cairn a pile of
# dark stones under a cap of snow.
_PILLAR, _PILLAR_TOP = (0.45, 0.42, 0.38, 1), (0.55, 0.5, 0.42, 1)
_ROCK, _DARK_ROCK, _SNOW = (0.42, 0.44, 0.48, 1), (0.33, 0.35, 0.4, 1), (0.96, 0.97, 1, 1)
STONE = ([("Cylinder", (0, 1.1, 0), (0.9, 2.2, 0.9), _PILLAR), ("Sphere", (0, 2.35, 0), (1.1, 0.6, 1.1), _PILLAR_TOP)],
         (1, 0.85, 0.35, 1))
ICE = ([("Sphere", (0, 0.35, 0), (1.3, 0.7, 1.2), _DARK_ROCK), ("Sphere", (0.05, 0.95, 0), (1.05, 0.6, 1.0), _ROCK),
        ("Sphere", (-0.05, 1.45, 0.05), (0.8, 0.5, 0.8), _DARK_ROCK), ("Sphere", (0, 1.88, 0), (0.6, 0.42, 0.6), _ROCK),
        ("Sphere", (0, 2.15, 0), (0.5, 0.22, 0.5), _SNOW)],
       (0.55, 0.85, 1, 1))


def shrine(name, position, blessing_var, speaker, first_words, blessing_words, again_words, look=STONE):
    """An object the lion walks up to and presses "e" at (or uses the Check button beside it): it
    speaks, and the first time it raises integer `blessing_var`, which its own condition trigger
    answers by lighting the blessing above it. Later visits get `again_words`. `look` is what it is
    made of (STONE, ICE)."""
    pieces, glow = look
    steps = [
        step(CHECK, intVar=blessing_var, intVar2=1, condi="GreaterOrEqual", intVar3=5, intVar4=1,
             note="blessed before: only the last words"),
        dialogue(speaker, first_words),
        step("ControlVariable", intVar=blessing_var, intVar2=1, math="Plus"),
        dialogue(speaker, blessing_words),
        step("BreakEvent"),
        dialogue(speaker, again_words),
    ]
    orbs = [obj("Orb%d" % i, comp("MeshRenderer", shape="Sphere", color=list(glow)), pos=p, scale=(0.25, 0.25, 0.25))
            for i, p in enumerate([(0.7, 0, 0), (-0.35, 0, 0.6), (-0.35, 0, -0.6)])]
    return obj(name,
               comp("BoxCollider", center=[0, 1.2, 0], size=[1.2, 2.4, 1.2]),
               comp("BoxCollider", center=[0, 1.2, 0], size=[5, 2.4, 5], isTrigger=True),
               comp("EventActivator", startCondition="KeyTrigger", freezePlayerDuringEvent=True, buttonTxt="Check"),
               *steps,
               comp("SpawnCondition", varId=blessing_var, conditionValue=1, eventAction="Enable",
                    targetObject=name + "/Blessing", keepUpdate=True),
               tag="TriggerEvent", pos=position,
               children=[
                   *[obj("Piece%d" % (i + 1), comp("MeshRenderer", shape=shape, color=list(colour)), pos=at,
                         scale=size) for i, (shape, at, size, colour) in enumerate(pieces)],
                   obj("Blessing", comp("RotateObjectC", rotateY=60), comp("UpDownObjectC", moveY=0.3, duration=1.2),
                       active=False, pos=(0, 3.1, 0), children=orbs),
               ])
