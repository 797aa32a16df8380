"""The window opens at its size with the menu background, and closes cleanly."""

import unittest

import layout
from game import Game, Screenshot, game_environment, menu_picture

WINDOW = (1200, 700)  # the window's size in pixels, as the game is designed

# Deadlines for the sanitizer build on two busy cores, where start-up and the leak check at
# exit take seconds.
START_TIMEOUT = 60
EXIT_TIMEOUT = 60


class WindowTest(unittest.TestCase):
    def test_opens_shows_background_and_closes_with_status_0(self):
        game = Game()
        self.addCleanup(game.kill)
        game.wait_window(timeout=START_TIMEOUT)
        self.assertEqual(layout.WINDOW, WINDOW)
        self.assertEqual(game.geometry(), WINDOW)
        width, height = WINDOW
        shot = Screenshot()
        # The menu picture fills the window at half its size; nothing is drawn beyond it.
        picture = menu_picture()
        self.assertEqual((picture.width, picture.height), (2 * width, 2 * height))
        misses = [(x, y) for y in range(100, height, 37) for x in range(0, width, 41)
                  if max(abs(a - b) for a, b in
                         zip(shot.at(x, y), picture.at(2 * x, 2 * y))) > 48]
        self.assertLess(len(misses), 5, misses[:10])
        self.assertEqual(shot.at(width + 5, 10), (0, 0, 0))
        self.assertEqual(shot.at(10, height + 5), (0, 0, 0))
        game.close_window()
        self.assertEqual(game.wait_exit(timeout=EXIT_TIMEOUT), 0)

    def test_without_display_exits_1_with_a_message(self):
        env = game_environment()
        env.pop("DISPLAY", None)
        game = Game(env=env)
        self.addCleanup(game.kill)
        self.assertEqual(game.wait_exit(timeout=START_TIMEOUT), 1)
        self.assertIn("window", game.errors())
        self.assertEqual(game.output(), "")


if __name__ == "__main__":
    unittest.main()
