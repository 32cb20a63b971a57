"""What every hunting map has around its land and animals: the music and UI sound, the camera, the
level list, the game controller, the HUD and the pause / success / fail panels. The paths the
pieces name (HUD/..., Panels/..., Levels/..., "Lion", "GameController") are the ones made here.

A map whose lion is made at its start by a spawn marker passes lion=None: nothing names the lion
then, and the HUD carries the link that hands the lion its howl button and the minimap its lion."""
import math

from kit.ads import ADS
from kit.objects import call, comp, obj
from kit.ui import button, image, label, rect, stretch, touch_button

GC = "GameController"
# The scale rule of every HUD and panel canvas: laid out for 1280 x 720, fitted inside the screen.
FIT = {"referenceResolution": [1280, 720], "fitInside": True}
# The touch controls never shrink below this share of their size on a 1280 x 720 screen (screen
# pixels per layout unit), so a finger still hits them on a phone held upright.
FINGER = 0.8


def finger_rect(anchor, position, size):
    """A touch control's place: anchored to a corner, no smaller than FINGER allows."""
    r = rect(anchor, anchor, position, size)
    r["fields"]["minScale"] = FINGER
    return r


def music_source(clip="music"):
    return obj("Music Source", comp("AudioSource", clip=clip, loop=True, playOnEnable=True, outputGroup="Music",
                                    volume=0.7), comp("KeepOneAcrossLoads"))


def ui_sound():
    """The buttons' click, as loud as the settings panel of the main menu left it."""
    return obj("UI Sound", comp("AudioSource", outputGroup="SFX"), comp("SoundVolumeC"))


def main_camera(lion="Lion"):
    return obj("Main Camera", comp("Camera", fieldOfView=60, farClip=400), comp("ARPGcameraC", target=lion),
               tag="MainCamera", pos=(0, 3, -5))


def levels(table):
    """The "Levels" object: one inactive "Level n" a row of `table`, rows being
    ([(kind name, count), ...] up to three targets, minutes, seconds)."""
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


def spawn_point(x, y, z):
    """A lion's start at (x, y, z) on a ring round the map's centre, facing outward, into the land
    and its herds: the follow camera starts behind the lion, so the first view is where it walks."""
    return {"position": [x, y, z], "rotation": [0, round(math.degrees(math.atan2(x, z)), 1) % 360, 0]}


def game_controller(level_count, spawn_points, scene_name, level_save, level_selection, lion="Lion"):
    """The map's controller: `spawn_points` are where the lion may start ({"position", "rotation"}),
    `level_save` the store key of the map's reached level, `level_selection` the scene Home leads to."""
    return obj(GC,
               comp("GameCntroller", canvasSuccess="Panels/SuccessPanel", canvasFail="Panels/FailPanel",
                    canvasPause="Panels/PausePanel", myLevels=["Levels/Level %d" % i for i in range(level_count)],
                    _MyPlayer=lion, MapC="HUD/Minimap", isActiveEnemyBar="HUD/EnemyBar", Uic="HUD/Controls",
                    PlayerPositions=spawn_points, _SuccessScore="Panels/SuccessPanel/Box/Score",
                    _FailScore="Panels/FailPanel/Box/Score", EnemyBar="HUD/EnemyBar/Fill",
                    EnemyName="HUD/EnemyBar/Name", SceneName=scene_name, myLevelSave=level_save,
                    _levelSelection=level_selection, pauseNotice="Panels/PausePanel/Box/Notice"),
               comp("PauseShortcut"),
               comp("KeyToggle", button="Help", target="Panels/Help"),
               comp("MinimapOnOffC", minimapCam="HUD/Minimap"),
               comp("FullScreenOption"))


