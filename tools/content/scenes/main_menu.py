"""MainMenu: the first screen. Play, the settings (sound, the window and the look, the controls
page where every action can be rebound, the profile), the star rating with its store
page or feedback mail, the maker's other games and Exit; the player's name, age and avatar at the
top left.

Places kept for the rewards, filled by the rewards module (kit/rewards.py), which adds its components
and children to these objects: "Menu/Rewards/Balance" (the points balance, top right),
"Menu/Rewards/DailyReward" and "Menu/Rewards/Spin" (the daily-reward and free-spin buttons, bottom left
and right), and the panel "Menu/DailyLoginPanel" that MainMenu.GiftWindow shows and hides. The module
also adds the wheel's panel on top of everything, the reward core and the menu's reward controller."""
from kit import rewards
from kit.ads import ADS, ad_objects, watch_video_button
from kit.menu import GOLD, INK, PALE, PANEL, backdrop, picture, canvas, menu_sounds, modal, slider, text_field
from kit.objects import call, comp, obj
from kit.ui import CLICK, button, image, label, rect, stretch

MENU = "MenuController"
SETTINGS = "Settings"
RATE_LINK = "https://maneholt.example/store/rate"
MORE_GAMES_LINK = "https://maneholt.example/games"
REWARDS = rewards.Paths("Menu", balance="Menu/Rewards/Balance", gift="Menu/Rewards/DailyReward",
                        spin_button="Menu/Rewards/Spin")
AVATARS = ["LionIcon", "WolfIcon", "ZebraIcon", "DeerIcon", "HyenaIcon", "BuffaloIcon"]
TAGLINE = "Hunt the wild, one level at a time."


def menu_call(op, arg=None):
    return call(MENU, "MainMenu." + op, arg)


def settings_call(op, arg=None):
    return call(SETTINGS, "SettingGameC." + op, arg)


def options_call(op, arg=None):
    return call(SETTINGS, "GameOptions." + op, arg)


def profile_badge():
    """Top left: avatar, name and age; a tap opens the profile."""
    return obj("Profile", rect((0, 0), (0, 0), (20, 20), (420, 84)), image((0.05, 0.08, 0.05, 0.8)),
               comp("Button", onClick=[CLICK, menu_call("InfoPanelButton", True)]), children=[
                   obj("Avatar", rect((0, 0.5), (0, 0.5), (10, 0), (64, 64)), picture(AVATARS[0])),
                   obj("Name", rect((0, 0), (0, 0), (86, 8), (324, 36)),
                       comp("Text", text="Unknown", fontSize=24, color=list(PALE), alignment="Left", wrap=False)),
                   label("AgeCaption", "Age", rect((0, 0), (0, 0), (86, 46), (50, 30)), 22, (0.7, 0.75, 0.65, 1),
                         "Left"),
                   label("Age", "12", rect((0, 0), (0, 0), (136, 46), (120, 30)), 22, PALE, "Left")])


def main_column():
    """The main buttons, a column in the middle of the screen."""
    rows = [("Play", "Play", [menu_call("PlayButton")], 84),
            ("Settings", "Settings", [menu_call("InfoPanelButton", True)], 64),
            ("Rate", "Rate the game", [menu_call("RateWindow")], 64),
            ("MoreGames", "More games", [menu_call("MoreGames")], 64),
            ("Exit", "Exit", [menu_call("ExitGame")], 64)]
    kids, y = [], 0
    for name, caption, calls, height in rows:
        kids.append(button(name, caption, rect((0.5, 0), (0.5, 0), (0, y), (340, height)), calls))
        y += height + 14
    return obj("Main", rect((0.5, 0.5), (0.5, 0.5), (0, 100), (340, y - 14)), active=False, children=kids)


def rewards_places():
    """The places of the rewards, filled by the rewards module."""
    return obj("Rewards", stretch(), children=[
        rewards.fill(obj("Balance", rect((1, 0), (1, 0), (-20, 20), (240, 64))), *rewards.balance_parts(REWARDS)),
        rewards.fill(obj("DailyReward", rect((0, 1), (0, 1), (20, -20), (200, 84))),
                     *rewards.gift_parts(REWARDS, [menu_call("GiftWindow", True)])),
        rewards.fill(obj("Spin", rect((1, 1), (1, 1), (-20, -20), (200, 84))), *rewards.spin_parts(REWARDS)),
    ])


