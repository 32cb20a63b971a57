"""A height field written out as a Terrain's `heights`, with the lookup the module needs to stand
animals, spawn points and props on it. The noise is our own integer hash, so the samples come out
the same on every machine and the committed JSON does not drift."""
import math


def _hash(ix, iz, seed):
    h = (ix * 374761393 + iz * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def value_noise(x, z, seed):
    """Smooth noise in 0..1, one lattice cell a unit."""
    ix, iz = math.floor(x), math.floor(z)
    fx, fz = x - ix, z - iz
    sx, sz = fx * fx * (3 - 2 * fx), fz * fz * (3 - 2 * fz)
    a, b = _hash(ix, iz, seed), _hash(ix + 1, iz, seed)
    c, d = _hash(ix, iz + 1, seed), _hash(ix + 1, iz + 1, seed)
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sz


def fractal(x, z, seed, octaves=4):
    """Octaves of value noise, 0..1."""
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        total += value_noise(x, z, seed + 31 * o) * amp
        norm += amp
        x, z, amp = x * 2.03, z * 2.03, amp * 0.5
    return total / norm


def smoothstep(a, b, v):
    t = min(1.0, max(0.0, (v - a) / (b - a)))
    return t * t * (3 - 2 * t)


class HeightField:
    """`columns` x `rows` samples `cell` apart from the corner `origin` (x, z), made by
    `height(x, z)` at each sample's world position and rounded to centimetres."""

    def __init__(self, origin, columns, rows, cell, height):
        self.origin, self.columns, self.rows, self.cell = origin, columns, rows, cell
        self.samples = [round(height(origin[0] + c * cell, origin[1] + r * cell), 2)
                        for r in range(rows) for c in range(columns)]

    def at(self, x, z):
        """The surface under (x, z) as the terrain interpolates it; outside, the nearest edge."""
        gx = min(max((x - self.origin[0]) / self.cell, 0.0), self.columns - 1.0)
        gz = min(max((z - self.origin[1]) / self.cell, 0.0), self.rows - 1.0)
        c0, r0 = min(int(gx), self.columns - 2), min(int(gz), self.rows - 2)
        fx, fz = gx - c0, gz - r0
        s = self.samples
        h00, h10 = s[r0 * self.columns + c0], s[r0 * self.columns + c0 + 1]
        h01, h11 = s[(r0 + 1) * self.columns + c0], s[(r0 + 1) * self.columns + c0 + 1]
        return (h00 * (1 - fx) + h10 * fx) * (1 - fz) + (h01 * (1 - fx) + h11 * fx) * fz
