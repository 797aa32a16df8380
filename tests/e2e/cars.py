"""What the tests know of a car: the hit polygons and the colours (read from the game's own
tables), the stacking of its layers, the layer images, and the points where each part shows
and can be clicked."""

import os

import layout
from game import read_pam, run
from headers import constants

PARTS = ["Lataria", "Parachoque", "Pneu", "Banco", "Frente"]
COLOURS = ["White", "Red", "Orange", "Yellow", "Green", "Blue", "Purple", "Pink"]
CLEAR = 15  # how far a click or a colour reading stays from every edge that matters


def polygons():
    """The car polygon table of the game, as (part, [(x, y), ...]) in table order."""
    table = []
    for part, count, corners in constants("CarPolygons.h")["carPolygons"]:
        assert len(corners) == count
        table.append((part, [(float(x), float(y)) for x, y in corners]))
    assert len(table) == 8, "expected the eight car polygons"
    return table


def palette():
    """The nine colours a part can show, the eight swatch colours and the unpainted one."""
    table = constants("PaletteColors.h")
    colours = table["paletteColors"] + (table["unpaintedColor"],)
    found = {name: (r, g, b) for name, r, g, b in colours}
    assert sorted(found) == sorted(COLOURS + ["Black"]), found
    return found


def nearest(rgb, colours):
    """The name of the colour nearest in RGB to the pixel."""
    return min(colours, key=lambda n: sum((a - b) ** 2 for a, b in zip(rgb, colours[n])))


def margin(point, corners):
    """How far the point lies inside a clockwise polygon: negative when outside."""
    px, py = point
    nearest_edge = float("inf")
    for i, (ax, ay) in enumerate(corners):
        bx, by = corners[(i + 1) % len(corners)]
        cross = (bx - ax) * (py - ay) - (by - ay) * (px - ax)
        nearest_edge = min(nearest_edge, cross / ((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5)
    return nearest_edge


def depth(point, part, table):
    """How far the point lies inside the part's polygons: negative when outside all."""
    return max(margin(point, c) for p, c in table if p == part)


def clearance(point, parts, table):
    """How far the point stays inside every one of parts and outside every other part."""
    inside = min(depth(point, part, table) for part in parts)
    outside = min(-margin(point, c) for p, c in table if p not in parts)
    return min(inside, outside)


def click_points():
    """For each part, and for "Lataria" with "Banco" where a press reaches both, the local
    point that stays deepest inside them and farthest from every other part."""
    table = polygons()
    points = {}
    for parts in [(part,) for part in PARTS] + [("Lataria", "Banco")]:
        best = max(((clearance((x, y), parts, table), (x, y))
                    for y in range(0, 320, 2) for x in range(0, 400, 2)))
        assert best[0] >= CLEAR, f"no point {CLEAR} px clear on {parts}: {best}"
        points[parts] = best[1]
    return points


class Image:
    """An RGBA image file."""

    def __init__(self, path):
        raw = run(["convert", path, "-depth", "8", "pam:-"])
        self.width, self.height, depth, self.pixels = read_pam(raw, path)
        assert depth == 4, f"{path} has no alpha channel"

    def at(self, x, y):
        offset = 4 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 4])

    def opaque(self):
        """Every fully opaque pixel, as (x, y)."""
        return [(i // 4 % self.width, i // 4 // self.width)
                for i in range(3, len(self.pixels), 4) if self.pixels[i] == 255]


class Layers:
    """The layer images of a car, read as needed: where each layer stands on the screen, and
    the layer order seen in pixels. Each layer is placed on its own, for every layer keeps its
    own time and so may stand a pixel or two from the others."""

    def __init__(self, images_dir):
        self.images_dir = images_dir
        self.table = polygons()
        self.images = {}
        self.samples = {}

    def image(self, part, colour):
        name = "Toldo" if part == "Toldo" else part + colour
        if name not in self.images:
            self.images[name] = Image(os.path.join(self.images_dir, part, name + ".png"))
        return self.images[name]

    def shown(self, part, colour):
        """Pixels of the layer that no layer above it can cover, as (x, y, rgb)."""
        if (part, colour) not in self.samples:
            above = layout.STACK[layout.STACK.index(part) + 1:]
            awning = set(self.image("Toldo", None).opaque()) if part == "Pneu" else set()
            image = self.image(part, colour)
            clear = [(x, y, image.at(x, y)[:3]) for x, y in image.opaque()
                     if (x, y) not in awning
                     and all(-margin((x, y), c) > 6 for p, c in self.table if p in above)]
            assert len(clear) > 50, f"{part} shows too little to be found by"
            # A few hundred pixels place a layer beyond doubt, and fast.
            self.samples[(part, colour)] = clear[::max(1, len(clear) // 300)]
        return self.samples[(part, colour)]

    def matches(self, shot, part, colour, ox, oy):
        """How many of the layer's shown pixels the screenshot has exactly with the layer at
        (ox, oy), and how many of them lie inside the window."""
        hits = seen = 0
        for x, y, rgb in self.shown(part, colour):
            sx, sy = ox + x, oy + y
            if layout.inside((sx, sy)):
                seen += 1
                hits += shot.at(sx, sy) == rgb
        return hits, seen

    def placed(self, part, colour, origin):
        """The layer's pixels on the screen with the layer at origin: the opaque ones with
        their colours, and every one that is not fully transparent."""
        image, (ox, oy) = self.image(part, colour), origin
        opaque, any_ink = {}, set()
        for i in range(3, len(image.pixels), 4):
            if image.pixels[i]:
                x, y = i // 4 % image.width + ox, i // 4 // image.width + oy
                any_ink.add((x, y))
                if image.pixels[i] == 255:
                    opaque[(x, y)] = tuple(image.pixels[i - 3:i])
        return opaque, any_ink

    def order_faults(self, shot, origins, colours):
        """For every two layers whose places swapped would change the picture, how many
        of the changed pixels show the wrong one: {(lower, upper): (wrong, changed)}."""
        layers = [self.placed(part, colours.get(part), origins[part]) for part in layout.STACK]
        faults = {}
        for low in range(len(layout.STACK)):
            for high in range(low + 1, len(layout.STACK)):
                lower, upper = layers[low][0], layers[high][0]
                both = lower.keys() & upper.keys()
                # Only where nothing above both layers covers the pixel.
                for k in range(high + 1, len(layout.STACK)):
                    both -= layers[k][1]
                wrong = changed = 0
                for sx, sy in both:
                    if not layout.inside((sx, sy)):
                        continue
                    if distance(upper[(sx, sy)], lower[(sx, sy)]) < 60 ** 2:
                        continue
                    changed += 1
                    seen = shot.at(sx, sy)
                    wrong += distance(seen, lower[(sx, sy)]) < distance(seen, upper[(sx, sy)])
                if changed:
                    faults[(layout.STACK[low], layout.STACK[high])] = (wrong, changed)
        return faults


def distance(rgb, other):
    return sum((a - b) ** 2 for a, b in zip(rgb[:3], other[:3]))
