"""What the front-end screens share: a navigable canvas over a plain backdrop, titles, modal
panels that Escape closes, sliders and text fields, and the sound objects. Layout units are those
of a 1280 x 720 screen; the canvases scale between width and height, so a portrait phone
(720 x 1280) keeps one unit a pixel and everything placed here stays within 700 units across."""
from kit.hunt_map import music_source, ui_sound
from kit.objects import call, comp, obj
from kit.ui import image, label, rect, stretch

GOLD = (1, 0.86, 0.3, 1)
PANEL = (0.12, 0.2, 0.1, 1)
INK = (0.12, 0.08, 0.02, 1)
PALE = (0.92, 0.95, 0.88, 1)

def picture(sprite, color=(1, 1, 1, 1), **extra):
    """An image showing the texture `sprite`."""
    return comp("Image", sprite=sprite, color=list(color), **extra)


__all__ = ["picture", "GOLD", "PANEL", "INK", "PALE", "canvas", "backdrop", "title", "modal", "slider", "text_field",
           "menu_sounds", "music_source"]


def canvas(name, children, controllers=(), sort=0, back=None):
    """A screen: `back` (bindings) is what Escape or the gamepad's B does when no panel is open."""
    comps = [comp("Canvas", sortOrder=sort, referenceResolution=[1280, 720], matchWidthOrHeight=0.5,
                  navigation=True)]
    if back:
        comps.append(comp("CancelAction", onCancel=back))
    return obj(name, *comps, *controllers, children=children)


def backdrop(top, bottom):
    """The screen's backdrop: `top` with a strip of `bottom` along the lower edge, like ground."""
    return obj("Backdrop", stretch(), image(top), children=[
        obj("Ground", comp("RectTransform", anchorMin=[0, 0.94], anchorMax=[1, 1], pivot=[0.5, 1], position=[0, 0],
                           size=[0, 0]), image(bottom))])


def title(text, y=100, size=56, name="Title"):
    return label(name, text, rect((0.5, 0), (0.5, 0), (0, y), (700, size + 24)), size, GOLD)


def modal(name, heading, size, children, close):
    """A panel over the screen, hidden at first: a dim layer that takes every touch, a box of
    `size` with its heading, and `close` (bindings) for Escape."""
    box = obj("Box", rect((0.5, 0.5), (0.5, 0.5), (0, 0), size), image(PANEL), children=[
        label("Heading", heading, rect((0.5, 0), (0.5, 0), (0, 18), (size[0] - 40, 50)), 36, GOLD)] + children)
    return obj(name, stretch(), comp("CancelAction", onCancel=close), active=False,
               children=[obj("Dim", stretch(), image((0, 0, 0, 0.6))), box])


def slider(name, path, layout, lo, hi, calls, value=None):
    """A horizontal slider at object path `path` whose changes call `calls` with its value."""
    return obj(name, layout, image((0.05, 0.08, 0.05, 1)),
               comp("Slider", minValue=lo, maxValue=hi, value=hi if value is None else value, onValueChanged=calls,
                    fillRect=path + "/Fill", handleRect=path + "/Handle"),
               children=[obj("Fill", stretch(), image(GOLD)),
                         obj("Handle", rect((0, 0.5), (0.5, 0.5), (0, 0), (18, 40)), image(PALE))])


def text_field(name, path, layout, hint, limit, on_end, content="Standard"):
    """A one-line text box at `path`: typed text up to `limit` characters, `on_end` when done."""
    return obj(name, layout, image(PALE),
               comp("InputField", characterLimit=limit, contentType=content, onEndEdit=on_end,
                    textComponent=path + "/Text", placeholder=path + "/Hint"),
               children=[label("Text", "", stretch(10), 24, INK, "Left"),
                         label("Hint", hint, stretch(10), 24, (0.45, 0.45, 0.42, 1), "Left")])


def menu_sounds():
    """The music (carried on from the scene before when there was one) and the click source,
    as loud as the settings left it."""
    return [music_source(), ui_sound()]
