"""The animals a map is hunted for: each kind has a template for the living animal and one for
the body it leaves, which gives experience and brings a new animal back after a while."""
from kit.objects import comp, obj


class Kind:
    """One kind of animal. Grazers (fights=False) wander and flee; fighters turn and bite.
    `speed` is the grazer's (slow, fast) wandering speed."""

    def __init__(self, name, health, fights, exp, speed=(2.0, 4.0)):
        self.name, self.health, self.fights, self.exp, self.speed = name, health, fights, exp, speed

    @property
    def file(self):
        return "templates/animals/" + self.name.lower() + ".json"

    @property
    def body(self):
        return "templates/bodies/" + self.name.lower() + ".json"


def animal_template(kind):
    brain = (comp("AIsetC", mainModel="Model", movingAnimation="Run", idleAnimation="idle",
                  attackAnimation="Attack1", hurtAnimation="Hurt", bulletPrefab="templates/attacks/animal_bite.json",
                  attackPoint="AttackPoint", detectRange=14, lostSight=30, approachDistance=2.2, speed=4.5,
                  atk=6, attackDelay=0.45)
             if kind.fights else
             comp("NPCPatrollingC", mainModel="Model", movingAnimation="Walk", idleAnimation="idle", Walk="Walk",
                  Run="Run", DetectRange=35, minispeed=kind.speed[0], fastspeed=kind.speed[1], idleDuration=2,
                  moveDuration=3))
    return obj(kind.name,
               comp("StatusC", characterName=kind.name, maxHealth=kind.health, health=kind.health,
                    totalMaxHealth=kind.health, atk=6, deathBody=kind.body),
               comp("CharacterMover", center=[0, 0.8, 0], radius=0.5, height=1.6),
               brain,
               comp("MinimapMarker", icon=kind.name + "Icon"),
               tag="Enemy",
               children=[obj("Model", comp("ModelRenderer", model=kind.name),
                             comp("ClipAnimation", model=kind.name, clip="idle")),
                         obj("AttackPoint", pos=(0, 0.6, 1.2))])


def body_template(kind):
    return obj(kind.name + "Body",
               comp("RespawnMonsterC", enemy=kind.file, pointName="SpawnPoint", delay=3, randomPoint=10),
               comp("GainEXPC", expGain=kind.exp),
               children=[obj("Model", comp("ModelRenderer", model=kind.name),
                             comp("ClipAnimation", model=kind.name, clip="Dead"))])


def write_kinds(out, kinds):
    """Writes the animal and body templates of `kinds`."""
    for k in kinds:
        out.write(k.file, animal_template(k))
        out.write(k.body, body_template(k))
