"""Objects, components and bindings as the scene files describe them (engine/scenefile/FORMAT.md)."""
import math


def obj(name, *components, tag=None, active=None, pos=None, rot=None, scale=None, children=None, template=None):
    o = {"name": name}
    if template:
        o["template"] = template
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos:
        o["position"] = list(pos)
    if rot:
        o["rotation"] = list(rot)
    if scale:
        o["scale"] = list(scale)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(type_, **fields):
    """A component; a field given as None is left out (the component keeps its default)."""
    c = {"type": type_}
    fields = {k: v for k, v in fields.items() if v is not None}
    if fields:
        c["fields"] = fields
    return c


def call(target, op, arg=None):
    """A binding: calls `op` ("Type.Operation") on the target object's first component of that type."""
    b = {"target": target, "call": op}
    if arg is not None:
        b["arg"] = arg
    return b


def ring(count, radius, phase=0.0):
    """`count` points (x, z) evenly round a circle, rounded to centimetres."""
    return [(round(radius * math.cos(phase + 2 * math.pi * i / count), 2),
             round(radius * math.sin(phase + 2 * math.pi * i / count), 2)) for i in range(count)]
