"""Consent: where the ad controller's consent request leads. The player accepts or declines ads
chosen from what is known about them and goes back to the main menu."""
from kit.hunt_map import ui_sound
from kit.objects import call, comp, obj
from kit.ui import button, image, label, rect, stretch

FORM = "Canvas/Box"
TEXT = ("Maneholt is free because of ads. May the ads you see be chosen from what the ad network "
        "knows about you? You can change your answer from the main menu.")


def build(out):
    out.write("scenes/Consent.json", {"objects": [
        ui_sound(),
        obj("Canvas", comp("Canvas", referenceResolution=[1280, 720]), stretch(),
            children=[
                obj("Back", stretch(), image((0.07, 0.1, 0.06, 1))),
                obj("Box", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (720, 380)), image((0.12, 0.2, 0.1, 0.95)),
                    comp("AdConsent", returnScene="MainMenu"),
                    children=[
                        label("Title", "Ads and your data", rect((0.5, 0), (0.5, 0), (0, 30), (660, 56)), 40,
                              (1, 0.86, 0.3, 1)),
                        label("Text", TEXT, rect((0.5, 0), (0.5, 0), (0, 110), (640, 150)), 24),
                        button("Accept", "Accept", rect((0.5, 1), (0.5, 1), (-120, -36), (200, 64)),
                               [call(FORM, "AdConsent.Accept")]),
                        button("Decline", "Decline", rect((0.5, 1), (0.5, 1), (120, -36), (200, 64)),
                               [call(FORM, "AdConsent.Decline")]),
                    ]),
            ]),
    ]})
