"""A storm of random motions and presses, with any button, over every screen: the game
survives it and still closes cleanly."""

import random
import re
import unittest

import layout
from game import Game, xdotool
from layout import CONTINUE, FINISH, MEMORISE_SHOWN, PLAY

# The screen buttons all stand in this band: play and quit on the start menu and the end
# screen, finish on the paint screen, continue on the memorise screen. The storm keeps out of
# it, so that the test always knows which screen is running; it changes screens itself.
_LEFTS, _TOPS = zip(*layout.BUTTON_PLACES.values())
BUTTONS = (min(_LEFTS), min(_TOPS), max(_LEFTS) + layout.BUTTON[0], max(_TOPS) + layout.BUTTON[1])
GAMES = 3
# Deadlines for the sanitizer build on two busy cores, where one frame may take a while.
START_TIMEOUT = 60
SCREEN_TIMEOUT = 30
EXIT_TIMEOUT = 60


def random_point(rng):
    while True:
        x, y = rng.randrange(0, layout.WINDOW[0]), rng.randrange(0, layout.WINDOW[1])
        if not (BUTTONS[0] <= x <= BUTTONS[2] and BUTTONS[1] <= y <= BUTTONS[3]):
            return x, y


def storm(rng):
    """Sixty random motions, about half of them followed by a press of any button."""
    actions = []
    for _ in range(60):
        actions += ["mousemove", *random_point(rng)]
        if rng.random() < 0.5:
            actions += ["click", str(rng.choice([1, 1, 1, 2, 3]))]
    xdotool(*actions)


def scores(output):
    """How many car scores the end screen has written: whole lines of digits alone (the total
    that follows them has no line end)."""
    return len(re.findall(r"^\d+\n", output, re.MULTILINE))


class StormTest(unittest.TestCase):
    def test_random_input_over_all_screens(self):
        rng = random.Random(7)
        game = Game()
        self.addCleanup(game.kill)
        game.wait_window(timeout=START_TIMEOUT)
        for played in range(GAMES):
            storm(rng)  # over the start menu, then over the end screen
            game.click_and_wait(PLAY, MEMORISE_SHOWN, timeout=SCREEN_TIMEOUT)
            storm(rng)
            lists = game.output().count("Parte: ")
            game.click(*CONTINUE)
            # X delivers the storm's events before the press that led here, so they have all
            # been handled once its answer is written.
            game.wait_written(lambda out: out.count("Parte: ") == lists + 15,
                              "the paint screen's 15 list lines", SCREEN_TIMEOUT)
            storm(rng)
            game.click(*FINISH)
            game.wait_written(lambda out: scores(out) == 3 * (played + 1),
                              "the end screen's three score lines", SCREEN_TIMEOUT)
        storm(rng)
        game.close_window()
        self.assertEqual(game.wait_exit(timeout=EXIT_TIMEOUT), 0)
        # Every screen change was the test's own: the storm never reached a screen button.
        self.assertEqual(game.output().count("Clicou no Jogar"), GAMES)
        self.assertEqual(game.output().count("Clicou no Button teste"), GAMES)
        err = game.errors()
        self.assertNotIn("Sanitizer", err)
        self.assertNotIn("runtime error", err)


if __name__ == "__main__":
    unittest.main()
