"""InAppScene, a stand-in until the shop is built: Play on the main menu leads here, and from here
on to the map choice, as the shop's own Play will."""
from kit.stand_in import redirect_to


def build(out):
    out.write("scenes/InAppScene.json", redirect_to("GameModes"))
