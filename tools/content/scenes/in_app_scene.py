"""InAppScene, the cosmetics shop: the lion on a turntable, four categories of items to try on and
buy with points, and the way on to the mode selection (or back to the main menu)."""
from kit.ads import ADS, ad_objects
from kit.lion import (HATS, PANTS, PANTS_KEY, SHIRTS, SHIRTS_KEY, SKINS, SKINS_KEY, display_lion,
                      hat_objects)
from kit.menu import menu_sounds
from kit.objects import call, comp, obj
from kit.ui import CLICK, button, image, label, rect, stretch

SHOP = "Shop"
PANEL = "UI/Panel"
# Prices in points: item 0 of every category is free; a level pays 300.
HAT_PRICES = {"NoHat": 0, "Cap": 300, "TopHat": 600, "Crown": 2000, "Party": 450, "Cowboy": 900, "Beanie": 350,
              "Viking": 1200}
HAT_TITLES = {"NoHat": "No hat", "Cap": "Cap", "TopHat": "Top hat", "Crown": "Crown", "Party": "Party hat",
              "Cowboy": "Cowboy", "Beanie": "Beanie", "Viking": "Viking"}


# (tab caption, record field, button operation, its selection key, item pictures)
CATEGORIES = [
    ("Hats", "hatsItem", "ButtonHats", "HatsPlayer",
     [("HatIcon" + h, HAT_TITLES[h], HAT_PRICES[h]) for h in HATS]),
    ("Fur", "skinItem", "ButtonSkins", SKINS_KEY, SKINS),
    ("Shirts", "shirtItem", "ButtonShirt", SHIRTS_KEY, SHIRTS),
    ("Pants", "pantItem", "ButtonPant", PANTS_KEY, PANTS),
]

GOLD, DARK, CREAM = (1, 0.84, 0.3, 1), (0.08, 0.1, 0.07, 0.88), (0.98, 0.95, 0.86, 1)
CELL, COLUMNS = (140, 176), 4


def item_button(page, i, picture, title, price, op):
    path = "%s/Pages/%s/Items/Item%d" % (PANEL, page, i)
    return obj("Item%d" % i, image((0.2, 0.24, 0.18, 1)),
               comp("Button", onClick=[CLICK, call(SHOP, "PlayerInApp." + op, i)]),
               children=[
                   obj("Mark", stretch(), image(GOLD, hitTest=False), active=False),
                   obj("Back", stretch(4), image((0.16, 0.19, 0.14, 1), hitTest=False)),
                   obj("Picture", rect((0.5, 0), (0.5, 0), (0, 10), (100, 100)),
                       comp("Image", sprite=picture, color=[1, 1, 1, 1], hitTest=False)),
                   label("Name", title, rect((0.5, 0), (0.5, 0), (0, 112), (136, 24)), 18, CREAM),
                   label("Price", str(price), rect((0.5, 0), (0.5, 0), (0, 138), (136, 30)), 24, GOLD),
                   obj("Lock", rect((1, 0), (1, 0), (-6, 6), (34, 34)),
                       comp("Image", sprite="LockIcon", color=[1, 1, 1, 1], hitTest=False)),
               ]), path


def page(caption, field, op, items):
    buttons, paths = [], []
    for i, (picture, title, price) in enumerate(items):
        b, path = item_button(caption, i, picture, title, price, op)
        buttons.append(b)
        paths.append(path)
    grid = obj("Items", rect((0, 0), (0, 0), (0, 0), (4 * CELL[0] + 3 * 12, 2 * CELL[1] + 12)),
               comp("GridLayout", cellSize=list(CELL), spacing=[12, 12], columns=COLUMNS), children=buttons)
    price_row = obj("PriceRow", rect((0, 0), (0, 0), (0, 2 * CELL[1] + 24), (596, 40)), children=[
        label("Caption", "Price of this item:", rect((0, 0.5), (0, 0.5), (0, 0), (300, 40)), 22, CREAM, "Left"),
        label("Value", "0", rect((1, 0.5), (1, 0.5), (0, 0), (200, 40)), 26, GOLD, "Right"),
    ])
    record = {"TxtPrice": "%s/Pages/%s/PriceRow/Value" % (PANEL, caption)}
    return obj(caption, stretch(), children=[grid, price_row]), paths, record


