"""SnowLevelSelection, a stand-in for now: where Next on the snow map's success panel leads."""
from kit.stand_in import redirect_to


def build(out):
    out.write("scenes/SnowLevelSelection.json", redirect_to("Snow"))
