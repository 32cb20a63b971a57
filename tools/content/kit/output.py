"""Writing content files: the layout reviewers read, and the note naming the module that wrote each.

Files are JSON with an indent of 2, except that a list of plain numbers (a vector, a colour, a rect)
stays on one line. The first member of every file is "generated", naming the module to edit instead
of the file; the scene loader reads past it.
"""
import json
import os

NOTE = "generated"


def _numbers_only(items):
    return all(isinstance(x, (int, float)) and not isinstance(x, bool) for x in items)


def format_json(value, level=0):
    """The text of `value` in the content layout (no final newline)."""
    inner, outer = "  " * (level + 1), "  " * level
    if isinstance(value, dict):
        if not value:
            return "{}"
        members = [inner + _scalar(str(k)) + ": " + format_json(v, level + 1) for k, v in value.items()]
        return "{\n" + ",\n".join(members) + "\n" + outer + "}"
    if isinstance(value, (list, tuple)):
        if _numbers_only(value):
            return "[" + ", ".join(_scalar(x) for x in value) + "]"
        return "[\n" + ",\n".join(inner + format_json(v, level + 1) for v in value) + "\n" + outer + "]"
    return _scalar(value)


def _scalar(value):
    # NaN and infinity are not JSON; the engine would refuse the file, so refuse to write it.
    return json.dumps(value, allow_nan=False)


class Writer:
    """Writes under one content directory and refuses a second write of the same file, so two
    modules cannot silently fight over one template."""

    def __init__(self, root, repo_dir):
        """Writes under `root`; notes name modules by their path from `repo_dir`."""
        self.root, self.repo_dir = root, repo_dir
        self.written = {}  # content path -> note of the module that wrote it

    def output_for(self, module):
        """The output a module writes through; its files name the module's source file."""
        note = os.path.relpath(os.path.abspath(module.__file__), self.repo_dir).replace(os.sep, "/")
        return ModuleOutput(self, note)

    def write(self, path, data, note):
        if path in self.written:
            raise ValueError("%s is written by both %s and %s" % (path, self.written[path], note))
        if NOTE in data:
            raise ValueError("%s: the \"%s\" member is the writer's own" % (path, NOTE))
        self.written[path] = note
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="\n") as f:
            f.write(format_json({NOTE: note, **data}) + "\n")


class ModuleOutput:
    def __init__(self, writer, note):
        self.writer, self.note = writer, note

    def write(self, path, data):
        """Writes `data` (a scene {"objects": [...]} or a template's root object) to the content
        path `path`, e.g. "scenes/Jungle.json"."""
        self.writer.write(path, data, self.note)
