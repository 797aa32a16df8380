"""Whole games as a player plays them: memorise the cars from the screen, repaint them from
memory while they drift, finish, play again, quit."""

import os
import re
import time
import unittest

import cars
from game import GAME_DIR, Game, Picture, Screenshot, xdotool

PLAY, QUIT, CONTINUE, FINISH = (450, 45), (650, 45), (850, 45), (540, 45)
LINE = re.compile(r"Parte: (\w+) Cor: (\w+)\n")


def lists_in(text):
    """The part-colour lists printed in text, each as {part: colour}, in order."""
    pairs = LINE.findall(text)
    assert len(pairs) % 5 == 0, text
    lists = []
    for i in range(0, len(pairs), 5):
        chunk = pairs[i:i + 5]
        assert [p for p, _ in chunk] == cars.PARTS, chunk
        lists.append(dict(chunk))
    return lists


def nearest(colour, palette):
    name = min(palette, key=lambda n: sum((a - b) ** 2 for a, b in zip(colour, palette[n])))
    distance = sum((a - b) ** 2 for a, b in zip(colour, palette[name])) ** 0.5
    return name, distance


class GameTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        images = os.path.join(GAME_DIR, "images")
        cls.points = cars.visible_points(images)
        cls.awning = cars.Awning(images)

    def setUp(self):
        # The pointer rests on the play button before the game starts.
        xdotool("mousemove", *PLAY)
        self.game = Game()
        self.addCleanup(self.stop)
        self.game.wait_window()

    def stop(self):
        if self.game.process.poll() is None:
            self.game.process.kill()
            self.game.wait_exit()

    def since(self, mark):
        """What the game has written since the output had the given length."""
        return self.game.output()[mark:]

    def wait_lines(self, mark, count, timeout=20):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if len(LINE.findall(self.since(mark))) >= count:
                return self.since(mark)
            time.sleep(0.05)
        self.fail(f"expected {count} list lines, got {self.since(mark)!r}")

    def car_origins(self, shot):
        """Where each paint-screen car stands now, found from its awning, which never changes."""
        pixels = [(x, y) for x, y in shot.find(self.awning.colour) if x < 1200 and y < 700]
        xs = sorted({x for x, _ in pixels})
        clusters, start = [], xs[0]
        for a, b in zip(xs, xs[1:]):
            if b - a > 40:
                clusters.append((start, a))
                start = b
        clusters.append((start, xs[-1]))
        self.assertEqual(len(clusters), 3, clusters)
        origins = []
        for left, right in clusters:
            top = min(y for x, y in pixels if left <= x <= right)
            # A car drifting out on the left is placed by its right edge.
            x = left - self.awning.left if left > 0 else right - self.awning.right
            origins.append((x, top - self.awning.top))
        return origins

    def read_memorised(self, shot, palette):
        seen = []
        for cx, cy in cars.MEMORISE_CARS:
            car = {}
            for part, (x, y) in self.points.items():
                name, distance = nearest(shot.at(cx + x, cy + y), palette)
                self.assertLess(distance, 12, (part, shot.at(cx + x, cy + y)))
                car[part] = name
            seen.append(car)
        return seen

    def swatch_palette(self, shot):
        return {name: shot.at(x + 25, y + 25) for name, (x, y) in cars.SWATCHES.items()}

    def paint(self, car, part, colour, local=None):
        """Selects the colour and presses the part where the car stands now."""
        mark = len(self.game.output())
        sx, sy = cars.SWATCHES[colour]
        self.game.click(sx + 25, sy + 25)
        self.game.wait_output(colour + "\n")
        ox, oy = self.car_origins(Screenshot())[car]
        x, y = local or self.points[part]
        self.game.click(ox + x, oy + y)
        return mark

    def check_end_screen(self, shot):
        """The board stands at (110, 250) with the result written on it in black."""
        board = Picture(os.path.join(GAME_DIR, "images", "quadro.png"))
        samples = [(x, y) for y in range(0, board.height, 7) for x in range(0, board.width, 13)]
        same = sum(shot.at(110 + x, 250 + y) == board.at(x, y) for x, y in samples)
        self.assertGreater(same, 0.8 * len(samples))
        ink = sum(max(shot.at(x, y)) < 60 for y in range(310, 360) for x in range(200, 900))
        self.assertGreater(ink, 1500, "the result text is not drawn in black")

    def play_one_game(self):
        """Opens the memorise screen, reads the cars, continues; returns what was seen and
        the lists the paint screen printed when it opened."""
        mark = len(self.game.output())
        # Where the continue button will be: the menu shows no button there.
        self.game.click_and_wait(PLAY, (CONTINUE[0] + 60, CONTINUE[1]))
        time.sleep(0.3)
        memorise = Screenshot()
        self.game.click(*CONTINUE)
        text = self.wait_lines(mark, 15)
        time.sleep(0.2)
        paint = Screenshot()
        seen = self.read_memorised(memorise, self.swatch_palette(paint))
        return seen, lists_in(text)[:3]

    def test_whole_games_then_quit(self):
        game = self.game
        # A press before the menu has seen any motion reaches nothing.
        time.sleep(0.5)
        watched = (CONTINUE[0] + 60, CONTINUE[1])
        menu = Screenshot().at(*watched)
        game.press()
        time.sleep(0.5)
        self.assertEqual(Screenshot().at(*watched), menu)
        game.move(PLAY[0] + 3, PLAY[1])
        time.sleep(0.2)

        seen, opened = self.play_one_game()
        self.assertEqual(opened, seen, "the paint screen scores against what was shown")

        # Car 1 first: it drifts off to the left soonest. One press on Lataria and Banco.
        mark = self.paint(0, "Lataria", seen[0]["Lataria"], local=(180, 110))
        both = lists_in(self.wait_lines(mark, 10))
        self.assertEqual(both[0]["Lataria"], seen[0]["Lataria"])
        self.assertEqual(both[0]["Banco"], "Black")
        self.assertEqual(both[1]["Banco"], seen[0]["Lataria"])
        expected = [{p: "Black" for p in cars.PARTS} for _ in range(3)]
        expected[0]["Lataria"] = expected[0]["Banco"] = seen[0]["Lataria"]
        for car in range(3):
            for part in ("Banco", "Parachoque", "Pneu", "Frente", "Lataria"):
                if car == 0 and part == "Lataria":
                    continue
                mark = self.paint(car, part, seen[car][part])
                expected[car][part] = seen[car][part]
                printed = lists_in(self.wait_lines(mark, 5))
                self.assertEqual(printed, [expected[car]], (car, part))
        self.assertEqual(expected, seen)

        mark = len(game.output())
        game.click(*FINISH)
        text = self.wait_lines(mark, 15)
        self.assertEqual(lists_in(text), seen)
        game.wait_output("500\n500\n500\n")
        time.sleep(0.5)
        self.check_end_screen(Screenshot())

        # Play again: new colours; finishing unpainted scores nothing.
        again, opened = self.play_one_game()
        self.assertEqual(opened, again)
        self.assertNotEqual(again, seen)
        mark = len(game.output())
        game.click(FINISH[0] + 2, FINISH[1])
        self.wait_lines(mark, 15)
        game.wait_output("0\n0\n0\n")
        time.sleep(0.3)
        game.click(*QUIT)
        self.assertEqual(game.wait_exit(), 0)
        out = game.output()
        self.assertIn("500\n500\n500\n1500Clicou no Jogar", out)
        self.assertTrue(out.endswith("0\n0\n0\n0"), out[-80:])

    def test_closing_the_window_on_the_paint_screen(self):
        self.game.click_and_wait((PLAY[0] + 2, PLAY[1]), (CONTINUE[0] + 60, CONTINUE[1]))
        self.game.click(*CONTINUE)
        self.wait_lines(0, 15)
        self.game.close_window()
        self.assertEqual(self.game.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