def record_fields(field, items, paths, record):
    prices = [price for _, _, price in items]
    labels = [p + "/Price" for p in paths]
    locks = [p + "/Lock" for p in paths]
    if field == "hatsItem":
        record.update(Hats=["Turntable/Lion/Model/" + h for h in HATS], HatsPrice=prices, _HatIndex="HatsPlayer",
                      HatTxt=labels, LockHat=locks)
    elif field == "skinItem":
        record.update(SkinTextures=[t for t, _, _ in items], MatSkin="LionFur", SkinPrice=prices,
                      _SkinIndex=SKINS_KEY, SkinTxt=labels, LockSkin=locks)
    elif field == "shirtItem":
        record.update(ShirtTextures=[t for t, _, _ in items], MatShirt="LionShirt", ShirtPrice=prices,
                      _ShirtIndex=SHIRTS_KEY, ShirtTxt=labels, LockShirt=locks)
    else:
        record.update(PantTextures=[t for t, _, _ in items], MatPant="LionPants", PantPrice=prices,
                      _PantIndex=PANTS_KEY, PantTxt=labels, LockPant=locks)
    return record


def panel_ui():
    tabs, pages, records, marks = [], [], {}, {}
    for index, (caption, field, op, _key, items) in enumerate(CATEGORIES):
        tabs.append(button("Tab" + caption, caption, rect((0, 0), (0, 0), (index * 152, 0), (144, 58)),
                           [call(PANEL + "/Pages", "ShopTabs.ShowPage", index)]))
        p, paths, record = page(caption, field, op, items)
        pages.append(p)
        records[field] = record_fields(field, items, paths, record)
        marks[field] = [path + "/Mark" for path in paths]
    tab_paths = ["%s/Tabs/Tab%s" % (PANEL, c[0]) for c in CATEGORIES]
    page_paths = ["%s/Pages/%s" % (PANEL, c[0]) for c in CATEGORIES]
    pages_obj = obj("Pages", rect((0, 0), (0, 0), (22, 92), (596, 440)),
                    comp("ShopTabs", pages=page_paths, tabs=tab_paths, litColor=[1, 0.78, 0.25, 1],
                         dimColor=[0.55, 0.5, 0.4, 1]),
                    children=pages)
    bottom = obj("Bottom", rect((0, 1), (0, 1), (22, -18), (596, 86)), children=[
        label("OutfitCaption", "Outfit on show:", rect((0, 0), (0, 0), (0, 0), (300, 40)), 22, CREAM, "Left"),
        label("OutfitPrice", "0", rect((0, 0), (0, 0), (0, 40), (300, 46)), 36, GOLD, "Left"),
        button("Buy", "Buy", rect((1, 0.5), (1, 0.5), (0, 0), (240, 80)),
               [call(SHOP, "PlayerInApp.CheckOnBuy")], (0.95, 0.55, 0.15, 1)),
        button("Play", "Play", rect((1, 0.5), (1, 0.5), (0, 0), (240, 80)),
               [call(SHOP, "PlayerInApp.PlayGame")], (0.35, 0.8, 0.3, 1)),
    ])
    panel = obj("Panel", rect((1, 1), (1, 1), (-16, -16), (640, 620)),
                comp("PortraitRect", anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], position=[0, -16],
                     size=[640, 620]),
                image(DARK),
                children=[obj("Tabs", rect((0, 0), (0, 0), (22, 18), (600, 58)), children=tabs), pages_obj, bottom])
    return panel, records, marks


def top_bar():
    return [
        button("Back", "Back", rect((0, 0), (0, 0), (16, 16), (150, 58)), [call(SHOP, "ShopBack.GoBack")],
               (0.85, 0.82, 0.72, 1)),
        # Upright, the title moves under the back button and the balance, which fill the top row.
        obj("Title", rect((0.5, 0), (0.5, 0), (0, 16), (360, 58)),
            comp("PortraitRect", anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], position=[0, 86],
                 size=[360, 58]),
            image(DARK), children=[label("Label", "Lion Outfits", stretch(), 38, GOLD)]),
        obj("Balance", rect((1, 0), (1, 0), (-16, 16), (250, 58)), image(DARK), children=[
            label("Caption", "Points", rect((0, 0.5), (0, 0.5), (14, 0), (100, 40)), 22, CREAM, "Left"),
            label("Value", "0", rect((1, 0.5), (1, 0.5), (-14, 0), (140, 46)), 34, GOLD, "Right"),
        ]),
    ]


def dialog(name, title, body, buttons, close):
    """A panel over the shop: a dimmed screen, a box with a title, a message and its buttons;
    Escape or the gamepad's B does `close`."""
    return obj(name, stretch(), comp("CancelAction", onCancel=close), active=False, children=[
        obj("Dim", stretch(), image((0, 0, 0, 0.6))),
        obj("Box", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (600, 330)), image((0.12, 0.16, 0.1, 0.97)), children=[
            label("Title", title, rect((0.5, 0), (0.5, 0), (0, 22), (560, 56)), 38, GOLD),
            label("Message", body, rect((0.5, 0), (0.5, 0), (0, 90), (540, 120)), 24, CREAM),
        ] + [button(b[0], b[1], rect((0.5, 1), (0.5, 1), (-150 + 300 * i if len(buttons) > 1 else 0, -28), (260, 70)),
                    b[2], b[3]) for i, b in enumerate(buttons)]),
    ])


