"""The game under bad conditions: an image missing, started from another directory, a
standard stream closed from the start, its standard output closed by the reader or unable to
take a byte, and its X server gone in the middle of a game."""

import concurrent.futures
import os
import random
import select
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

from game import GAME, GAME_DIR, Game, Picture, Screenshot, wait_for, xdotool
from layout import (BUTTON_PLACES, CONTINUE, END_SHOWN, FINISH, MEMORISE_SHOWN, PAINT_SHOWN,
                    PLAY, QUIT, swatch)

WHITE, BLUE = swatch("White"), swatch("Blue")
LIST_LINE = r"Parte: \w+ Cor: \w+\n"
OPENED = f"Clicou no Jogar(?:{LIST_LINE}){{15}}Clicou no Button teste"
LOST_LINE = "painting-game: lost the connection to the X server\n"


def open_paint_screen(game):
    """From the start menu to the paint screen, once it has printed the correct lists."""
    game.press_at(*PLAY)
    game.wait_match("Clicou no Jogar")
    game.press_at(*CONTINUE)
    game.wait_match(OPENED)


class Conditions(unittest.TestCase):
    def start(self, cwd, **options):
        game = Game(cwd=cwd, **options)
        self.addCleanup(game.kill)
        return game

    def directory(self):
        path = tempfile.mkdtemp(prefix="conditions-")
        self.addCleanup(shutil.rmtree, path)
        return path

    def game_files_without(self, missing):
        """A copy of the game's images and fonts with one file taken away."""
        path = self.directory()
        for name in ("images", "fonts"):
            shutil.copytree(os.path.join(GAME_DIR, name), os.path.join(path, name))
        os.remove(os.path.join(path, missing))
        return path

    def start_menu(self, cwd, **options):
        """The game started, once its menu is drawn: from then on it takes the mouse."""
        game = self.start(cwd, **options)
        game.wait_mapped()
        place = BUTTON_PLACES["play"]
        button = Picture(os.path.join(GAME_DIR, "images", "Iniciar.jpg")).at(PLAY[0] - place[0],
                                                                            PLAY[1] - place[1])
        game.wait_until(lambda: max(abs(a - b) for a, b in zip(Screenshot().at(*PLAY), button))
                        < 40, "the play button to be drawn", pause=0.05)
        return game

    def assert_reports_missing(self, game, image):
        self.assertIn(f"painting-game: could not load image {image}\n", game.errors())

    def test_a_button_without_its_image_takes_no_press(self):
        game = self.start_menu(self.game_files_without("images/Sair.jpg"))
        # The quit button's place, then the play button: only the second press counts.
        game.press_at(*QUIT)
        game.press_at(*PLAY)
        game.wait_match("Clicou no Jogar")
        self.assert_reports_missing(game, "images/Sair.jpg")
        game.close_window()
        self.assertEqual(game.wait_exit(), 0)

    def test_the_paint_screen_without_the_finish_image_takes_swatch_presses(self):
        game = self.start_menu(self.game_files_without("images/Feito.jpg"))
        open_paint_screen(game)
        game.press_at(*FINISH)
        game.press_at(*WHITE)
        game.wait_match(OPENED + "White\n")
        game.press_at(*BLUE)
        game.wait_match(OPENED + "White\nBlue\n")
        self.assert_reports_missing(game, "images/Feito.jpg")

    def test_started_from_another_directory_it_finds_its_files_beside_itself(self):
        game = self.start_menu(self.directory())
        game.press_at(*PLAY)
        game.wait_match("Clicou no Jogar")
        self.assertNotIn("could not load", game.errors())

    def test_without_its_files_anywhere_it_names_them_and_exits_1_without_a_window(self):
        alone = self.directory()
        executable = os.path.join(alone, "painting-game")
        shutil.copy(GAME, executable)
        here = self.directory()
        game = self.start(here, executable=executable)
        seen = []
        wait_for(lambda: seen.extend(game.windows()) or game.process.poll() is not None,
                 "the game to end", pause=0.05)
        self.assertEqual(game.wait_exit(), 1)
        self.assertEqual(seen, [])
        self.assertEqual(game.errors(),
                         f"painting-game: could not find images/MenuBack.jpg in {here}/\n"
                         f"painting-game: could not find images/MenuBack.jpg in {alone}/\n")
        self.assertEqual(game.output(), "")

    def test_every_text_is_on_standard_output_as_soon_as_it_is_written(self):
        game = self.start_menu(GAME_DIR)
        open_paint_screen(game)
        game.press_at(*FINISH)
        finished = OPENED + f"(?:{LIST_LINE}){{15}}0\n0\n0\n0"
        game.wait_match(finished)
        game.press_at(*QUIT)
        self.assertEqual(game.wait_exit(), 0)
        self.assertRegex(game.output(), "^" + finished + "$")

    def test_a_reader_that_leaves_does_not_end_the_game(self):
        # As ./painting-game | head -c 1: one byte read, then the pipe closed.
        game = self.start_menu(GAME_DIR, gather_output=False)
        game.press_at(*PLAY)
        ready, _, _ = select.select([game.process.stdout], [], [], 20)
        self.assertTrue(ready, "nothing on standard output after the play button")
        self.assertEqual(os.read(game.process.stdout.fileno(), 1), b"C")
        game.process.stdout.close()
        # Every screen from here on writes to the closed pipe; each is drawn all the same.
        game.click_and_wait(CONTINUE, PAINT_SHOWN)
        game.press_at(*WHITE)
        game.click_and_wait(FINISH, END_SHOWN)
        game.press_at(*QUIT)
        self.assertEqual(game.wait_exit(), 0, game.errors())
        self.assertEqual(game.errors(), "")

    def test_a_closed_standard_stream_is_opened_on_dev_null_and_the_game_plays(self):
        for closed, redirect in ((0, "<&-"), (1, ">&-"), (2, "2>&-")):
            with self.subTest(redirect):
                game = self.start_menu(GAME_DIR, redirect=redirect)
                # By now the game holds its X connection: no standard number may be it.
                streams = [os.readlink(f"/proc/{game.process.pid}/fd/{n}") for n in range(3)]
                self.assertEqual(streams[closed], "/dev/null", streams)
                self.assertEqual([s for s in streams if s.startswith("socket:")], [], streams)
                game.click_and_wait(PLAY, MEMORISE_SHOWN)
                game.click_and_wait(CONTINUE, PAINT_SHOWN)
                game.close_window()
                self.assertEqual(game.wait_exit(), 0)

    def test_a_record_that_cannot_be_written_is_said_once_and_the_game_plays_on(self):
        game = self.start_menu(GAME_DIR, redirect=">/dev/full")
        game.click_and_wait(PLAY, MEMORISE_SHOWN)
        game.click_and_wait(CONTINUE, PAINT_SHOWN)
        game.press_at(*WHITE)
        game.click_and_wait(FINISH, END_SHOWN)
        game.press_at(*QUIT)
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.errors(), "painting-game: could not write the game's record: "
                                        "No space left on device\n")


