"""The lion the player hunts with, and the hats the shop dresses it in (all but the worn one hidden)."""
from kit.objects import comp, obj

HATS = ["Cap", "TopHat", "Crown", "Party", "Cowboy", "Beanie"]


def lion(hats):
    return obj("Lion",
               comp("StatusC", characterName="Lion", maxHealth=200, health=200, totalMaxHealth=200, atk=10),
               comp("Rigidbody", mass=1, freezeRotation=True),
               comp("CapsuleCollider", center=[0, 0.9, 0], radius=0.5, height=1.8),
               comp("MyPlayerControll", RunSpeed=8, WalkSpeed=4, mainModel="Lion/Model", Attack2="Attack2",
                    JumpHeight=4, melee="templates/attacks/lion_bite.json", AttackPoint="Lion/AttackPoint", str=10,
                    MagicWolf="templates/wolf.json", WolfGenPos="Lion/WolfSpot",
                    WolfGenParticales="templates/effects/howl.json",
                    _txtTotalMagic="HUD/Controls/MagicButton/Time", MagicButton="HUD/Controls/MagicButton"),
               comp("AttackTriggerC"),
               comp("MinimapMarker", icon="LionIcon", size=1.3),
               tag="Player",
               children=[
                   obj("Model", comp("ModelRenderer", model="Lion"), comp("ClipAnimation", model="Lion", clip="idle"),
                       comp("MyAnimations", idle="idle", Walk="Walk", Run="Run", WalkBack="WalkBack",
                            JumpAnim="JumpAnim", Attack1="Attack1", Howling="Howling"),
                       comp("ActiveHelemtC", HatsArry=["Lion/Model/" + h for h in HATS]),
                       children=hats),
                   obj("AttackPoint", pos=(0, 0.7, 1.3)),
                   obj("WolfSpot", pos=(2.5, 0, -1.5)),
                   obj("Master"),
               ])


def hat_objects():
    red, black, gold = [0.8, 0.1, 0.1, 1], [0.08, 0.08, 0.08, 1], [0.95, 0.75, 0.15, 1]
    green, blue, white, brown = [0.15, 0.5, 0.2, 1], [0.15, 0.3, 0.75, 1], [0.95, 0.95, 0.95, 1], [0.5, 0.33, 0.17, 1]
    # (shape, offset, size, colour) of each piece, in the hat mount's space.
    parts = {
        "Cap": [("Sphere", (0, 0.02, 0), (0.3, 0.18, 0.3), red), ("Box", (0, 0, 0.16), (0.22, 0.02, 0.16), red)],
        "TopHat": [("Cylinder", (0, 0, 0), (0.4, 0.02, 0.4), black),
                   ("Cylinder", (0, 0.15, 0), (0.25, 0.3, 0.25), black)],
        "Crown": [("Cylinder", (0, 0.07, 0), (0.28, 0.14, 0.28), gold),
                  ("Cone", (0, 0.18, 0.1), (0.07, 0.1, 0.07), gold)],
        "Party": [("Cone", (0, 0.17, 0), (0.22, 0.36, 0.22), blue),
                  ("Sphere", (0, 0.37, 0), (0.07, 0.07, 0.07), white)],
        "Cowboy": [("Cylinder", (0, 0, 0), (0.5, 0.02, 0.5), brown),
                   ("Sphere", (0, 0.06, 0), (0.26, 0.2, 0.3), brown)],
        "Beanie": [("Sphere", (0, 0.03, 0), (0.32, 0.24, 0.32), green),
                   ("Sphere", (0, 0.16, 0), (0.09, 0.09, 0.09), white)],
    }
    hats = []
    for name in HATS:
        pieces = [obj("Part%d" % i, comp("MeshRenderer", shape=shape, color=color), pos=offset, scale=size)
                  for i, (shape, offset, size, color) in enumerate(parts[name])]
        hats.append(obj(name, comp("BoneAttachment", bone="HatMount"), active=False, children=pieces))
    return hats