def panels():
    close_buy_now = [call(SHOP, "PlayerInApp.CloseCanvas", "Panels/BuyNow")]
    close_not_enough = [call(SHOP, "PlayerInApp.CloseCanvas", "Panels/NotEnough")]
    buy_now = dialog("BuyNow", "Buy this outfit?", "The items on show become yours and the price leaves your points.",
                     [("Confirm", "Buy", [call(SHOP, "PlayerInApp.BuyNowItem")], (0.95, 0.55, 0.15, 1)),
                      ("Cancel", "Not now", close_buy_now, (0.85, 0.82, 0.72, 1))], close_buy_now)
    not_enough = dialog("NotEnough", "Not enough points", "",
                        [("Video", "Watch video: +100", [call(ADS, "AdController.ShowRewardedAd")] + close_not_enough,
                          (0.95, 0.72, 0.2, 1)),
                         ("Close", "Close", close_not_enough, (0.85, 0.82, 0.72, 1))], close_not_enough)
    return obj("Panels", comp("Canvas", sortOrder=2, referenceResolution=[1280, 720], navigation=True),
               children=[buy_now, not_enough])


def shop(records, marks):
    fields = dict(saveScore="TotalScore", _TotalPricePlayer=PANEL + "/Bottom/OutfitPrice",
                  _totalscore="UI/Balance/Value", PlayButton=PANEL + "/Bottom/Play", BuyButton=PANEL + "/Bottom/Buy",
                  NotEnoughCanvas="Panels/NotEnough", BuyNowCanvas="Panels/BuyNow",
                  _RequireScoreInstruction="Panels/NotEnough/Box/Message", **records)
    return obj(SHOP, comp("PlayerInApp", **fields),
               comp("ShopItemMarks", shop=SHOP, hatMarks=marks["hatsItem"], skinMarks=marks["skinItem"],
                    shirtMarks=marks["shirtItem"], pantMarks=marks["pantItem"]),
               comp("ShopBack", shop=SHOP, scene="MainMenu"),
               comp("FullScreenOption"))


def stage():
    """The lion on a slowly turning stand; a drag turns it faster (PlayerRotationC)."""
    return [
        obj("Environment", comp("SceneEnvironment", fogDensity=0.0, skyTopColor=[0.2, 0.42, 0.75, 1],
                                skyHorizonColor=[0.93, 0.82, 0.62, 1], groundColor=[0.42, 0.36, 0.24, 1],
                                ambientColor=[0.55, 0.53, 0.5, 1]),
            comp("Light", intensity=1.15), rot=(40, -30, 0)),
        obj("Ground", comp("MeshRenderer", shape="Cylinder", color=[0.62, 0.52, 0.34, 1]),
            pos=(0, -0.06, 0), scale=(14, 0.1, 14)),
        obj("Turntable", comp("RotateObjectC", rotateX=0, rotateY=12, rotateZ=0),
            comp("PlayerRotationC", target="Turntable", speed=5),
            rot=(0, 40, 0),
            children=[obj("Stand", comp("MeshRenderer", shape="Cylinder", color=[0.55, 0.42, 0.26, 1]),
                          pos=(0, 0.04, 0), scale=(2.6, 0.08, 2.6)),
                      display_lion("Turntable/Lion", hat_objects(), pos=(0, 0.08, 0))]),
        obj("Main Camera", comp("Camera", fieldOfView=38, farClip=100),
            comp("PortraitPose", position=[0, 2.6, 7.5], rotation=[20, 180, 0]),
            tag="MainCamera", pos=(-1.65, 1.35, 5.5), rot=(8, 180, 0)),
    ]


def shop_ads():
    """The scene's ad controller; once an ad closes the balance shows what a rewarded video paid."""
    ads = ad_objects()
    controller = ads[0]["components"][0]["fields"]
    controller["OnAdClosedEvent"] = [call(SHOP, "PlayerInApp.soreupdate")]
    return ads


def build(out):
    panel, records, marks = panel_ui()
    out.write("scenes/InAppScene.json", {"objects": [
        *menu_sounds(),
        *stage(),
        shop(records, marks),
        # Keys and the gamepad move between the buttons too; Escape or B is Back.
        obj("UI", comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=0.5, navigation=True),
            comp("CancelAction", onCancel=[call(SHOP, "ShopBack.GoBack")]),
            children=top_bar() + [panel]),
        panels(),
        *shop_ads(),
    ]})
