"""GameModes, a stand-in until the mode selection is built: where the shop's Play leads, straight on
to the jungle map."""
from kit.stand_in import redirect_to


def build(out):
    out.write("scenes/GameModes.json", redirect_to("Jungle"))
