"""MainMenu, a stand-in for now: where Home on the level panels leads."""
from kit.stand_in import redirect_to


def build(out):
    out.write("scenes/MainMenu.json", redirect_to("Jungle"))