class XServer:
    """An Xvfb of a run's own, since the run ends by losing it."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten",
             "tcp", "+extension", "GLX", "-noreset"], pass_fds=(write,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            ready, _, _ = select.select([numbers], [], [], 20)
            number = numbers.readline().strip() if ready else ""
        if not number:
            self.process.kill()
            self.process.wait()
            raise AssertionError("Xvfb did not start")
        self.display = ":" + number
        self.killed_at = None
        self.gone = threading.Event()
        # Accepting connections is not yet serving them: wait until a client gets an answer.
        wait_for(lambda: xdotool("getdisplaygeometry", display=self.display, check=False),
                 "Xvfb to answer", pause=0.05)

    def kill(self):
        self.killed_at = time.time()
        self.process.terminate()
        self.process.wait()
        self.gone.set()


# The presses of a game and then some, repeated until the server is gone.
PLAY_PATH = [PLAY, CONTINUE, WHITE, (300, 500), BLUE, (700, 450), FINISH, (400, 300)]


def play_until_lost(server, game, moment):
    """Plays while the server is killed after the given seconds; the game's exit status, or
    None when it still runs 5 s after the kill."""
    killer = threading.Timer(moment, server.kill)
    killer.start()
    step = 0
    # A player's pace, a press every tenth of a second, until the server is gone.
    while game.process.poll() is None and not server.gone.wait(0.1):
        game.press_at(*PLAY_PATH[step % len(PLAY_PATH)], check=False)
        step += 1
    killer.join()
    try:
        return game.process.wait(timeout=max(0, server.killed_at + 5 - time.time()))
    except subprocess.TimeoutExpired:
        return None


def lose_the_server(seed):
    """One run whose X server is killed at a random moment of play: what went wrong, if
    anything."""
    moment = random.Random(seed).uniform(0, 1.5)
    server = XServer()
    game = Game(display=server.display)
    try:
        game.wait_mapped()
        status = play_until_lost(server, game, moment)
        if status is None:
            return f"seed {seed}: still running 5 s after the kill at {moment:.2f} s"
        game.wait_exit()
        if status != 1 or game.errors() != LOST_LINE:
            return (f"seed {seed}: killed at {moment:.2f} s, status {status}, "
                    f"standard error {game.errors()!r}")
        return None
    finally:
        if server.killed_at is None:
            server.kill()
        game.kill()


class LostServer(unittest.TestCase):
    RUNS = 20

    def test_every_run_ends_within_5_s_with_status_1_and_one_line(self):
        first = random.randrange(1 << 30)
        # Two at a time keeps the whole within budget on two cores.
        with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
            failures = [f for f in pool.map(lose_the_server, range(first, first + self.RUNS))
                        if f]
        self.assertEqual(failures, [])


if __name__ == "__main__":
    unittest.main()
