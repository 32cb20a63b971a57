"""Loading: the bar that follows the preparation of the chosen map scene, and a hunting tip."""
from kit.menu import GOLD, backdrop, canvas, menu_sounds
from kit.objects import comp, obj
from kit.ui import image, label, rect, stretch

TIP = "Tip: sneak up slowly; grazers only run once they notice you."


def build(out):
    out.write("scenes/Loading.json", {"objects": menu_sounds() + [
        obj("Loader", comp("Loading", progressBar="Loading/Bar/Fill", progressLabel="Loading/Percent",
                                  messageLabel="Loading/Message")),
        canvas("Loading", children=[
            backdrop((0.1, 0.2, 0.12, 1), (0.06, 0.11, 0.07, 1)),
            label("Title", "Into the wild...", rect((0.5, 0.5), (0.5, 0.5), (0, -90), (700, 72)), 48, GOLD),
            obj("Bar", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (600, 30)), image((0.05, 0.08, 0.05, 1)),
                children=[obj("Fill", stretch(3), image(GOLD, fill=0, fillMethod="Horizontal"))]),
            label("Percent", "0 %", rect((0.5, 0.5), (0.5, 0.5), (0, 50), (300, 40)), 26),
            label("Message", "", rect((0.5, 0.5), (0.5, 0.5), (0, 110), (700, 40)), 26, (1, 0.55, 0.45, 1),
                  active=False),
            label("Tip", TIP, rect((0.5, 1), (0.5, 1), (0, -60), (680, 80)), 24, (1, 1, 1, 0.85)),
        ]),
    ]})