def hud(lion="Lion", bright=False):
    """The HUD. On a `bright` map (snow) white text and pale buttons would vanish into the ground
    and sky, so the target row, the clock and the status lines sit on dark plates and the buttons
    are tinted dark."""
    dark = (0.05, 0.06, 0.05, 0.65)
    # Every piece is anchored to the corner or edge it sits at, in units of a 1280 x 720 screen; the
    # canvases fit that screen inside the real one (FIT), so nothing leaves it or covers another.
    plate = (0.06, 0.1, 0.16, 0.5)
    targets = []
    if bright:
        targets.append(obj("TargetPlate", rect((0, 0), (0, 0), (116, 8), (420, 78)), image(plate, hitTest=False)))
        # Behind the gauges and the level and balance lines, whose white and gold read badly on snow.
        targets.append(obj("StatusPlate", rect((0, 0), (0, 0), (8, 100), (296, 116)), image(plate, hitTest=False)))
        targets.append(obj("TimePlate", rect((0.5, 0), (0.5, 0), (0, 4), (200, 80)), image(plate, hitTest=False)))
    pad = (0.08, 0.14, 0.24, 0.42) if bright else (1, 1, 1, 0.28)
    stick = (0.08, 0.14, 0.24, 0.3) if bright else (1, 1, 1, 0.16)
    magic = (0.2, 0.38, 0.7, 0.6) if bright else (0.55, 0.75, 1, 0.45)
    # Clear of the pause button, which keeps its finger size when the HUD shrinks on an upright screen.
    for i in range(3):
        x = 124 + i * 136
        targets.append(obj("Icon%d" % (i + 1), rect((0, 0), (0, 0), (x, 10), (48, 48)), comp("Image", hitTest=False),
                           active=False))
        targets.append(label("Counter%d" % (i + 1), "0 / 0", rect((0, 0), (0, 0), (x + 52, 16), (92, 36)), 28,
                             align="Left", active=False))
        targets.append(label("Name%d" % (i + 1), "", rect((0, 0), (0, 0), (x, 60), (136, 22)), 17, align="Left"))
    controls = obj(
        "Controls", comp("Canvas", sortOrder=1, **FIT),
        children=[
            obj("Swipe", comp("RectTransform", anchorMin=[0.4, 0.2], anchorMax=[1, 1], pivot=[0.5, 0.5],
                              position=[0, 0], size=[0, 0]),
                image((1, 1, 1, 0)), comp("SwipeArea")),
            obj("Joystick", finger_rect((0, 1), (40, -40), (190, 190)), image(stick),
                comp("VirtualJoystick", radius=75, knob="HUD/Controls/Joystick/Knob"),
                children=[obj("Knob", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (76, 76)),
                              image((1, 1, 1, 0.4), hitTest=False))]),
            # Inside the controls, so it goes with them while paused and once the level is over.
            button("PauseButton", "II", finger_rect((0, 0), (16, 14), (60, 56)),
                   [call(GC, "GameCntroller.Pause")]),
            touch_button("Attack1", "BITE", "Fire1", finger_rect((1, 1), (-40, -40), (120, 120)), 26, pad),
            touch_button("Attack2", "SWIPE", "Fire2", finger_rect((1, 1), (-180, -40), (96, 96)), color=pad),
            touch_button("Jump", "JUMP", "Jump", finger_rect((1, 1), (-40, -180), (96, 96)), color=pad),
            touch_button("Boost", "RUN", "Boost", finger_rect((1, 1), (-296, -40), (96, 96)), color=pad),
            obj("MagicButton", finger_rect((1, 1), (-170, -160), (96, 96)), image(magic),
                comp("TouchButton", buttonName="Howl"),
                children=[label("Label", "HOWL", stretch(), 22),
                          label("Time", "", rect((0.5, 0), (0.5, 1), (0, -4), (96, 30)), 24, (0.8, 0.9, 1, 1))]),
        ])
    # The gauges' component sits on the lion beside its status (kit/lion.py).
    # Below the pause button, which keeps its finger size when the rest of the HUD shrinks.
    gauges = obj("Gauges",
                 children=[
                     obj("Health", rect((0, 0), (0, 0), (16, 104), (280, 24)), image(dark),
                         children=[obj("Fill", stretch(3), image((0.85, 0.18, 0.14, 1))),
                                   label("Number", "200", stretch(), 20)]),
                     obj("Stamina", rect((0, 0), (0, 0), (16, 134), (280, 18)), image(dark),
                         children=[obj("Fill", stretch(3), image((0.95, 0.8, 0.2, 1))),
                                   label("Number", "100", stretch(), 16)]),
                 ])
    # A lion made at the scene's start (a spawn marker) cannot be named by the scene: the link hands
    # it the howl button, its countdown, its gauges and the minimap once it is there.
    link = () if lion else (comp("PlayerHudLinkC", magicButton="HUD/Controls/MagicButton",
                                 magicTime="HUD/Controls/MagicButton/Time", minimap="HUD/Minimap",
                                 healthBar="HUD/Gauges/Health/Fill", staminaBar="HUD/Gauges/Stamina/Fill",
                                 healthNumber="HUD/Gauges/Health/Number", staminaNumber="HUD/Gauges/Stamina/Number"),)
    return obj("HUD", comp("Canvas", **FIT),
               comp("LevelHud", levelText="HUD/Level", balanceText="HUD/Balance",
                    kindNames=["HUD/Name%d" % i for i in range(1, 4)], missingText="Panels/FailPanel/Box/Missing"),
               *link,
               children=[
                   obj("Minimap", comp("MinimapDisplay", follow=lion)),
                   *targets,
                   # At the top edge (an ad banner keeps its strip above the fitted HUD), the bar
                   # under the clock as narrow as its plate, clear of the target row.
                   label("Time", "03:00", rect((0.5, 0), (0.5, 0), (0, 6), (220, 50)), 42),
                   obj("Progress", rect((0.5, 0), (0.5, 0), (0, 62), (184, 14)), image(dark),
                       children=[obj("Fill", stretch(3), image((0.35, 0.85, 0.3, 1), fill=0))]),
                   obj("EnemyBar", rect((0.5, 0), (0.5, 0), (0, 92), (320, 40)), image(dark), active=False,
                       children=[obj("Fill", comp("RectTransform", anchorMin=[0, 0.55], anchorMax=[1, 1],
                                                  pivot=[0.5, 0.5], position=[0, 0], size=[-8, -4]),
                                     image((0.9, 0.2, 0.15, 1))),
                                 label("Name", "", comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 0.55],
                                                        pivot=[0.5, 0.5], position=[0, 0], size=[0, 0]), 18)]),
                   gauges,
                   label("Level", "", rect((0, 0), (0, 0), (16, 160), (280, 26)), 22, align="Left"),
                   label("Balance", "", rect((0, 0), (0, 0), (16, 188), (280, 24)), 20, (1, 0.86, 0.3, 1), align="Left"),
                   controls,
               ])


