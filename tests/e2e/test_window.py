"""The window opens at its size with the menu background, and closes cleanly."""

import subprocess
import unittest

from game import GAME, GAME_DIR, Game, Screenshot, game_environment, menu_picture

# Deadlines for the sanitizer build on two busy cores, where start-up and the leak check at
# exit take seconds.
START_TIMEOUT = 60
EXIT_TIMEOUT = 60


class WindowTest(unittest.TestCase):
    def test_opens_shows_background_and_closes_with_status_0(self):
        game = Game()
        self.addCleanup(game.kill)
        game.wait_window(timeout=START_TIMEOUT)
        self.assertEqual(game.geometry(), (1200, 700))
        shot = Screenshot()
        # The menu picture fills the window at half its size; nothing is drawn beyond it.
        picture = menu_picture()
        self.assertEqual((picture.width, picture.height), (2400, 1400))
        misses = [(x, y) for y in range(100, 700, 37) for x in range(0, 1200, 41)
                  if max(abs(a - b) for a, b in
                         zip(shot.at(x, y), picture.at(2 * x, 2 * y))) > 48]
        self.assertLess(len(misses), 5, misses[:10])
        self.assertEqual(shot.at(1205, 10), (0, 0, 0))
        self.assertEqual(shot.at(10, 705), (0, 0, 0))
        game.close_window()
        self.assertEqual(game.wait_exit(timeout=EXIT_TIMEOUT), 0)

    def test_without_display_exits_1_with_a_message(self):
        env = game_environment()
        env.pop("DISPLAY", None)
        run = subprocess.run([GAME], cwd=GAME_DIR, env=env, capture_output=True, text=True,
                             timeout=START_TIMEOUT)
        self.assertEqual(run.returncode, 1)
        self.assertIn("window", run.stderr)
        self.assertEqual(run.stdout, "")


if __name__ == "__main__":
    unittest.main()
