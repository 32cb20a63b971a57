"""The maps' scripted events as the generator writes them: the step variables each map uses are its
own (the store keeps one set for the whole game, so a shared number would let one map's opening or
blessing count as the other's), each opening checks the flag it sets, and the openings name kinds
as a player reads them."""
import json
import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))

from kit.events import kind_words  # noqa: E402

MAPS = ("Jungle", "Snow")


def objects(scene):
    def walk(o):
        yield o
        for c in o.get("children", []):
            yield from walk(c)
    for root in scene["objects"]:
        yield from walk(root)


def variables(scene):
    """The (booleans, integers) the scene's event steps and condition triggers read or write."""
    booleans, ints = set(), set()
    for o in objects(scene):
        for c in o.get("components", []):
            f = c.get("fields", {})
            if c["type"] == "EventSetting":
                kind = f.get("type")
                if kind == "ControlBoolean" or (kind == "ConditionCheck" and f.get("boolVar")):
                    booleans.add(f.get("intVar", 0))
                elif kind in ("ControlVariable", "ConditionCheck"):
                    ints.add(f.get("intVar", 0))
            elif c["type"] == "SpawnCondition":
                ints.add(f.get("varId", 0))
            elif c["type"] == "SpawnConditionBool":
                booleans.add(f.get("boolId", 0))
    return booleans, ints


def load(name):
    with open(os.path.join(REPO, "content", "scenes", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


class EventVariables(unittest.TestCase):
    def test_no_two_maps_share_a_step_variable(self):
        used = {name: variables(load(name)) for name in MAPS}
        for name, (booleans, ints) in used.items():
            self.assertTrue(booleans and ints, name + " has no events")
        (jungle_b, jungle_i), (snow_b, snow_i) = used["Jungle"], used["Snow"]
        self.assertEqual(jungle_b & snow_b, set())
        self.assertEqual(jungle_i & snow_i, set())

    def test_each_opening_checks_the_flag_it_sets_and_no_two_levels_share_one(self):
        for name in MAPS:
            scene = load(name)
            levels = [o for o in objects(scene) if re.fullmatch(r"Level \d+", o["name"])]
            flags = []
            for o in objects(scene):
                if o["name"] != "Opening":
                    continue
                steps = [c["fields"] for c in o["components"] if c["type"] == "EventSetting"]
                checked = [s["intVar"] for s in steps if s["type"] == "ConditionCheck" and s.get("boolVar")]
                raised = [s["intVar"] for s in steps if s["type"] == "ControlBoolean" and s.get("boolVar")]
                self.assertEqual(len(checked), 1, name)
                self.assertEqual(checked, raised, name)
                flags += checked
            self.assertEqual(len(flags), len(levels), name)  # one opening a level
            self.assertEqual(len(set(flags)), len(flags), name)


class KindWords(unittest.TestCase):
    def test_names_read_as_words_and_plurals_as_english_has_them(self):
        cases = [
            ("Deer", 1, "Deer"), ("Deer", 3, "Deer"), ("Reindeer", 4, "Reindeer"), ("Buffalo", 2, "Buffalo"),
            ("Zebra", 1, "Zebra"), ("Zebra", 2, "Zebras"), ("ArcticFox", 1, "Arctic Fox"),
            ("ArcticFox", 4, "Arctic Foxes"), ("SnowWolf", 3, "Snow Wolves"), ("PolarBear", 1, "Polar Bear"),
            ("PolarBear", 2, "Polar Bears"), ("ArcticHare", 3, "Arctic Hares"),
        ]
        for kind, count, words in cases:
            self.assertEqual(kind_words(kind, count), words, (kind, count))


if __name__ == "__main__":
    unittest.main()
