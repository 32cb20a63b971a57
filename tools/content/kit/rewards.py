"""The daily rewards and the prize wheel of the main menu: the reward core with its calendar view,
the calendar panel, the reward pop-up, the wheel panel, the menu's reward controller, and the
day-cell template the calendar copies once per day.

The main menu module places these pieces: `root_objects()` at the scene's top level; the calendar
into its "DailyLoginPanel" place (`fill_calendar`) and `spin_panel()` into its canvas after
everything else, so they draw on top; and the parts of the balance label, the daily-gift button and
the spin button (`balance_parts`, `gift_parts`, `spin_parts`) into the places it keeps for them
(`fill`). `Paths` says where those places are; every other path is built from them.
"""
import math

from kit.objects import call, comp, obj
from kit.ui import CLICK, button, image, label, rect, stretch, text

DAY_CELL = "templates/rewards/day_cell.json"
SPIN_KEY = "SpinReward"  # the free-spin flag's key in the store

# Seven days: points and the picture of each.
DAYS = [(100, "RewardCoins"), (150, "RewardCoins"), (200, "RewardCoins"), (250, "RewardCoinBag"),
        (300, "RewardCoinBag"), (400, "RewardCoinBag"), (600, "RewardChest")]

# The wheel's segments clockwise from the top; the face picture colours them in the same order.
WHEEL_VALUES = [100, 50, 300, 150, 500, 200, 400, 250]
WHEEL_SIZE = 440          # layout units across
LABEL_RADIUS = 150        # layout units from the hub to a segment's value
WHEEL_AT = (0, -1000, 0)  # where the wheel's trigger volumes turn, clear of anything else
SEGMENT_RADIUS = 1.5      # metres from the hub to the pointer

GOLD = (0.98, 0.78, 0.22, 1)
INK = (0.16, 0.1, 0.05, 1)
PANEL = (0.16, 0.1, 0.26, 0.97)

CELL = (156, 230)
CELL_SPACING = (14, 14)


class Paths:
    """Where the pieces sit. `ui` is the canvas path; `balance`, `gift` and `spin_button` the places
    of the balance label, the daily-gift button and the spin button (paths from the scene's roots);
    `menu` and `core` the root objects of the reward controller and the reward core."""

    def __init__(self, ui, balance=None, gift=None, spin_button=None, menu="DailyRewardMenu", core="DailyRewards"):
        self.ui, self.menu, self.core = ui, menu, core
        self.balance = balance or ui + "/Balance"
        self.gift = gift or ui + "/GiftButton"
        self.spin_button = spin_button or ui + "/SpinButton"
        self.calendar = ui + "/DailyLoginPanel"
        self.window = self.calendar + "/Window"
        self.pop = self.calendar + "/RewardPop/Box"
        self.spin = ui + "/SpinPanel"
        self.wheel = self.spin + "/Wheel"


def fill(place, components=(), children=()):
    """Adds components and children to a place another module laid out (an object dict)."""
    if components:
        place.setdefault("components", []).extend(components)
    if children:
        place.setdefault("children", []).extend(children)
    return place


def build(out):
    out.write(DAY_CELL, day_cell())


# ---- The day cell ----------------------------------------------------------------------------


def day_cell():
    """One calendar day: "Day n" on top, the picture, the amount; a tick over it once claimed. The
    cell's own picture is its background, which the calendar colours."""
    return obj("DayCell",
               rect((0, 0), (0, 0), (0, 0), CELL),
               image((1, 1, 1, 1)),
               comp("DailyRewardUI", showRewardName=True, textDay="Day", textReward="Amount",
                    imageRewardBackground=".", imageReward="Picture", claimedMark="Claimed",
                    colorClaim=list(GOLD)),
               children=[
                   label("Day", "Day", rect((0.5, 0), (0.5, 0), (0, 20), (140, 34)), 26, INK),
                   obj("Picture", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (100, 100)),
                       comp("Image", sprite="RewardCoins", color=[1, 1, 1, 1])),
                   label("Amount", "", rect((0.5, 1), (0.5, 1), (0, -18), (150, 34)), 24, INK),
                   obj("Claimed", stretch(), image((0.1, 0.06, 0.02, 0.5)), active=False, children=[
                       obj("Tick", rect((0.5, 0.5), (0.5, 0.5), (0, -4), (72, 72)),
                           comp("Image", sprite="RewardClaimed", color=[1, 1, 1, 1])),
                       obj("Band", rect((0.5, 1), (0.5, 1), (0, -14), (156, 42)), image((0.18, 0.58, 0.26, 1)),
                           children=[label("Label", "CLAIMED", stretch(), 24)]),
                   ]),
               ])


