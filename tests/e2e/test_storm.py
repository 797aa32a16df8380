"""A storm of random motions and presses, with any button, over every screen: the game
survives it and still closes cleanly."""

import random
import time
import unittest

from game import Game, xdotool

QUIT = (600, 15, 780, 79)  # the quit button, which would end the storm at once


def random_point(rng):
    while True:
        x, y = rng.randrange(0, 1200), rng.randrange(0, 700)
        if not (QUIT[0] <= x <= QUIT[2] and QUIT[1] <= y <= QUIT[3]):
            return x, y


class StormTest(unittest.TestCase):
    def test_random_input_over_all_screens(self):
        rng = random.Random(7)
        game = Game()
        game.wait_window()
        for burst in range(6):
            actions = []
            for _ in range(60):
                actions += ["mousemove", *random_point(rng)]
                if rng.random() < 0.5:
                    actions += ["click", str(rng.choice([1, 1, 1, 2, 3]))]
            # Then through the screen buttons: play, continue, finish in turn.
            for x, y in ((450, 45), (850, 45), (540, 45)):
                actions += ["mousemove", x, y, "click", "1", "sleep", "0.2"]
            xdotool(*actions)
            self.assertIsNone(game.process.poll(), game.err.decode()[-2000:])
        time.sleep(0.5)
        game.close_window()
        self.assertEqual(game.wait_exit(), 0)
        # The storm went through whole games: menu or end screen, memorise, paint, end.
        self.assertGreaterEqual(game.output().count("Clicou no Jogar"), 3)
        self.assertGreaterEqual(game.output().count("Clicou no Button teste"), 3)
        err = game.err.decode()
        self.assertNotIn("Sanitizer", err)
        self.assertNotIn("runtime error", err)


if __name__ == "__main__":
    unittest.main()
