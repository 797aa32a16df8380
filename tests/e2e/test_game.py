"""Whole games as a player plays them: memorise the cars from the screen, repaint them from
memory while they drift, finish, play again, quit. Everything the game writes is checked
byte for byte against a transcript built from what the test saw and did."""

import os
import re
import time
import unittest

import cars
import layout
from game import AS_RGB, GAME_DIR, Game, Picture, Screenshot, run, xdotool
from layout import BOARD, CONTINUE, FINISH, MEMORISE_SHOWN, PAINT_CARS, PLAY, QUIT, RESULT_TEXT

LATENCY = 0.05  # seconds from deciding a click to the game handling its motion
# How every paint-screen layer drifts, in pixels per second: left and down alike.
DRIFT = (-20, 20)
SPEED = DRIFT[1]
SENTENCE = "Parabens! Voce fez {} pontos!"
LINE = re.compile(r"Parte: (\w+) Cor: (\w+)\n")


def listing(colours):
    """The five lines a part-colour list prints."""
    return "".join(f"Parte: {part} Cor: {colours[part]}\n" for part in cars.PARTS)


def painted_parts(text, before):
    """What the lists printed in text changed, one list after another."""
    changed, state = [], dict(before)
    pairs = LINE.findall(text)
    for i in range(0, len(pairs) - len(pairs) % 5, 5):
        new = dict(pairs[i:i + 5])
        changed += [f"{p} {new.get(p)}" for p in cars.PARTS if new.get(p) != state.get(p)] \
            or ["a part in the colour it had"]
        state = new
    return changed


class GameTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        images = os.path.join(GAME_DIR, "images")
        cls.points = cars.click_points()
        cls.colours = cars.palette()
        cls.layers = cars.Layers(images)
        cls.table = cars.polygons()
        assert layout.DRIFT == DRIFT, f"the game drifts its cars by {layout.DRIFT}, not {DRIFT}"

    def setUp(self):
        # The pointer rests on the play button before the game starts.
        xdotool("mousemove", *PLAY)
        self.game = Game()
        self.addCleanup(self.game.kill)
        self.game.wait_window()
        self.expected = ""  # what the game must have written so far
        self.unflushed = ""  # written without a line end, so it shows with the next line
        self.colour = "Black"  # the colour the game holds as selected

    # Standard output.

    def expect(self, text, explain=None):
        """Waits until the game has written text after what it wrote before, and fails at
        once if it writes anything else."""
        start, self.expected = len(self.expected), self.expected + self.unflushed + text
        self.unflushed = ""
        wanted = self.expected[start:]

        def settled(out):
            seen = out[start:len(self.expected)]
            return not wanted.startswith(seen) or len(seen) == len(wanted)
        out = self.game.settle(settled)
        if out[start:len(self.expected)] != wanted:
            why = explain(out[start:]) if explain else ""
            self.fail(f"{why}expected the game to write {self.expected[start:]!r} after "
                      f"{self.expected[max(0, start - 40):start]!r}, it wrote {out[start:]!r}")

    # The screens.

    def memorised(self):
        """The colours of the memorise screen's cars, once two screenshots agree."""
        deadline, last = time.time() + 20, None
        while True:
            shot = Screenshot()
            seen = [{part: cars.nearest(shot.at(cx + self.points[(part,)][0],
                                                cy + self.points[(part,)][1]), self.colours)
                     for part in cars.PARTS} for cx, cy in layout.MEMORISE_CARS]
            if seen == last:
                return seen
            self.assertLess(time.time(), deadline, "the memorise screen did not settle")
            last = seen

    def open_paint_screen(self, seen):
        """Continues from the memorise screen; the paint screen prints the lists it scores
        against, which must be what the memorise screen showed."""
        self.continued = time.time()
        self.game.click(*CONTINUE)
        shown = "".join(map(listing, seen))
        self.expect("Clicou no Jogar" + shown,
                    lambda out: "" if "".join(LINE.findall(out)) == "".join(LINE.findall(shown))
                    else "the paint screen must score against what was shown: ")
        self.opened = time.time()
        self.unflushed = "Clicou no Button teste"
        self.lists = [{part: "Black" for part in cars.PARTS} for _ in range(3)]

    def play(self):
        """From the menu or the end screen to the paint screen; returns what was shown."""
        self.game.click_and_wait((PLAY[0] + 3, PLAY[1]), MEMORISE_SHOWN)
        seen = self.memorised()
        self.open_paint_screen(seen)
        return seen

    # The drifting cars.

    def find(self, shot, car, part):
        """How far along the drift's line the car's layer stands in the screenshot, looked
        for within the drift's reach since the screen opened; None when it is not there.
        Every layer keeps its own time, which loses a little at each frame, so the reach
        allows for a slower drift."""
        x0, y0 = PAINT_CARS[car]
        colour = self.lists[car].get(part)
        near = range(int(0.8 * SPEED * (shot.time - self.opened)) - 10,
                     int(SPEED * (shot.time - self.continued)) + 11)
        (hits, inside), d = max((self.layers.matches(shot, part, colour, x0 - d, y0 + d), d)
                                for d in near)
        return d if inside and hits >= 0.9 * inside else None

    def locate(self, car, part):
        """Where the car's layer stands in a new screenshot; and the screenshot."""
        x0, y0 = PAINT_CARS[car]
        deadline = time.time() + 20
        while True:
            shot = Screenshot()
            d = self.find(shot, car, part)
            if d is not None:
                return (x0 - d, y0 + d), shot
            if time.time() > deadline:
                colour = self.lists[car].get(part)
                anywhere = max((self.layers.matches(shot, part, colour, x0 - d, y0 + d)[0], d)
                               for d in range(0, 800))
                self.fail(f"car {car + 1}'s {part} is not where a drift of {DRIFT} px/s puts "
                          f"it {shot.time - self.opened:.2f} s after the screen opened; along "
                          f"that line it matches best {anywhere[1]} px from its first place")

    def aim(self, car, part, local):
        """The screen point where the local point of the car will be when the game handles
        the next motion."""
        (ox, oy), shot = self.locate(car, part)
        ahead = time.time() + LATENCY - shot.time
        x = round(ox + local[0] + DRIFT[0] * ahead)
        y = round(oy + local[1] + DRIFT[1] * ahead)
        width, height = layout.WINDOW
        clear = cars.CLEAR
        self.assertTrue(clear <= x < width - clear and clear <= y < height - clear,
                        f"car {car + 1}'s point {local} has drifted out of the window: {(x, y)}")
        return x, y

    def select(self, colour):
        if colour != self.colour:
            self.game.click(*layout.swatch(colour))
            self.expect(colour + "\n")
            self.colour = colour

    def paint(self, car, parts, colour=None):
        """Presses the parts of the car where they stand now, with colour selected first;
        exactly those parts must be painted, in the order their listeners are served."""
        if colour:
            self.select(colour)
        before = dict(self.lists[car])
        self.game.click(*self.aim(car, parts[0], self.points[parts]))
        text = ""
        # Newer listeners first: the upper layer of the car takes the press first.
        for part in sorted(parts, key=layout.STACK.index, reverse=True):
            self.lists[car][part] = self.colour
            text += listing(self.lists[car])
        self.expect(text, lambda out: f"pressing car {car + 1}'s {' and '.join(parts)} painted "
                                      f"{', '.join(painted_parts(out, before)) or 'nothing'}: ")

    def first_place_left(self, car):
        """The part of the car whose place when the paint screen opened lies farthest from
        every car in a second's time, and that place."""
        soon = time.time() + 1
        reach = [SPEED * (soon - self.opened), SPEED * (soon - self.continued)]

        def room(part):
            lx, ly = self.points[(part,)]
            sx, sy = PAINT_CARS[car][0] + lx, PAINT_CARS[car][1] + ly
            return min(-cars.margin((sx - x0 + d, sy - y0 - d), c) for d in reach
                       for x0, y0 in PAINT_CARS for _, c in self.table), part, (sx, sy)

        clear, part, place = max(map(room, cars.PARTS))
        self.assertGreater(clear, cars.CLEAR, "no part has left its first place far enough")
        return part, place

    # The layer order, the end screen.

    def place_layers(self, car):
        """Where each of the car's layers stands, from one screenshot that shows every layer
        still in the window in the colour it has now; and that screenshot. A press prints its
        lists before the frame that shows its new colour is drawn, so a screenshot taken in
        between is passed over."""
        x0, y0 = PAINT_CARS[car]
        deadline = time.time() + 20
        while True:
            (tx, ty), shot = self.locate(car, "Toldo")
            origins, missing = {"Toldo": (tx, ty)}, []
            for part in cars.PARTS:
                d = self.find(shot, car, part)
                # A layer that has left the window shows nothing to be told apart.
                origins[part] = (tx, ty) if d is None else (x0 - d, y0 + d)
                if d is None and self.layers.matches(shot, part, self.lists[car][part],
                                                     tx, ty)[1]:
                    missing.append(part)
            if not missing:
                return origins, shot
            self.assertLess(time.time(), deadline,
                            f"car {car + 1}'s {', '.join(missing)} not where it should be in "
                            f"its colour {shot.time - self.opened:.2f} s after the screen opened")

    def check_layer_order(self, cars_to_check):
        """On every car, wherever two layers overlap in different colours, the upper one
        shows; returns the pairs that could be told apart."""
        told = set()
        for car in cars_to_check:
            origins, shot = self.place_layers(car)
            for pair, (wrong, changed) in self.layers.order_faults(
                    shot, origins, self.lists[car]).items():
                if changed >= 20:
                    told.add((car, pair))
                    self.assertLess(wrong, 0.1 * changed,
                                    f"car {car + 1}'s {pair[0]} shows above its {pair[1]} at "
                                    f"{wrong} of {changed} pixels where both lie")
        return told

    def check_sentence(self, total):
        """The end screen shows the board and, at the label's place, the sentence in the end
        screen's font, black, at the label's height: the ink matches the sentence rendered
        here with the same font file."""
        board = Picture(os.path.join(GAME_DIR, "images", "quadro.png"))
        samples = [(x, y) for y in range(0, board.height, 7) for x in range(0, board.width, 13)
                   if not (RESULT_TEXT[1] - 20 < BOARD[1] + y < RESULT_TEXT[1] + 70)]
        deadline = time.time() + 20
        while True:
            shot = Screenshot()
            same = sum(shot.at(BOARD[0] + x, BOARD[1] + y) == board.at(x, y) for x, y in samples)
            if same > 0.9 * len(samples):
                break
            self.assertLess(time.time(), deadline, "the end screen's board is not shown")
        # The board's light inside, where nothing but the sentence is dark.
        drawn = ink(shot.at, BOARD[0] + 20, BOARD[1] + 20, board.width - 40, board.height - 40)
        sentence = SENTENCE.format(total)
        wanted = rendered(sentence)
        far = best_fit(drawn, wanted)
        # The same font engine draws both: a single glyph amiss leaves dozens of pixels.
        self.assertLess(far, 0.005 * len(wanted),
                        f"what the end screen shows at {RESULT_TEXT} differs from {sentence!r} in "
                        f"its font at {far} of {len(wanted)} ink pixels")

    # The games.

    def test_whole_games_then_quit(self):
        game = self.game
        # A press before the menu has seen any motion reaches nothing; if it did start a game,
        # the next click would continue it.
        game.press()
        game.click(*CONTINUE)
        seen = self.play()

        # Car 1 all right, leftmost parts first as it drifts out soonest; one press lands on
        # both the body and the seat.
        first = seen[0]
        self.paint(0, ("Frente",), first["Frente"])
        self.paint(0, ("Parachoque",), first["Parachoque"])
        self.paint(0, ("Lataria", "Banco"), first["Lataria"])
        self.paint(0, ("Banco",), first["Banco"])
        self.paint(0, ("Pneu",), first["Pneu"])
        # Car 2 in part: a press where a part stood paints nothing, where it stands paints it.
        moved, stood = self.first_place_left(1)
        self.select(seen[1][moved])
        game.click(*stood)
        self.paint(1, (moved,))
        # The seat stands highest, so it stays in the window longest.
        other = "Banco" if moved != "Banco" else "Lataria"
        self.paint(1, (other,), seen[1][other])
        told = self.check_layer_order([0, 1])
        # Car 3 stays unpainted.

        game.click(*FINISH)
        self.expect("".join(map(listing, seen)) + "500\n200\n0\n")
        self.unflushed = "700"
        self.check_sentence(700)

        # The second game opens with the colour chosen last: a press before any swatch paints
        # in it. Then the bumper over the front in another colour.
        last = self.colour
        again = self.play()
        self.assertNotEqual(again, seen, "a new game deals new colours")
        self.paint(0, ("Frente",))
        self.assertEqual(self.lists[0]["Frente"], last)
        self.paint(0, ("Parachoque",), next(c for c in cars.COLOURS if c != last))
        told |= self.check_layer_order([0])
        self.assertIn((0, ("Frente", "Parachoque")), told)
        self.assertIn((0, ("Banco", "Lataria")), told)

        game.click(*FINISH)
        scores = [100 * sum(self.lists[car][p] == again[car][p] for p in cars.PARTS)
                  for car in range(3)]
        self.expect("".join(map(listing, again)) + "".join(f"{s}\n" for s in scores))
        self.unflushed = str(sum(scores))
        game.click(*QUIT)
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.output(), self.expected + self.unflushed)

    def test_fresh_run_paints_black_and_closing_on_the_paint_screen_exits_0(self):
        self.play()
        self.paint(0, ("Pneu",))
        self.assertEqual(self.lists[0]["Pneu"], "Black")
        (ox, oy), shot = self.locate(0, "Pneu")
        x, y = self.points[("Pneu",)]
        self.assertEqual(cars.nearest(shot.at(ox + x, oy + y), self.colours), "Black")
        self.game.close_window()
        self.assertEqual(self.game.wait_exit(), 0)
        self.assertEqual(self.game.output(), self.expected)


