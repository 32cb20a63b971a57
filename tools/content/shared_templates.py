"""Templates every hunting map uses: the lion's bite, the animals' and the wolf's bites, the wolf the
lion's howl calls, the bodies the lion and the wolf leave, and the effects they leave (damage numbers, hit
sounds, the howl's call)."""
from kit.objects import comp, obj

POPUP = "templates/effects/damage_popup.json"
LION_BODY = "templates/bodies/lion.json"
WOLF_BODY = "templates/bodies/wolf.json"


def body(name, model, seconds=None):
    """What a fallen lion or wolf leaves: its model lying down; the wolf's fades after `seconds`."""
    gone = [comp("DestroyObjectC", duration=seconds)] if seconds else []
    return obj(name, *gone, children=[obj("Model", comp("ModelRenderer", model=model),
                                          comp("ClipAnimation", model=model, clip="Dead"))])


def sound_effect(name, clip, seconds):
    """A template that plays one sound where it is copied and then goes."""
    return obj(name, comp("AudioSource", clip=clip, playOnEnable=True, outputGroup="SFX"),
               comp("DestroyObjectC", duration=seconds))


def bite(name, radius, bullet, extra=()):
    """A short-lived trigger sphere that hurts what it touches."""
    return obj(name, comp("SphereCollider", isTrigger=True, radius=radius), bullet, *extra,
               comp("DestroyObjectC", duration=0.15))


def wolf():
    return obj("Wolf",
               comp("StatusC", characterName="Wolf", maxHealth=160, health=160, totalMaxHealth=160, atk=12,
                    deathBody=WOLF_BODY),
               comp("CharacterMover", center=[0, 0.7, 0], radius=0.45, height=1.4),
               comp("AIfriendC", mainModel="Model", movingAnimation="Run", idleAnimation="idle",
                    attackAnimation=["Attack1", "Attack2", "Attack1"], continueAttack=3, hurtAnimation="Hurt",
                    attackPrefab="templates/attacks/wolf_bite.json", attackPoint="AttackPoint", detectRange=20,
                    approachDistance=2, speed=7, atk=12),
               comp("MinimapMarker", icon="WolfIcon"),
               # The lion runs through its own wolves: idling at its side they would otherwise hem
               # it in, and it cannot push them.
               comp("IgnorePlayerCollisionC"),
               tag="Ally",
               children=[obj("Model", comp("ModelRenderer", model="Wolf"),
                             comp("ClipAnimation", model="Wolf", clip="idle")),
                         obj("AttackPoint", pos=(0, 0.5, 1.1))])


def build(out):
    out.write(POPUP, obj("DamagePopup", comp("DamagePopupC")))
    out.write("templates/effects/bite_hit.json", sound_effect("BiteHit", "bite", 1.0))
    out.write("templates/effects/hit.json", sound_effect("Hit", "hit", 1.0))
    out.write("templates/effects/howl.json", sound_effect("HowlCall", "howl", 3.0))
    out.write("templates/attacks/lion_bite.json",
              bite("LionBite", 1.4,
                   comp("BulletStatusC", damage=22, damageMax=36, variance=10, criticalChance=10, Popup=POPUP,
                        flinch=True, hitEffect="templates/effects/bite_hit.json"),
                   [comp("PlayerMelee", damageMin=[22, 26, 30], damageMax=[36, 42, 48], drainHp=[0, 0, 0])]))
    out.write("templates/attacks/animal_bite.json",
              bite("AnimalBite", 1.3,
                   comp("BulletStatusC", damage=6, damageMax=11, variance=10, shooterTag="Enemy", Popup=POPUP,
                        hitEffect="templates/effects/hit.json")))
    out.write("templates/attacks/wolf_bite.json",
              bite("WolfBite", 1.3,
                   comp("BulletStatusC", damage=14, damageMax=24, variance=10, shooterTag="Player", Popup=POPUP,
                        hitEffect="templates/effects/bite_hit.json")))
    out.write("templates/wolf.json", wolf())
    out.write(LION_BODY, body("LionBody", "Lion"))
    out.write(WOLF_BODY, body("WolfBody", "Wolf", 6))