def hidden(o):
    o["active"] = False
    return o


def rate_panel():
    """The rating: five stars (a tap fills up to the one tapped), then Rate, shown after the first tap."""
    stars = []
    for i in range(5):
        stars.append(obj("Star%d" % (i + 1), rect((0.5, 0), (0.5, 0), (-176 + 88 * i, 120), (72, 72)),
                         image((0.05, 0.08, 0.05, 1)),
                         comp("Button", onClick=[CLICK, menu_call("GetStar", i)]),
                         children=[obj("Fill", stretch(4), image(GOLD, fill=0, hitTest=False)),
                                   label("Glyph", "\u2605", stretch(), 48, (1, 1, 1, 0.9))]))
    return modal("RatePanel", "Enjoying Maneholt?", (560, 360), [
        label("Ask", "Tap the stars to rate it", rect((0.5, 0), (0.5, 0), (0, 74), (500, 36)), 24),
        obj("Stars", stretch(), children=stars),
        hidden(button("RateButton", "Rate", rect((0.5, 1), (0.5, 1), (-100, -28), (170, 60)), [menu_call("RateNow")])),
        button("Close", "Not now", rect((0.5, 1), (0.5, 1), (100, -28), (170, 60)),
               [menu_call("ClosePanel", "Menu/RatePanel")]),
    ], close=[menu_call("ClosePanel", "Menu/RatePanel")])


def sound_page():
    base = "Menu/PlayerInfoPanel/Box/Pages/SoundPage/"

    def row(i, caption, name, lo, hi, calls, value=None):
        y = 10 + 70 * i
        return [label(name + "Label", caption, rect((0, 0), (0, 0), (30, y), (220, 40)), 26, PALE, "Left"),
                slider(name, base + name, rect((0, 0), (0, 0), (260, y + 4), (360, 32)), lo, hi, calls, value)]

    kids = (row(0, "Master volume", "MasterSlider", 0, 1, [options_call("SetMasterVolume")])
            + row(1, "Music", "MusicSlider", 0, 1, [settings_call("MusicButton")])
            + row(2, "Button clicks", "ClickSlider", 0, 1, [settings_call("ClickButton")])
            + row(3, "Music channel", "MusicMix", -40, 0, [call(SETTINGS, "musicmanger.SetMusicVolume")], 0)
            + row(4, "Effects channel", "EffectsMix", -40, 0, [call(SETTINGS, "musicmanger.SetSfxVolume")], 0))
    return obj("SoundPage", stretch(), active=False, children=kids)


GAME_PAGE = "Menu/PlayerInfoPanel/Box/Pages/GamePage/"


def game_page():
    """The window, the picture and the look: toggles that name their state, two sliders with their
    value beside them, and the way to the controls page."""
    base = GAME_PAGE

    def caption(i, text):
        return label("Caption%d" % i, text, rect((0, 0), (0, 0), (30, 8 + 58 * i), (250, 40)), 26, PALE, "Left")

    def toggle(i, text, name, op):
        return [caption(i, text),
                button(name, "Off", rect((0, 0), (0, 0), (290, 6 + 58 * i), (140, 44)), [options_call(op)],
                       color=(0.75, 0.62, 0.3, 1))]

    def ranged(i, text, name, lo, hi, op, value):
        return [caption(i, text),
                slider(name, base + name, rect((0, 0), (0, 0), (290, 12 + 58 * i), (250, 32)), lo, hi,
                       [options_call(op)], value),
                label(name + "Value", "", rect((0, 0), (0, 0), (556, 8 + 58 * i), (100, 40)), 24, PALE, "Left")]

    kids = (toggle(0, "Full screen (F11)", "FullScreen", "ToggleFullScreen")
            + toggle(1, "Vertical sync", "Vsync", "ToggleVsync")
            + ranged(2, "Render scale", "RenderScale", 0.5, 1, "SetRenderScale", 1)
            + toggle(3, "Invert look up/down", "InvertLook", "ToggleInvertLook")
            + ranged(4, "Look sensitivity", "LookSensitivity", 0.25, 3, "SetLookSensitivity", 1)
            + [button("Controls", "Controls...", rect((0.5, 0), (0.5, 0), (0, 6 + 58 * 5), (300, 56)),
                      [call(SETTINGS, "ControlsPage.Open")])])
    return obj("GamePage", stretch(), active=False, children=kids)


