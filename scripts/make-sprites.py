#!/usr/bin/env python3
"""Writes the plain-shape sprites of content/sprites/ (see content/README.md,
"Laying out what is seen"). Run from the repository root; it rewrites every
picture it knows. Each shape is drawn from a signed distance in pixels with
one pixel of smooth edge; images tint the pictures by their colour."""
import math
import struct
import sys
import zlib


def png(path, w, h, pixel):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            r, g, b, a = pixel(x + 0.5, y + 0.5)
            rows += bytes((round(r * 255), round(g * 255), round(b * 255), round(max(0.0, min(1.0, a)) * 255)))

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def cover(d):  # coverage of a pixel whose centre is d pixels outside a shape
    return max(0.0, min(1.0, 0.5 - d))


def box(x, y, cx, cy, hx, hy, r):  # rounded rectangle
    qx, qy = abs(x - cx) - hx + r, abs(y - cy) - hy + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def segment(x, y, ax, ay, bx, by):
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - dx * t, py - dy * t)


def over(top, under):  # top drawn over under, both (r, g, b, a)
    a = top[3] + under[3] * (1 - top[3])
    if a <= 0:
        return (0, 0, 0, 0)
    mix = lambda i: (top[i] * top[3] + under[i] * under[3] * (1 - top[3])) / a
    return (mix(0), mix(1), mix(2), a)


WHITE = (1, 1, 1)
N = 128  # square pictures
C = N / 2


def disc(fill, alpha, edge=None):
    def p(x, y):
        d = math.hypot(x - C, y - C) - (C - 1)
        body = (*fill, alpha * cover(d))
        if edge is None:
            return body
        return over((*edge, 0.9 * cover(abs(d + 3) - 2)), body)
    return p


def ring(x, y):
    return (*WHITE, cover(abs(math.hypot(x - C, y - C) - (C - 10)) - 8))


def frame(fill, fill_a, edge, r):
    def p(x, y):
        d = box(x, y, C, C, C - 2, C - 2, r)
        return over((*edge, 0.95 * cover(abs(d + 3) - 3)), (*fill, fill_a * cover(d)))
    return p


def banner(x, y):  # 500 x 60 picture
    d = box(x, y, 250, 30, 248, 28, 14)
    return over((0.85, 0.88, 0.95, 0.9 * cover(abs(d + 2) - 2)), (0.1, 0.12, 0.18, 0.85 * cover(d)))


def triangle(points):
    def p(x, y):
        inside = True
        dist = 1e9
        for i in range(3):
            ax, ay = points[i]
            bx, by = points[(i + 1) % 3]
            if (bx - ax) * (y - ay) - (by - ay) * (x - ax) < 0:
                inside = False
            dist = min(dist, segment(x, y, ax, ay, bx, by))
        return (*WHITE, cover(-dist if inside else dist))
    return p


def strokes(lines, colour, width):
    def p(x, y):
        d = min(segment(x, y, *l) for l in lines) - width / 2
        return (*colour, cover(d))
    return p


def badge(fill):  # a disc with a diamond on it
    def p(x, y):
        d = math.hypot(x - C, y - C) - (C - 2)
        body = over((*WHITE, 0.9 * cover(abs(d + 4) - 3)), (*fill, cover(d)))
        gem = abs(x - C) + abs(y - C) - 34
        return over((1, 1, 1, 0.55 * cover(gem)), body)
    return p


def log(fill):  # a creature's log: a card with the creature's colour in a disc
    def p(x, y):
        card = box(x, y, C, C, C - 4, C - 4, 12)
        body = over((0.85, 0.88, 0.95, 0.95 * cover(abs(card + 3) - 3)), (0.12, 0.14, 0.2, 0.85 * cover(card)))
        return over((*fill, cover(math.hypot(x - C, y - C + 6) - 34)), body)
    return p


def creature(fill):  # a round body with two eyes
    def p(x, y):
        body = (*fill, cover(math.hypot((x - C) / 1.0, (y - C - 6) / 0.85) - 48))
        shade = (0, 0, 0, 0.25 * cover(-(math.hypot(x - C, y - C - 6) - 48)) * max(0.0, min(1.0, (y - C) / 60)))
        eyes = min(math.hypot(x - C + 18, y - C + 8), math.hypot(x - C - 18, y - C + 8)) - 9
        pupils = min(math.hypot(x - C + 16, y - C + 6), math.hypot(x - C - 16, y - C + 6)) - 4
        return over((0.05, 0.05, 0.08, cover(pupils)), over((1, 1, 1, cover(eyes)), over(shade, body)))
    return p