def ink(pixel, left, top, width, height):
    """The dark pixels of a region, as a set of (x, y) from its top-left corner."""
    return {(x, y) for y in range(height) for x in range(width)
            if max(pixel(left + x, top + y)) < 100}


def rendered(sentence):
    """The ink of the sentence as the end screen's font draws it at the label's height."""
    font = os.path.join(GAME_DIR, "fonts", "quillmarksUI.ttf")
    picture = Picture(data=run(["convert", "-background", "white", "-fill", "black", "-font",
                                font, "-pointsize", "40", "label:" + sentence, *AS_RGB]))
    return ink(picture.at, 0, 0, picture.width, picture.height)


def best_fit(drawn, wanted):
    """The fewest ink pixels of either that lie more than a pixel from the other's ink,
    over the shifts that line the two up."""
    if not drawn:
        return len(wanted)
    dx = min(x for x, _ in drawn) - min(x for x, _ in wanted)
    dy = min(y for _, y in drawn) - min(y for _, y in wanted)
    grown = {(x + i, y + j) for x, y in drawn for i in (-1, 0, 1) for j in (-1, 0, 1)}
    best = None
    for sx in range(dx - 2, dx + 3):
        for sy in range(dy - 2, dy + 3):
            moved = {(x + sx, y + sy) for x, y in wanted}
            near = {(x + i, y + j) for x, y in moved for i in (-1, 0, 1) for j in (-1, 0, 1)}
            far = sum(p not in grown for p in moved) + sum(p not in near for p in drawn)
            best = far if best is None else min(best, far)
    return best


if __name__ == "__main__":
    unittest.main()