def game_options():
    base = GAME_PAGE
    return comp("GameOptions", fullScreenState=base + "FullScreen/Label", vsyncState=base + "Vsync/Label",
                invertLookState=base + "InvertLook/Label", renderScaleSlider=base + "RenderScale",
                renderScaleValue=base + "RenderScaleValue",
                masterVolumeSlider="Menu/PlayerInfoPanel/Box/Pages/SoundPage/MasterSlider",
                lookSensitivitySlider=base + "LookSensitivity", lookSensitivityValue=base + "LookSensitivityValue")


# The actions a player may rebind, in the page's order, with the names the page gives them. Talking
# and using stay on E and Return (the scene objects name their key), the menus on their keys.
CONTROL_ROWS = [("Fire1", "Bite"), ("Fire2", "Swipe"), ("Jump", "Jump"), ("Boost", "Run"), ("Howl", "Howl"),
                ("Pause", "Pause"), ("Vertical+", "Walk forward"),
                ("Vertical-", "Walk back"), ("Horizontal-", "Turn left"), ("Horizontal+", "Turn right")]
CONTROLS = "Menu/ControlsPanel/"
SLOT_X = {"Key1": 206, "Key2": 324, "Pad1": 452, "Pad2": 570}


def controls_call(op, arg=None):
    return call(SETTINGS, "ControlsPage." + op, arg)


def slot_button(name, action):
    return obj(name, rect((0, 0), (0, 0), (SLOT_X[name], 0), (114, 38)), image(PALE),
               comp("Button", onClick=[CLICK, controls_call("Capture", action + " " + name)]),
               children=[label("Label", "-", stretch(2), 18, INK)])


def control_row(i, action, caption):
    kids = [label("Name", caption, rect((0, 0), (0, 0), (14, 0), (190, 38)), 22, PALE, "Left"),
            slot_button("Key1", action), slot_button("Key2", action)]
    if action[-1] in "+-":  # walking on a gamepad is the left stick's
        kids.append(label("Stick", "left stick", rect((0, 0), (0, 0), (452, 0), (232, 38)), 20,
                          (0.7, 0.75, 0.65, 1)))
    else:
        kids += [slot_button("Pad1", action), slot_button("Pad2", action)]
    return obj(action, rect((0, 0), (0, 0), (0, 104 + 42 * i), (700, 38)), children=kids)


def controls_panel():
    """Every action with two keyboard-and-mouse slots and two gamepad slots; a slot waits for the
    next key or button, over everything else, until one comes or Escape."""
    close = [controls_call("Close")]
    heads = [label("KeysHead", "Keyboard and mouse", rect((0, 0), (0, 0), (206, 70), (232, 30)), 20, GOLD),
             label("PadHead", "Gamepad", rect((0, 0), (0, 0), (452, 70), (232, 30)), 20, GOLD)]
    rows = obj("Rows", stretch(), children=[control_row(i, a, c) for i, (a, c) in enumerate(CONTROL_ROWS)])
    below = 104 + 42 * len(CONTROL_ROWS) + 10
    panel = modal("ControlsPanel", "Controls", (700, below + 116), heads + [
        rows,
        label("Message", "", rect((0.5, 0), (0.5, 0), (0, below), (660, 30)), 18, PALE),
        button("Reset", "Reset to defaults", rect((0.5, 1), (0.5, 1), (-130, -16), (240, 60)),
               [controls_call("ResetDefaults")], color=(0.75, 0.62, 0.3, 1)),
        button("Done", "Done", rect((0.5, 1), (0.5, 1), (130, -16), (200, 60)), close),
    ], close=close)
    capture = obj("Capture", stretch(), image((0, 0, 0, 0.7)), comp("CancelAction", onCancel=[controls_call("CancelCapture")]),
                  active=False, children=[
                      obj("Box", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (600, 160)), image(PANEL), children=[
                          label("Prompt", "", stretch(16), 28, GOLD)])])
    panel["children"].append(capture)
    return panel


