"""Scenes the level panels lead to until the menus are built: each goes straight back to the
jungle map (Next has already stored the following level)."""
from kit.objects import comp, obj


def redirect_to(scene):
    return {"objects": [obj("Redirect", comp("LoadSceneOnStart", scene=scene))]}
