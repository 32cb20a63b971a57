"""UI layout helpers: reference resolution 1280 x 720, origin top left."""
from kit.objects import call, comp, obj


def rect(anchor, pivot, position, size):
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(pivot),
                position=list(position), size=list(size))


def stretch(inset=0):
    """Fills the parent, `inset` pixels in from each edge."""
    return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], position=[0, 0],
                size=[-2 * inset, -2 * inset])


def image(color, **extra):
    return comp("Image", sprite="White", color=list(color), **extra)


def text(value, size=24, color=(1, 1, 1, 1), align="Centre"):
    return comp("Text", text=value, fontSize=size, color=list(color), alignment=align)


def label(name, value, layout, size=24, color=(1, 1, 1, 1), align="Centre", active=None):
    return obj(name, layout, text(value, size, color, align), active=active)


# Every button clicks through the scene's "UI Sound" source before it does its own work.
CLICK = call("UI Sound", "AudioSource.playOneShot", "click")


def button(name, caption, layout, calls, color=(0.95, 0.72, 0.2, 1)):
    return obj(name, layout, image(color), comp("Button", onClick=[CLICK] + calls),
               children=[label("Label", caption, stretch(), 26, (0.12, 0.08, 0.02, 1))])


def touch_button(name, caption, input_button, layout, size=22, color=(1, 1, 1, 0.28)):
    """An on-screen button that holds the input button `input_button` while touched."""
    return obj(name, layout, image(color), comp("TouchButton", buttonName=input_button),
               children=[label("Label", caption, stretch(), size, (1, 1, 1, 0.9))])