def controls_page():
    return comp("ControlsPage", actions=[a for a, _ in CONTROL_ROWS], labels=[c for _, c in CONTROL_ROWS],
                panel=CONTROLS[:-1], rows=CONTROLS + "Box/Rows", captureOverlay=CONTROLS + "Capture",
                capturePrompt=CONTROLS + "Capture/Box/Prompt", message=CONTROLS + "Box/Message")


def avatar_picker():
    """Six avatars on two pages of three, with a dot for each page."""
    base = "Menu/PlayerInfoPanel/Box/Pages/ProfilePage/Avatars/"
    pages, dots = [], []
    for p in range(2):
        picks = [obj("Pick%d" % (3 * p + k), rect((0, 0.5), (0, 0.5), (64 + 84 * k, 0), (72, 72)), picture(AVATARS[3 * p + k]),
                     comp("Button", onClick=[CLICK, settings_call("GetAvatarIndex", 3 * p + k)]))
                 for k in range(3)]
        pages.append(obj("Page%d" % (p + 1), stretch(), active=False, children=picks))
        dots.append(obj("Dot%d" % (p + 1), rect((0.5, 1), (0.5, 1), (-12 + 24 * p, 4), (12, 12)), image(GOLD),
                        active=False))

    def turn(p):
        return [CLICK, call(base[:-1], "ScollC.GetCUrrentScroll", base + "Page%d" % (p + 1)),
                call(base[:-1], "ScollC.GetCurrentImage", base + "Dot%d" % (p + 1))]

    arrows = [button("Previous", "<", rect((0, 0.5), (0, 0.5), (0, 0), (50, 72)), turn(0)[1:]),
              button("Next", ">", rect((0, 0.5), (0, 0.5), (324, 0), (50, 72)), turn(1)[1:])]
    return obj("Avatars", rect((0, 0), (0, 0), (250, 6), (380, 96)),
               comp("ScollC", CurrentScroll=base + "Page1", CurrentActiveImage=base + "Dot1"),
               children=pages + dots + arrows)


def profile_page():
    base = "Menu/PlayerInfoPanel/Box/Pages/ProfilePage/"
    # Short enough for the name to fit the badge at the top of the menu.
    fields = [("Name", "NameField", "Your name", 16, "SetName", "Standard"),
              ("Age", "AgeField", "Your age", 3, "Setage", "IntegerNumber"),
              ("Country", "CountryField", "Where you play from", 40, "SetCountryName", "Standard"),
              ("E-mail", "EmailField", "you@example.com", 64, "SetEmail", "Standard")]
    kids = [obj("Avatar", rect((0, 0), (0, 0), (30, 6), (96, 96)), picture(AVATARS[0])),
            label("AvatarCaption", "Avatar", rect((0, 0), (0, 0), (136, 36), (110, 36)), 24, PALE, "Left"),
            avatar_picker()]
    for i, (caption, name, hint, limit, op, content) in enumerate(fields):
        y = 124 + 60 * i
        kids.append(label(name + "Label", caption, rect((0, 0), (0, 0), (30, y), (160, 44)), 24, PALE, "Left"))
        kids.append(text_field(name, base + name, rect((0, 0), (0, 0), (190, y), (440, 46)), hint, limit,
                               [settings_call(op)], content))
    return obj("ProfilePage", stretch(), active=False, children=kids)


