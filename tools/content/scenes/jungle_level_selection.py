"""JungleLevelSelection, a stand-in for now: where Next on the jungle map's success panel leads."""
from kit.stand_in import redirect_to


def build(out):
    out.write("scenes/JungleLevelSelection.json", redirect_to("Jungle"))