# ---- The reward core and the menu's controller -------------------------------------------------


def root_objects(p):
    """The reward core with its calendar view, and the menu's reward controller."""
    return [core_object(p), menu_object(p)]


def core_object(p):
    w = p.window
    return obj(p.core,
               comp("DailyRewards", isSingleton=False,
                    rewards=[{"unit": "Points", "reward": amount, "sprite": picture} for amount, picture in DAYS]),
               comp("DailyRewardsInterface",
                    canvas=p.calendar, dailyRewardPrefab=DAY_CELL, isDebug=False,
                    panelDebug=w + "/Debug", buttonAdvanceDay=w + "/Debug/AdvanceDay",
                    buttonAdvanceHour=w + "/Debug/AdvanceHour", buttonReset=w + "/Debug/Reset",
                    panelReward=p.pop + "/Won", textReward=p.pop + "/Won/Text",
                    buttonCloseReward=p.pop + "/Collect", imageReward=p.pop + "/Won/Picture",
                    buttonClose=w + "/Close", buttonCloseWindow=w + "/X", textTimeDue=w + "/Status",
                    dailyRewardsGroup=w + "/Days", menuC=p.menu))


def menu_object(p):
    """The reward controller, with the balance label, gift badge and spin button the places hold."""
    balance, badge, spin_button = p.balance + "/Value", p.gift + "/Badge/Value", p.spin_button
    return obj(p.menu, comp(
        "DailyRewardMenu",
        listC=[{"unit": "TotalScore", "reward": amount,
                "_rewardIntruction": "%d points are in your balance, and the prize wheel has a free spin "
                                     "for you." % amount} for amount, _ in DAYS],
        _TotalScore=balance, _rewardIntruction=p.pop + "/Instruction", GiftNumber=badge,
        SpinNumber=spin_button + "/Label", _ButtonsToClaim=[p.window + "/DayButtons/Day%d" % d for d in range(1, 8)],
        RewardPop=p.calendar + "/RewardPop", RewardScroll=p.calendar, SpinButton_Func=spin_button,
        spinBackGround=p.spin, SpinnerWhel=p.wheel, strSpinReward=SPIN_KEY))


def _pulse(name="Pulse", size=0.07, length=0.9):
    return {"name": name, "length": length, "loop": True, "scale": [size, size, 0], "turn": [0, 0, 0]}


# ---- The calendar panel ----------------------------------------------------------------------


def calendar_panel(p):
    """The calendar as a panel of its own, for a menu without a place for it."""
    return fill_calendar(p, obj("DailyLoginPanel", stretch(), active=False))


def fill_calendar(p, place):
    """Fills the menu's (hidden, full-screen) "DailyLoginPanel" place with the calendar: seven day
    cells (copied in at start) under seven day buttons, the status line, the close buttons, the
    debug panel (shown only with the developer options) and the reward pop-up."""
    back = comp("CancelAction", onCancel=[call(p.core, "DailyRewardsInterface.OnButtonClose")])
    return fill(place, [image((0, 0, 0, 0.6)), back], [calendar_window(p), reward_pop(p)])


def calendar_window(p):
    days_area = comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], position=[0, 20],
                     size=[-40, -300])
    grid = comp("GridLayout", cellSize=list(CELL), spacing=list(CELL_SPACING), padding=[0, 30], centre=True)
    return obj("Window", stretch(24), image(PANEL), children=[
        label("Title", "DAILY REWARDS", rect((0.5, 0), (0.5, 0), (0, 18), (600, 56)), 44, GOLD),
        label("Status", "", rect((0.5, 0), (0.5, 0), (0, 80), (900, 40)), 28),
        obj("Days", days_area, grid),
        obj("DayButtons", days_area, grid, children=[day_button(p, d) for d in range(1, 8)]),
        button("Close", "Close", rect((0.5, 1), (0.5, 1), (0, -22), (220, 64)), []),
        button("X", "X", rect((1, 0), (1, 0), (-16, 16), (64, 64)), [], (0.85, 0.3, 0.25, 1)),
        obj("Debug", rect((0, 1), (0, 1), (16, -16), (420, 64)), active=False, children=[
            button("AdvanceDay", "+1 day", rect((0, 0), (0, 0), (0, 0), (130, 64)), [], (0.6, 0.8, 1, 1)),
            button("AdvanceHour", "+1 hour", rect((0, 0), (0, 0), (140, 0), (130, 64)), [], (0.6, 0.8, 1, 1)),
            button("Reset", "Reset", rect((0, 0), (0, 0), (280, 0), (130, 64)), [], (0.6, 0.8, 1, 1)),
        ]),
    ])