def person(fill):  # head and shoulders
    def p(x, y):
        head = math.hypot(x - C, y - 44) - 22
        body = box(x, y, C, 104, 38, 30, 22)
        return (*fill, cover(min(head, body)))
    return p


def iris(x, y):  # 1920 x 1080: black, with a round hole of radius 24 in the middle
    return (0, 0, 0, cover(24 - math.hypot(x - 960, y - 540)))


SPRITES = {
    "Iris": (1920, 1080, iris),
    "JoystickBase": (N, N, disc(WHITE, 0.22, edge=WHITE)),
    "JoystickKnob": (N, N, disc(WHITE, 0.65)),
    "Marker": (N, N, disc(WHITE, 1)),
    "Circle": (N, N, ring),
    "BadgeSlot": (N, N, disc((0.12, 0.14, 0.2), 0.55, edge=(0.85, 0.88, 0.95))),
    "BoxEmpty": (N, N, frame((0.12, 0.14, 0.2), 0.55, (0.85, 0.88, 0.95), 16)),
    "Banner": (500, 60, banner),
    "Arrow": (N, N, triangle([(24, 100), (104, 100), (64, 24)])),
    "PanelArrowUp": (N, N, triangle([(20, 92), (108, 92), (64, 36)])),
    "PanelArrowDown": (N, N, triangle([(20, 36), (108, 36), (64, 92)])),
    "SirrodenLog": (N, N, log((0.611, 0.36, 0.9))),
    "DreltalLog": (N, N, log((0.36, 0.9, 0.734))),
    "ZadeshishLog": (N, N, log((0.427, 0.9, 0.36))),
    "RockBadge": (N, N, badge((0.55, 0.45, 0.35))),
    "GrassBadge": (N, N, badge((0.3, 0.7, 0.3))),
    "WaterBadge": (N, N, badge((0.25, 0.5, 0.9))),
    "ElectricBadge": (N, N, badge((0.95, 0.8, 0.2))),
    "ResultTick": (N, N, strokes([(26, 66, 54, 94), (54, 94, 104, 34)], (0.3, 0.85, 0.4), 16)),
    "ResultCross": (N, N, strokes([(30, 30, 98, 98), (98, 30, 30, 98)], (0.9, 0.3, 0.3), 16)),
}

TYPES = {
    "Fire": (0.95, 0.45, 0.25), "Water": (0.3, 0.55, 0.95), "Normal": (0.75, 0.72, 0.62),
    "Grass": (0.4, 0.78, 0.35), "Physic": (0.95, 0.45, 0.65), "Electric": (0.98, 0.82, 0.2),
    "Poison": (0.65, 0.35, 0.75), "Dark": (0.35, 0.3, 0.3), "Dragon": (0.45, 0.35, 0.9),
    "Ghost": (0.5, 0.4, 0.65), "Rock": (0.7, 0.6, 0.35), "Ground": (0.85, 0.72, 0.45),
    "Metal": (0.72, 0.74, 0.8), "Bug": (0.65, 0.72, 0.2), "Fighting": (0.75, 0.25, 0.2),
    "Flying": (0.6, 0.7, 0.95), "Ice": (0.6, 0.88, 0.9), "Default": (0.6, 0.6, 0.62),
}
for kind, fill in TYPES.items():
    SPRITES[kind + "Icon"] = (N, N, disc(fill, 1, edge=WHITE))
for kind in ("Normal", "Poison", "Default"):
    SPRITES["Icon" + kind] = (N, N, disc(TYPES[kind], 1, edge=WHITE))
SKINS = {"SkinTarvo": (0.35, 0.55, 0.85), "SkinDastro": (0.3, 0.7, 0.75), "SkinPelliver": (0.85, 0.55, 0.35),
         "SkinMalvus": (0.6, 0.3, 0.55), "SkinDude1": (0.5, 0.65, 0.35), "SkinAnna": (0.9, 0.5, 0.65),
         "Malvus": (0.6, 0.3, 0.55), "Selvie": (0.45, 0.75, 0.6)}
for name, fill in SKINS.items():
    SPRITES[name] = (N, N, person(fill))


def creatures():
    """One picture per creature with a material of its name in assets.json, in that colour."""
    import json
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "content", "assets.json")) as f:
        assets = json.load(f)
    materials = assets.get("materials", {})
    for name in assets.get("sprites", []):
        if name.islower() and name not in SPRITES:
            fill = materials.get(name, {}).get("color", (0.75, 0.6, 0.5))[:3]
            SPRITES[name] = (N, N, creature(tuple(fill)))


creatures()

if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "content/sprites"
    for name, (w, h, pixel) in SPRITES.items():
        png(f"{folder}/{name}.png", w, h, pixel)