HELP_TEXT = ("Move: W A S D or arrows, left stick, on-screen joystick\n"
             "Turn the camera: hold the right mouse button, right stick, swipe\n"
             "Bite: J or Left Ctrl   Swipe: K or Left Alt   Jump: Space\n"
             "Run: Left Shift   Howl: Q   Minimap: M   Pause and resume: Escape or P\n"
             "Full screen: F11   Developer overlay: F12   This help: F1")


def panels():
    def panel(name, title, buttons, lines=()):
        """A centred box with its title, `lines` of (name, text, y, size, colour) and its buttons in a
        row centred along the bottom."""
        count = len(buttons)
        kids = [obj("Dim", stretch(), image((0, 0, 0, 0.55))),
                obj("Box", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (520, 340)), image((0.12, 0.2, 0.1, 0.95)),
                    children=[label("Title", title, rect((0.5, 0), (0.5, 0), (0, 20), (480, 56)), 40,
                                    (1, 0.86, 0.3, 1))]
                    + [label(n, t, rect((0.5, 0), (0.5, 0), (0, y), (480, size + 14)), size, colour)
                       for n, t, y, size, colour in lines]
                    + [button(b[0], b[0], rect((0.5, 1), (0.5, 1), (170 * (i - (count - 1) / 2), -28), (150, 64)),
                              calls(b))
                       for i, b in enumerate(buttons)])]
        return obj(name, stretch(), active=False, children=kids)

    def calls(b):
        return b[1] if isinstance(b[1], list) else [b[1]]

    white, gold, soft = (1, 1, 1, 1), (1, 0.86, 0.3, 1), (0.85, 0.9, 0.8, 1)
    balance = [("BalanceCaption", "Balance", 140, 20, soft), ("Score", "0", 166, 34, white)]
    home, restart = ("Home", call(GC, "GameCntroller.BtnHome")), ("Restart", call(GC, "GameCntroller.BtnRestart"))
    return obj("Panels", comp("Canvas", sortOrder=2, **FIT), children=[
        # Notice: why the game paused by itself (the controller in use was disconnected).
        panel("PausePanel", "Paused", [("Resume", call(GC, "GameCntroller.Resume")), restart, home],
              [("Notice", "", 110, 26, gold)]),
        # An interstitial goes up over the way from a won level to the level selection.
        panel("SuccessPanel", "Level Complete",
              [("Next", [call(ADS, "AdController.ShowInterstitialAd"), call(GC, "GameCntroller.BtnNext")]),
               restart, home],
              [("Reward", "+300 points", 88, 30, gold)] + balance),
        panel("FailPanel", "Level Failed", [restart, home], [("Missing", "", 92, 22, white)] + balance),
        # Below the clock and clear of the minimap and the action buttons; the level waits while it is open.
        # With a gamepad connected, a line under the keys names its buttons.
        obj("Help", stretch(), comp("HelpPause"), comp("PadControlsHelp", padLine="Panels/Help/Box/Pad"),
            active=False, children=[
            obj("Box", rect((0.5, 0), (0.5, 0), (0, 140), (820, 250)), image((0.05, 0.08, 0.05, 0.9)),
                children=[label("Text", HELP_TEXT, stretch(20), 22, align="Left"),
                          label("Pad", "", rect((0.5, 1), (0.5, 1), (0, -6), (780, 50)), 20, soft,
                                align="Left")])]),
    ])
