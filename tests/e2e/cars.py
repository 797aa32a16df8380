"""What the tests know of a car: the hit polygons (read from the game's own table), the
stacking of its layers, and the points where each part shows and can be clicked."""

import os
import re
import subprocess

SOURCE = os.path.join(os.path.dirname(__file__), "..", "..")
PARTS = ["Lataria", "Parachoque", "Pneu", "Banco", "Frente"]
COLOURS = ["White", "Red", "Orange", "Yellow", "Green", "Blue", "Purple", "Pink"]
# Bottom to top, on both car screens.
STACK = ["Pneu", "Toldo", "Banco", "Lataria", "Frente", "Parachoque"]
# The swatch grid of the paint screen: two columns of four 50 by 50 squares.
SWATCHES = {"White": (0, 0), "Blue": (50, 0), "Yellow": (0, 50), "Orange": (50, 50),
            "Red": (0, 100), "Purple": (50, 100), "Green": (0, 150), "Pink": (50, 150)}
MEMORISE_CARS = [(10, 350), (370, 380), (750, 280)]
PAINT_CARS = [(100, 70), (500, 70), (900, 70)]
DRIFT = (-20, 20)  # pixels per second of every paint-screen layer


def polygons():
    """The car polygon table of the game, as (part, [(x, y), ...]) in table order."""
    with open(os.path.join(SOURCE, "Engine", "include", "CarPolygons.h")) as header:
        text = header.read()
    rows = re.findall(r'\{"(\w+)",\s*(\d+),\s*\{((?:\{[^{}]*\},?\s*)+)\}\}', text)
    table = []
    for part, count, corners in rows:
        points = [(float(x), float(y)) for x, y in re.findall(r"\{([\d.]+),\s*([\d.]+)\}", corners)]
        assert len(points) == int(count)
        table.append((part, points))
    assert len(table) == 8, "expected the eight car polygons"
    return table


def margin(point, corners):
    """How far the point lies inside a clockwise polygon: negative when outside."""
    px, py = point
    nearest = float("inf")
    for i, (ax, ay) in enumerate(corners):
        bx, by = corners[(i + 1) % len(corners)]
        cross = (bx - ax) * (py - ay) - (by - ay) * (px - ax)
        nearest = min(nearest, cross / ((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5)
    return nearest


class Awning:
    """The fixed awning layer: its opaque pixels and the colour most of them have, which
    shows where a car stands however it is painted."""

    def __init__(self, images_dir):
        raw = subprocess.run(["convert", os.path.join(images_dir, "Toldo", "Toldo.png"),
                              "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
        width = 400
        self.mask = set()
        counts = {}
        for i in range(0, len(raw), 4):
            if raw[i + 3] == 255:
                pixel = (i // 4 % width, i // 4 // width)
                self.mask.add(pixel)
                counts[raw[i:i + 3]] = counts.get(raw[i:i + 3], 0) + 1
        self.colour = max(counts, key=counts.get)
        main = [(i // 4 % width, i // 4 // width) for i in range(0, len(raw), 4)
                if raw[i:i + 3] == self.colour and raw[i + 3] == 255]
        self.left = min(x for x, _ in main)
        self.top = min(y for _, y in main)
        self.right = max(x for x, _ in main)


def visible_points(images_dir):
    """For each part, the local point that lies deepest inside its own polygons while staying
    clear of every layer above it: where the part shows on screen and where a click reaches
    that part alone."""
    table = polygons()
    awning = Awning(images_dir).mask
    points = {}
    for part in PARTS:
        above = STACK[STACK.index(part) + 1:]
        best, best_margin = None, 0
        for y in range(0, 320, 2):
            for x in range(0, 400, 2):
                inside = max(margin((x, y), c) for p, c in table if p == part)
                if inside <= best_margin:
                    continue
                clear = min([-margin((x, y), c) for p, c in table if p != part] or [inf()])
                if clear <= best_margin:
                    continue
                if "Toldo" in above and any((x + dx, y + dy) in awning
                                            for dx in range(-8, 9) for dy in range(-8, 9)):
                    continue
                best, best_margin = (x, y), min(inside, clear)
        assert best is not None and best_margin >= 6, f"no clear point on {part}"
        points[part] = best
    return points


def inf():
    return float("inf")
