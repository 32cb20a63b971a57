"""What every hunting map has around its land and animals: the music and UI sound, the camera, the
level list, the game controller, the HUD and the pause / success / fail panels. The paths the
pieces name (HUD/..., Panels/..., Levels/..., "Lion", "GameController") are the ones made here."""
from kit.ads import ADS
from kit.objects import call, comp, obj
from kit.ui import button, image, label, rect, stretch, touch_button

GC = "GameController"


def music_source():
    return obj("Music Source", comp("AudioSource", clip="music", loop=True, playOnEnable=True, outputGroup="Music",
                                    volume=0.7), comp("KeepOneAcrossLoads"))


def ui_sound():
    """The buttons' click, as loud as the settings panel of the main menu left it."""
    return obj("UI Sound", comp("AudioSource", outputGroup="SFX"), comp("SoundVolumeC"))


def main_camera():
    return obj("Main Camera", comp("Camera", fieldOfView=60, farClip=400), comp("ARPGcameraC", target="Lion"),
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


def game_controller(level_count, spawn_points, scene_name, level_save, level_selection):
    """The map's controller: `spawn_points` are where the lion may start ({"position", "rotation"}),
    `level_save` the store key of the map's reached level, `level_selection` the scene Home leads to."""
    return obj(GC,
               comp("GameCntroller", canvasSuccess="Panels/SuccessPanel", canvasFail="Panels/FailPanel",
                    canvasPause="Panels/PausePanel", myLevels=["Levels/Level %d" % i for i in range(level_count)],
                    _MyPlayer="Lion", MapC="HUD", isActiveEnemyBar="HUD/EnemyBar", Uic="HUD/Controls",
                    PlayerPositions=spawn_points, _SuccessScore="Panels/SuccessPanel/Box/Score",
                    _FailScore="Panels/FailPanel/Box/Score", EnemyBar="HUD/EnemyBar/Fill",
                    EnemyName="HUD/EnemyBar/Name", SceneName=scene_name, myLevelSave=level_save,
                    _levelSelection=level_selection),
               comp("KeyShortcut", key="escape", onKey=[call(GC, "GameCntroller.Pause")]),
               comp("KeyToggle", key="f1", target="Panels/Help"),
               comp("FullScreenOption"))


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
            obj("Swipe", comp("RectTransform", anchorMin=[0.4, 0.2], anchorMax=[1, 1], pivot=[0.5, 0.5],
                              position=[0, 0], size=[0, 0]),
                image((1, 1, 1, 0)), comp("SwipeArea")),
            obj("Joystick", rect((0, 1), (0, 1), (40, -40), (190, 190)), image((1, 1, 1, 0.16)),
                comp("VirtualJoystick", radius=75, knob="HUD/Controls/Joystick/Knob"),
                children=[obj("Knob", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (76, 76)),
                              image((1, 1, 1, 0.4), hitTest=False))]),
            # Inside the controls, so it goes with them while paused and once the level is over.
            button("PauseButton", "II", rect((0, 0), (0, 0), (16, 14), (60, 56)),
                   [call(GC, "GameCntroller.Pause")]),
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
                   # Below the 320 x 50 ad banner along the top edge.
                   label("Time", "03:00", rect((0.5, 0), (0.5, 0), (0, 54), (220, 50)), 42),
                   obj("Progress", rect((0.5, 0), (0.5, 0), (0, 108), (360, 16)), image(dark),
                       children=[obj("Fill", stretch(3), image((0.35, 0.85, 0.3, 1), fill=0))]),
                   obj("EnemyBar", rect((0.5, 0), (0.5, 0), (0, 132), (320, 40)), image(dark), active=False,
                       children=[obj("Fill", comp("RectTransform", anchorMin=[0, 0.55], anchorMax=[1, 1],
                                                  pivot=[0.5, 0.5], position=[0, 0], size=[-8, -4]),
                                     image((0.9, 0.2, 0.15, 1))),
                                 label("Name", "", comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 0.55],
                                                        pivot=[0.5, 0.5], position=[0, 0], size=[0, 0]), 18)]),
                   gauges,
                   controls,
               ])


HELP_TEXT = ("Move: W A S D or arrows, left stick, on-screen joystick\n"
             "Turn the camera: hold the right mouse button, right stick, swipe\n"
             "Bite: J or Left Ctrl   Swipe: K or Left Alt   Jump: Space\n"
             "Run: Left Shift   Howl: Q   Minimap: M   Pause: Escape\n"
             "Full screen: F5   Developer overlay: F12   This help: F1")


def panels():
    def panel(name, title, buttons, score=None):
        kids = [obj("Dim", stretch(), image((0, 0, 0, 0.55))),
                obj("Box", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (520, 340)), image((0.12, 0.2, 0.1, 0.95)),
                    children=[label("Title", title, rect((0.5, 0), (0.5, 0), (0, 24), (480, 56)), 40,
                                    (1, 0.86, 0.3, 1))]
                    + ([label("Score", "0", rect((0.5, 0), (0.5, 0), (0, 96), (480, 48)), 34)] if score else [])
                    + [button(b[0], b[0], rect((0.5, 1), (0.5, 1), (-170 + 170 * i, -28), (150, 64)), calls(b))
                       for i, b in enumerate(buttons)])]
        return obj(name, stretch(), active=False, children=kids)

    def calls(b):
        return b[1] if isinstance(b[1], list) else [b[1]]

    home, restart = ("Home", call(GC, "GameCntroller.BtnHome")), ("Restart", call(GC, "GameCntroller.BtnRestart"))
    return obj("Panels", comp("Canvas", sortOrder=2, referenceResolution=[1280, 720]), children=[
        panel("PausePanel", "Paused", [("Resume", call(GC, "GameCntroller.Resume")), restart, home]),
        # An interstitial goes up over the way from a won level to the level selection.
        panel("SuccessPanel", "Level Complete",
              [("Next", [call(ADS, "AdController.ShowInterstitialAd"), call(GC, "GameCntroller.BtnNext")]),
               restart, home], True),
        panel("FailPanel", "Level Failed", [restart, home], True),
        obj("Help", stretch(), active=False, children=[
            obj("Box", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (860, 260)), image((0.05, 0.08, 0.05, 0.9)),
                children=[label("Text", HELP_TEXT, stretch(20), 22, align="Left")])]),
    ])
