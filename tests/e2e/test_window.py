"""The window opens at its size with the menu background, and closes cleanly."""

import os
import subprocess
import time
import unittest

from game import GAME, GAME_DIR, Game, Screenshot, game_environment


class WindowTest(unittest.TestCase):
    def test_opens_shows_background_and_closes_with_status_0(self):
        game = Game()
        game.wait_window()
        self.assertEqual(game.geometry(), (1200, 700))
        time.sleep(1)
        shot = Screenshot()
        # The background is drawn at half size: its sky fills the top, its grass the bottom.
        self.assertEqual(shot.at(1100, 650), shot.at(100, 690))
        self.assertNotEqual(shot.at(1199, 10), (0, 0, 0))
        self.assertNotEqual(shot.at(1199, 699), (0, 0, 0))
        self.assertEqual(shot.at(1205, 10), (0, 0, 0))
        started = time.time()
        game.close_window()
        self.assertEqual(game.wait_exit(), 0)
        self.assertLess(time.time() - started, 2)

    def test_without_display_exits_1_with_a_message(self):
        env = game_environment()
        env.pop("DISPLAY", None)
        run = subprocess.run([GAME], cwd=GAME_DIR, env=env, capture_output=True, text=True,
                             timeout=20)
        self.assertEqual(run.returncode, 1)
        self.assertIn("window", run.stderr)
        self.assertEqual(run.stdout, "")


if __name__ == "__main__":
    unittest.main()