def day_button(p, day):
    """A day's claim button over its cell: invisible and dead until its day opens, then a pulsing
    glow with "TAP TO CLAIM" on it."""
    path = "%s/DayButtons/Day%d" % (p.window, day)
    glow = (1, 0.97, 0.75, 1)
    edges = [("Top", (0, 0), (1, 0), (0, -5), (10, 6)), ("Bottom", (0, 1), (1, 1), (0, 5), (10, 6)),
             ("Left", (0, 0), (0, 1), (-5, 0), (6, 10)), ("Right", (1, 0), (1, 1), (5, 0), (6, 10))]
    frame = obj("Glow", stretch(), active=False, children=[
        obj(name, comp("RectTransform", anchorMin=list(lo), anchorMax=list(hi), pivot=[0.5, 0.5], position=list(at),
                       size=list(size)), image(glow)) for name, lo, hi, at, size in edges])
    return obj("Day%d" % day,
               image((1, 1, 1, 0)),
               comp("Button", interactable=False, onClick=[CLICK, call(p.menu, "DailyRewardMenu.UpdateOnClaim")]),
               comp("TransformAnimation", states=[_pulse()]),
               comp("InteractableLook", shownWhileInteractable=[path + "/Glow", path + "/Tag"]),
               children=[
                   frame,
                   obj("Tag", rect((0.5, 0), (0.5, 0.5), (0, 0), (150, 34)), image((0.86, 0.18, 0.14, 1)),
                       active=False, children=[label("Label", "TAP TO CLAIM", stretch(), 20)]),
               ])


def reward_pop(p):
    """What a claim shows: the calendar's "You got ..." with the picture, the menu's note, and
    the button that collects it and closes the calendar."""
    box = obj("Box", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (620, 420)), image((0.22, 0.14, 0.34, 1)), children=[
        label("Title", "REWARD CLAIMED!", rect((0.5, 0), (0.5, 0), (0, 18), (560, 50)), 38, GOLD),
        obj("Won", rect((0.5, 0), (0.5, 0), (0, 80), (560, 130)), active=False, children=[
            obj("Picture", rect((0, 0.5), (0, 0.5), (20, 0), (120, 120)),
                comp("Image", sprite="RewardCoins", color=[1, 1, 1, 1])),
            label("Text", "", rect((0, 0.5), (0, 0.5), (160, 0), (390, 120)), 34),
        ]),
        label("Instruction", "", rect((0.5, 0), (0.5, 0), (0, 220), (560, 90)), 24, (0.92, 0.9, 1, 1)),
        button("Collect", "Collect", rect((0.5, 1), (0.5, 1), (0, -24), (240, 68)),
               [call(p.menu, "DailyRewardMenu.onClaimedRewardFunc")]),
    ])
    collect = [call(p.menu, "DailyRewardMenu.onClaimedRewardFunc"), call(p.core, "DailyRewardsInterface.OnButtonCloseReward")]
    return obj("RewardPop", stretch(), image((0, 0, 0, 0.45)), comp("CancelAction", onCancel=collect), active=False,
               children=[box])


# ---- The wheel panel -------------------------------------------------------------------------


def spin_panel(p, shown=False):
    """The prize wheel: the wheel with its eight segments, the fixed pointer (tagged "Spinner",
    flicking as segments pass), SPIN and Back, and the result panel. `shown`: open and turning from
    the start (a picture of the wheel at work)."""
    r = SEGMENT_RADIUS
    pointer = obj("Pointer", rect((0.5, 0.5), (0.5, 0.5), (0, 40 - WHEEL_SIZE / 2 - 6), (56, 64)),
                  comp("Image", sprite="WheelPointer", color=[1, 1, 1, 1]),
                  comp("SphereCollider", radius=0.05),
                  comp("TransformAnimation",
                       states=[{"name": "Flow", "length": 0.16, "loop": False, "scale": [0, 0, 0],
                                "turn": [0, 0, 16]}]),
                  tag="Spinner", pos=(WHEEL_AT[0], WHEEL_AT[1] + r, WHEEL_AT[2]))
    result = obj("Result", stretch(), image((0, 0, 0, 0.5)), active=False, children=[
        obj("Box", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (620, 340)), image((0.22, 0.14, 0.34, 1)), children=[
            label("Title", "YOU WON!", rect((0.5, 0), (0.5, 0), (0, 20), (560, 50)), 40, GOLD),
            label("Text", "", rect((0.5, 0), (0.5, 0), (0, 86), (560, 150)), 28),
            button("Ok", "OK", rect((0.5, 1), (0.5, 1), (0, -24), (200, 64)),
                   [call(p.spin, "SpinnerWheel.CheckReward", False), call(p.menu, "DailyRewardMenu.ShowSpinPanel", False)]),
        ]),
    ])
    return obj("SpinPanel", stretch(), image((0.06, 0.04, 0.14, 0.98)),
               comp("CancelAction", onCancel=[call(p.menu, "DailyRewardMenu.ShowSpinPanel", False)]),
               comp("SpinnerWheel", animator=p.spin + "/Pointer", menu1=p.menu, RwardPanel=p.spin + "/Result",
                    _Reward=p.spin + "/Result/Box/Text"),
               active=shown, children=[
                   label("Title", "DAILY SPIN", rect((0.5, 0), (0.5, 0), (0, 16), (600, 56)), 44, GOLD),
                   label("Hint", "One free spin for every daily reward", rect((0.5, 0), (0.5, 0), (0, 70), (700, 34)),
                         24, (0.85, 0.82, 1, 1)),
                   wheel(p, shown),
                   pointer,
                   button("Spin", "SPIN", rect((0.5, 1), (0.5, 1), (-130, -24), (220, 72)),
                          [call(p.wheel, "RotateObject.RotateNowFunc", True)], (0.35, 0.85, 0.35, 1)),
                   button("Back", "Back", rect((0.5, 1), (0.5, 1), (130, -24), (220, 72)),
                          [call(p.menu, "DailyRewardMenu.ShowSpinPanel", False)]),
                   result,
               ])


