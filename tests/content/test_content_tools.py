"""The content generator's writer and the drift check: the layout reviewers read, the note, and the
faults the check must report."""
import contextlib
import io
import json
import math
import os
import shutil
import sys
import tempfile
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))
sys.path.insert(0, HERE)

import check_generated  # noqa: E402
from kit.output import Writer, format_json  # noqa: E402


def typed(v):
    """`v` with member order and number types kept, so True != 1 and 2 != 2.0."""
    if isinstance(v, dict):
        return [(k, typed(x)) for k, x in v.items()]
    if isinstance(v, list):
        return [typed(x) for x in v]
    return (type(v).__name__, v)


class FormatJson(unittest.TestCase):
    def test_numbers_lists_stay_on_one_line_and_the_rest_is_indented_by_two(self):
        value = {"position": [1, -2.5, 0.1], "flags": [True, False], "empty": [], "none": {},
                 "nested": [[1, 2], {"x": "é\n\"q\""}]}
        self.assertEqual(format_json(value), "\n".join([
            '{',
            '  "position": [1, -2.5, 0.1],',
            '  "flags": [',
            '    true,',
            '    false',
            '  ],',
            '  "empty": [],',
            '  "none": {},',
            '  "nested": [',
            '    [1, 2],',
            '    {',
            '      "x": "\\u00e9\\n\\"q\\""',
            '    }',
            '  ]',
            '}']))

    def test_reads_back_as_the_same_value(self):
        value = {"b": 1, "a": [0.1, 1e-7, 3, -0.0], "c": [True, 1, None, "s", [2.0]], "d": [[[1]]]}
        self.assertEqual(typed(json.loads(format_json(value))), typed(value))

    def test_refuses_numbers_json_has_not(self):
        for bad in (math.nan, math.inf):
            with self.assertRaises(ValueError):
                format_json({"v": [1, bad]})


class WriterNotes(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        tool = os.path.join(REPO, "tools", "content")
        self.writer = Writer(self.dir, REPO)
        self.jungle = types.SimpleNamespace(__file__=os.path.join(tool, "scenes", "jungle.py"))
        self.snow = types.SimpleNamespace(__file__=os.path.join(tool, "scenes", "snow.py"))

    def test_every_file_starts_with_the_module_that_wrote_it(self):
        self.writer.output_for(self.jungle).write("templates/animals/deer.json", {"name": "Deer", "tag": "Enemy"})
        with open(os.path.join(self.dir, "templates", "animals", "deer.json"), encoding="utf-8") as f:
            text = f.read()
        self.assertTrue(text.endswith("}\n"))
        self.assertEqual(list(json.loads(text).items()),
                         [("generated", "tools/content/scenes/jungle.py"), ("name", "Deer"), ("tag", "Enemy")])

    def test_two_modules_writing_one_file_is_an_error_naming_both(self):
        self.writer.output_for(self.jungle).write("templates/animals/deer.json", {"name": "Deer"})
        with self.assertRaisesRegex(ValueError, "deer.json is written by both tools/content/scenes/jungle.py "
                                                "and tools/content/scenes/snow.py"):
            self.writer.output_for(self.snow).write("templates/animals/deer.json", {"name": "Deer"})

    def test_a_module_cannot_write_its_own_note(self):
        with self.assertRaises(ValueError):
            self.writer.output_for(self.jungle).write("scenes/X.json", {"generated": "me", "objects": []})


class DriftCheck(unittest.TestCase):
    def setUp(self):
        self.fresh()

    def fresh(self):
        """A generated folder of two files and a committed copy of it."""
        self.generated = tempfile.mkdtemp()
        self.content = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.generated)
        self.addCleanup(shutil.rmtree, self.content)
        writer = Writer(self.generated, REPO)
        out = writer.output_for(types.SimpleNamespace(__file__=os.path.join(REPO, "tools", "content", "m.py")))
        out.write("scenes/A.json", {"objects": [{"name": "A", "position": [1, 2, 3]}]})
        out.write("templates/t.json", {"name": "T"})
        shutil.rmtree(self.content)
        shutil.copytree(self.generated, self.content)

    def put(self, path, text):
        full = os.path.join(self.content, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def test_each_kind_of_drift_names_the_file(self):
        cases = [
            ("in step", lambda: None, []),
            ("a hand-made file beside", lambda: self.put("scenes/Empty.json", '{"objects": []}\n'), []),
            ("a value edited by hand",
             lambda: self.put("scenes/A.json", format_json({"generated": "tools/content/m.py", "objects": [
                 {"name": "A", "position": [1, 2, 4]}]}) + "\n"),
             ["content/scenes/A.json: differs from what tools/content/m.py writes"]),
            ("layout only", lambda: self.put("templates/t.json",
                                             '{"generated": "tools/content/m.py", "name": "T"}\n'),
             ["content/templates/t.json: differs"]),
            ("a generated file not committed", lambda: os.remove(os.path.join(self.content, "templates", "t.json")),
             ["content/templates/t.json: missing (written by tools/content/m.py)"]),
            ("a file the generator no longer writes",
             lambda: self.put("scenes/Old.json", '{"generated": "tools/content/old.py", "objects": []}\n'),
             ["content/scenes/Old.json: stale: says it is generated by tools/content/old.py"]),
        ]
        for name, change, expected in cases:
            with self.subTest(name):
                self.fresh()
                change()
                problems = check_generated.compare(self.generated, self.content)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, start in zip(problems, expected):
                    self.assertTrue(problem.startswith(start), problem)
        # The diff shows the changed line.
        self.fresh()
        self.put("scenes/A.json", format_json({"generated": "tools/content/m.py", "objects": [
            {"name": "A", "position": [1, 2, 4]}]}) + "\n")
        self.assertIn('+      "position": [1, 2, 3]', check_generated.compare(self.generated, self.content)[0])

    def test_the_check_fails_on_a_changed_copy_of_the_real_content(self):
        shutil.rmtree(self.content)
        shutil.copytree(os.path.join(REPO, "content"), self.content)
        generator = os.path.join(REPO, "tools", "content", "generate.py")
        quiet = io.StringIO()
        with contextlib.redirect_stdout(quiet):
            self.assertEqual(check_generated.main([generator, self.content]), 0, quiet.getvalue())
        with open(os.path.join(self.content, "templates", "wolf.json"), "a", encoding="utf-8") as f:
            f.write("\n")
        with contextlib.redirect_stdout(quiet):
            self.assertEqual(check_generated.main([generator, self.content]), 1)
        self.assertIn("content/templates/wolf.json: differs", quiet.getvalue())


if __name__ == "__main__":
    unittest.main()
