"""Real mouse motions by the hundred thousand over the paint screen: the game's resident memory
stays flat, for its input queues keep only the newest events.

MOTIONS sets how many (100000); the first tenth warms the game up before the first reading.
SOAK_MEMORY=report prints the growth without judging it: under AddressSanitizer the figure
follows the sanitizer's own allocator, which keeps growing long after the game has settled."""

import os
import time
import unittest

from game import Game, xdotool
from layout import CONTINUE, FINISH, MEMORISE_SHOWN, PAINT_CARS, PLAY, swatch

MOTIONS = int(os.environ.get("MOTIONS", "100000"))
BATCH = 2500  # motions per xdotool call
BOUND = 1 << 20  # bytes the game may grow by after the warm-up
JUDGED = os.environ.get("SOAK_MEMORY", "judge") != "report"
WHITE = swatch("White")  # the white swatch, whose press the game answers with "White"
# Deadlines for the sanitizer build on two busy cores.
START_TIMEOUT = 60
STEP_TIMEOUT = 60
# The pointer takes turns between swatches, the finish button, a car and bare road, so that
# every motion leaves one hit area and enters another.
POINTS = [WHITE, FINISH, (PAINT_CARS[0][0] + 140, PAINT_CARS[0][1] + 166), (600, 650),
          swatch("Pink"), (1040, 300), (1150, 680)]


def resident_bytes(pid):
    with open(f"/proc/{pid}/statm") as statm:
        return int(statm.read().split()[1]) * os.sysconf("SC_PAGE_SIZE")


def caught_up(game):
    """Returns once the game has handled every motion sent so far: X delivers a press after
    them, and the game answers the press on the white swatch."""
    mark = len(game.output())
    game.click(*WHITE)
    game.wait_output("White\n", since=mark, timeout=STEP_TIMEOUT)


def move(count, start):
    """count motions along POINTS, from the start-th on, in calls of at most BATCH moves."""
    for first in range(start, start + count, BATCH):
        args = []
        for k in range(first, min(first + BATCH, start + count)):
            args += ["mousemove", *POINTS[k % len(POINTS)]]
        xdotool(*args)


class MotionSoakTest(unittest.TestCase):
    def test_resident_memory_stays_flat_under_motion(self):
        game = Game()
        self.addCleanup(game.kill)
        game.wait_window(timeout=START_TIMEOUT)
        game.click_and_wait(PLAY, MEMORISE_SHOWN, timeout=STEP_TIMEOUT)
        # The paint screen prints the three correct lists as it opens.
        at = len(game.output())
        game.click(*CONTINUE)
        for _ in range(15):
            at = game.wait_output("Parte: ", since=at, timeout=STEP_TIMEOUT)
        warm_up = MOTIONS // 10
        move(warm_up, 0)
        caught_up(game)
        before = resident_bytes(game.process.pid)
        started = time.time()
        move(MOTIONS - warm_up, warm_up)
        caught_up(game)
        took = time.time() - started
        after = resident_bytes(game.process.pid)
        print(f"motion soak: {MOTIONS} motions ({MOTIONS - warm_up} in {took:.1f} s); resident "
              f"{before / 2**20:.2f} MiB after {warm_up}, {after / 2**20:.2f} MiB at the end; "
              f"growth {(after - before) // 1024} KiB, bound {BOUND // 1024} KiB  "
              f"{'PASS' if after - before < BOUND else 'FAIL' if JUDGED else 'not judged'}",
              flush=True)
        self.assertIsNone(game.process.poll(), "the game ended under the motions")
        if JUDGED:
            self.assertLess(after - before, BOUND)
        game.close_window()
        self.assertEqual(game.wait_exit(timeout=STEP_TIMEOUT), 0)


if __name__ == "__main__":
    unittest.main()
