"""The animals a map is hunted for: each kind has a template for the living animal and one for
the body it leaves, which gives experience and brings a new animal back after a while."""
from kit.objects import comp, obj


class Kind:
    """One kind of animal. Grazers (fights=False) wander and flee; fighters turn and bite.
    `speed` is the grazer's (slow, fast) wandering speed; `way` names a group of patrol points
    the grazer walks between instead of wandering. A fighter's bite is `bite` (an attack template)
    with `atk` behind it, struck every `attack_delay` seconds once it has closed in at `chase`
    units a second on a lion within `detect`; `voices` (attack, hurt) are sound clips it plays
    from a source of its own."""

    def __init__(self, name, health, fights, exp, speed=(2.0, 4.0), atk=6, bite="templates/attacks/animal_bite.json",
                 detect=14, chase=4.5, attack_delay=0.45, voices=None, way=None):
        self.name, self.health, self.fights, self.exp, self.speed = name, health, fights, exp, speed
        self.atk, self.bite, self.detect, self.chase, self.attack_delay = atk, bite, detect, chase, attack_delay
        self.voices, self.way = voices, way

    @property
    def file(self):
        return "templates/animals/" + self.name.lower() + ".json"

    @property
    def body(self):
        return "templates/bodies/" + self.name.lower() + ".json"


# Each kind's upright capsule (radius, height) round its body as modelled (game/art/creature_recipes.cpp):
# about half its length across, so a lion and an animal stop touching rather than inside each other.
BODIES = {
    "Deer": (0.42, 1.5), "Zebra": (0.55, 1.6), "Boar": (0.42, 0.95), "Buffalo": (0.7, 1.6), "Hyena": (0.4, 1.25),
    "Reindeer": (0.48, 1.5), "ArcticFox": (0.26, 0.65), "Yak": (0.66, 1.6), "PolarBear": (0.64, 1.5),
    "SnowWolf": (0.42, 1.2), "ArcticHare": (0.22, 0.6),
}


def animal_template(kind):
    attack_voice, hurt_voice = kind.voices or (None, None)
    brain = (comp("AIsetC", mainModel="Model", movingAnimation="Run", idleAnimation="idle",
                  attackAnimation="Attack1", hurtAnimation="Hurt", bulletPrefab=kind.bite,
                  attackPoint="AttackPoint", detectRange=kind.detect, lostSight=30, approachDistance=2.2,
                  speed=kind.chase, atk=kind.atk, attackDelay=kind.attack_delay, attackVoice=attack_voice,
                  hurtVoice=hurt_voice)
             if kind.fights else
             comp("NPCPatrollingC", mainModel="Model", movingAnimation="Walk", idleAnimation="idle", Walk="Walk",
                  Run="Run", DetectRange=35, minispeed=kind.speed[0], fastspeed=kind.speed[1], idleDuration=2,
                  moveDuration=3, GetNameWay=kind.way, randomWaypoints=True if kind.way else None))
    voice = (comp("AudioSource", outputGroup="SFX"),) if kind.voices else ()
    return obj(kind.name,
               comp("StatusC", characterName=kind.name, maxHealth=kind.health, health=kind.health,
                    totalMaxHealth=kind.health, atk=kind.atk, deathBody=kind.body),
               comp("CharacterMover", center=[0, BODIES.get(kind.name, (0.5, 1.6))[1] / 2, 0],
                    radius=BODIES.get(kind.name, (0.5, 1.6))[0], height=BODIES.get(kind.name, (0.5, 1.6))[1]),
               brain,
               *voice,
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
