#!/usr/bin/env python3
"""Writes the generated scenes and templates of content/.

The scenes are long and regular (ten levels, a HUD, herds of animals), so they are made here and
the JSON is committed; edit the module a file names in its "generated" member and run this again
rather than editing the JSON by hand. See README.md beside this file.

    python3 tools/content/generate.py [--out DIR]
"""
import argparse
import importlib
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree by a run

from kit.output import Writer  # noqa: E402 (after the line above on purpose)

TOOL_DIR = os.path.dirname(os.path.abspath(__file__))
REPO_DIR = os.path.normpath(os.path.join(TOOL_DIR, "..", ".."))

# Everything written, one module a line, run in this order; each module's build(out) writes its
# files through `out`. A new scene is a module under scenes/ and its line here.
MODULES = [
    "shared_templates",
    "scenes.jungle",
    "scenes.main_menu",
    "scenes.jungle_level_selection",
    "scenes.snow",
    "scenes.snow_level_selection",
    "scenes.in_app_scene",
    "scenes.game_modes",
    "scenes.loading",
    "scenes.consent",
]


def main(argv):
    parser = argparse.ArgumentParser(description="Writes the generated scenes and templates.")
    parser.add_argument("--out", default=os.path.join(REPO_DIR, "content"),
                        help="content directory to write into (default: the repository's content/)")
    args = parser.parse_args(argv)
    writer = Writer(args.out, REPO_DIR)
    for name in MODULES:
        module = importlib.import_module(name)
        module.build(writer.output_for(module))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
