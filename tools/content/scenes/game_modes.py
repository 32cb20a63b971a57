"""GameModes: the choice of map (jungle or snow) and the way back to the main menu."""
from kit.menu import INK, backdrop, canvas, menu_sounds, title
from kit.objects import call, comp, obj
from kit.ui import CLICK, button, image, label, rect, stretch

MODES = "ModeSelection"


def card(name, caption, note, x, colour, calls):
    return obj(name, rect((0.5, 0.5), (0.5, 0.5), (x, 20), (300, 280)), image(colour),
               comp("Button", onClick=[CLICK] + calls), children=[
                   label("Caption", caption, rect((0.5, 0), (0.5, 0), (0, 70), (280, 70)), 48, INK),
                   label("Note", note, rect((0.5, 0), (0.5, 0), (0, 160), (280, 40)), 24, INK)])


def build(out):
    back = [call(MODES, "GameModeSelection.OnCloseScene")]
    out.write("scenes/GameModes.json", {"objects": menu_sounds() + [
        obj(MODES, comp("GameModeSelection"), comp("FullScreenOption")),
        canvas("Modes", back=back, children=[
            backdrop((0.1, 0.2, 0.12, 1), (0.06, 0.11, 0.07, 1)),
            title("Choose your hunting ground", size=44),
            card("Jungle", "Jungle", "10 levels", -170, (0.55, 0.78, 0.32, 1),
                 [call(MODES, "GameModeSelection.LoadJungle", "Jungle")]),
            card("Snow", "Snow", "10 levels", 170, (0.78, 0.88, 0.97, 1),
                 [call(MODES, "GameModeSelection.LoadArctic", "Snow")]),
            button("Back", "Back", rect((0, 0), (0, 0), (20, 20), (150, 60)), back),
        ]),
    ]})