def settings_panel():
    base = "Menu/PlayerInfoPanel/Box/"
    tabs = []
    for i, (name, caption, page) in enumerate([("SoundTab", "Sound", "SoundPage"), ("GameTab", "Game", "GamePage"),
                                               ("ProfileTab", "Profile", "ProfilePage")]):
        x = -220 + 220 * i
        tabs.append(button(name, caption, rect((0.5, 0), (0.5, 0), (x, 80), (200, 50)),
                           [settings_call("MyCanvas", base + "Pages/" + page),
                            settings_call("CurrentImage", base + name + "Line")],
                           color=(0.75, 0.62, 0.3, 1)))
        tabs.append(obj(name + "Line", rect((0.5, 0), (0.5, 0), (x, 134), (200, 6)), image(GOLD), active=False))
    close = [menu_call("InfoPanelButton", False)]
    return modal("PlayerInfoPanel", "Settings", (680, 620), tabs + [
        obj("Pages", rect((0.5, 0), (0.5, 0), (0, 156), (680, 370)), children=[sound_page(), game_page(),
                                                                                profile_page()]),
        button("Done", "Done", rect((0.5, 1), (0.5, 1), (0, -20), (200, 60)), close),
    ], close=close)


def build(out):
    panel = "Menu/PlayerInfoPanel/Box/"
    sound = panel + "Pages/SoundPage/"
    profile = panel + "Pages/ProfilePage/"
    out.write("scenes/MainMenu.json", {"objects": menu_sounds() + [
        obj(MENU, comp("MainMenu", RateLink=RATE_LINK, MoreGamesLink=MORE_GAMES_LINK,
                       StarsArray=["Menu/RatePanel/Box/Stars/Star%d/Fill" % (i + 1) for i in range(5)],
                       canvasRate="Menu/RatePanel", RateButton="Menu/RatePanel/Box/RateButton", MainPanel="Menu/Main",
                       DailyLoginPanel="Menu/DailyLoginPanel", PlayerInfoPanel="Menu/PlayerInfoPanel"),
            comp("FullScreenOption")),
        obj(SETTINGS,
            comp("SettingGameC", MusicGame="Music Source", ClickSound="UI Sound", MusicSlider=sound + "MusicSlider",
                 ClickSlider=sound + "ClickSlider", PlayerName=profile + "NameField", CountryName=profile + "CountryField",
                 emailAdressC=profile + "EmailField", AgeField=profile + "AgeField", SoundPanel=sound[:-1],
                 CurrentUnderLineImage=panel + "SoundTabLine", PlayerAvatar=profile + "Avatar",
                 spPlayerAvatar=AVATARS, PlayerActuallAvatar="Menu/Profile/Avatar",
                 PlayerNameOnMenu="Menu/Profile/Name", PlayerAge="Menu/Profile/Age"),
            comp("musicmanger", musicSlider=sound + "MusicMix", sfxSlider=sound + "EffectsMix"),
            game_options(), controls_page()),
        canvas("Menu", children=[
            backdrop((0.1, 0.2, 0.12, 1), (0.06, 0.11, 0.07, 1)),
            label("Title", "MANEHOLT", rect((0.5, 0), (0.5, 0), (0, 110), (700, 100)), 84, GOLD),
            obj("Tagline", rect((0.5, 0), (0.5, 0), (0, 206), (700, 40)),
                comp("Text", text=TAGLINE, fontSize=26, color=[1, 1, 1, 0.85], alignment="Centre"),
                comp("TextEffect", txt="Menu/Tagline")),
            profile_badge(),
            main_column(),
            rewards_places(),
            # Below the balance at the top right, under the panels: points for a rewarded video and the
            # ad consent form.
            watch_video_button(rect((1, 0), (1, 0), (-20, 100), (300, 60))),
            button("AdChoices", "Ad choices", rect((1, 0), (1, 0), (-20, 172), (300, 52)),
                   [call(ADS, "AdController.LoadConsentScene")], color=(0.75, 0.62, 0.3, 1)),
            rewards.fill_calendar(REWARDS, obj("DailyLoginPanel", stretch(), active=False)),
            rate_panel(),
            settings_panel(),
            controls_panel(),
            rewards.spin_panel(REWARDS),
        ]),
    ] + rewards.root_objects(REWARDS) + ad_objects()})
    rewards.build(out)  # the calendar's day cell