def wheel(p, shown=False):
    """The wheel: its face turns about the hub, and each segment carries its value (read from the
    hub outwards) and a trigger volume that turns with it under the pointer."""
    r = SEGMENT_RADIUS
    width = round(2 * r * math.sin(math.pi / 8), 4)
    segments = []
    for i, value in enumerate(WHEEL_VALUES):
        a = math.radians(45 * i)
        segments.append(obj(
            "Segment%d" % i,
            rect((0.5, 0.5), (0.5, 0.5), (round(LABEL_RADIUS * math.sin(a), 2), round(-LABEL_RADIUS * math.cos(a), 2)),
                 (110, 52)),
            comp("BoxCollider", isTrigger=True, size=[width, 0.6, 0.6]),
            comp("TrigSpinner", MyScore=value),
            pos=(round(r * math.sin(a), 4), round(r * math.cos(a), 4), 0), rot=(0, 0, -45 * i),
            children=[label("Shadow", str(value), rect((0.5, 0.5), (0.5, 0.5), (2, 2), (110, 52)), 38, (0.1, 0.04, 0.1, 0.8)),
                      label("Value", str(value), stretch(), 38)]))
    return obj("Wheel", rect((0.5, 0.5), (0.5, 0.5), (0, 40), (WHEEL_SIZE, WHEEL_SIZE)),
               comp("Image", sprite="WheelFace", color=[1, 1, 1, 1]),
               comp("RotateObject", rotateX=0, rotateY=0, rotateZ=600, isToRotate=shown, menu=p.menu),
               active=shown, pos=WHEEL_AT, children=segments)


# ---- The menu's own controls -----------------------------------------------------------------


def gift_parts(p, opens):
    """The daily-gift button: opens the calendar (`opens`: the bindings that show it, the main
    menu's GiftWindow); its badge reads "1" while a day is open."""
    return [image(GOLD), comp("Button", onClick=[CLICK] + opens)], [
        label("Label", "DAILY GIFT", stretch(), 26, INK),
        obj("Badge", rect((1, 0), (0.5, 0.5), (-8, 8), (44, 44)),
            children=[label("Value", "", stretch(), 40, (0.86, 0.12, 0.1, 1))]),
    ]


def spin_parts(p):
    """The spin button: opens the wheel; live (and pulsing) only while a free spin is stored."""
    return [image((0.35, 0.85, 0.35, 1)),
            comp("Button", interactable=False, onClick=[CLICK, call(p.menu, "DailyRewardMenu.ShowSpinPanel", True)]),
            comp("TransformAnimation", states=[_pulse(size=0.06)]),
            comp("InteractableLook", shownWhileLocked=[p.spin_button + "/Locked"])], [
        label("Label", "Free spin=0", stretch(), 24, INK),
        obj("Locked", stretch(), image((0.1, 0.1, 0.1, 0.45))),
    ]


def balance_parts(p):
    """The points balance: a coin and the number."""
    return [image((0, 0, 0, 0.45))], [
        obj("Coin", rect((0, 0.5), (0, 0.5), (8, 0), (44, 44)), comp("Image", sprite="RewardCoins", color=[1, 1, 1, 1])),
        label("Value", "0", rect((0, 0.5), (0, 0.5), (60, 0), (170, 44)), 32, GOLD, "Left"),
    ]
