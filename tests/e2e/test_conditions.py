"""The game under bad conditions: an image missing, started from another directory, its
standard output closed by the reader, and its X server gone in the middle of a game."""

import concurrent.futures
import os
import random
import re
import select
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

from game import Picture, Screenshot

GAME = os.path.abspath(os.environ.get("GAME", "./painting-game"))
GAME_DIR = os.path.abspath(os.environ.get("GAME_DIR", "."))
WM_CLOSE = os.environ.get("WM_CLOSE", "./tests/wm-close")
GAME_PRELOAD = os.environ.get("GAME_PRELOAD", "")

# Where the screens put their buttons (each 180 by 64) and the first two swatches.
PLAY, QUIT, CONTINUE, FINISH = (450, 45), (650, 45), (850, 45), (590, 45)
WHITE, BLUE = (25, 25), (75, 25)
LIST_LINE = r"Parte: \w+ Cor: \w+\n"
LOST_LINE = "painting-game: lost the connection to the X server\n"


def tool_environment(display=None):
    """The environment of the X tools: the test's, on the given server."""
    env = dict(os.environ)
    if display:
        env["DISPLAY"] = display
    return env


def environment(display=None):
    """The game's environment: in the sanitizer build, its GL driver stays loaded until exit."""
    env = tool_environment(display)
    if GAME_PRELOAD:
        env["LD_PRELOAD"] = GAME_PRELOAD
    return env


def click(point, display=None):
    """A motion onto the point, then a press: a press counts only after a motion, and the
    pointer may rest on the point already."""
    x, y = point
    subprocess.run(["xdotool", "mousemove", str(x + 1), str(y), "mousemove", str(x), str(y),
                    "click", "1"],
                   env=tool_environment(display), capture_output=True, check=display is None)


def wait_for(condition, what, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if condition():
            return
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


class Run:
    """One run of the game in a working directory of the test's choosing, its output gathered
    as it comes unless the test reads it itself."""

    def __init__(self, cwd, executable=GAME, display=None, gather_output=True):
        self.display = display
        self.process = subprocess.Popen([executable], cwd=cwd, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, env=environment(display))
        self.streams = {"out": b"", "err": b""}
        self.lock = threading.Lock()
        gathered = [(self.process.stderr, "err")]
        if gather_output:
            gathered.append((self.process.stdout, "out"))
        self.readers = [threading.Thread(target=self.gather, args=g, daemon=True)
                        for g in gathered]
        for reader in self.readers:
            reader.start()

    def gather(self, stream, name):
        while chunk := os.read(stream.fileno(), 65536):
            with self.lock:
                self.streams[name] += chunk

    def output(self):
        with self.lock:
            return self.streams["out"].decode()

    def errors(self):
        with self.lock:
            return self.streams["err"].decode()

    def windows(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.process.pid)], capture_output=True, text=True,
                               env=tool_environment(self.display))
        return found.stdout.split()

    def wait_window(self, timeout=20):
        def shown():
            self.alive(" before its window appeared")
            return self.windows()
        wait_for(shown, "the game's window", timeout)
        return self.windows()[0]

    def alive(self, when=""):
        status = self.process.poll()
        if status is not None:
            raise AssertionError(f"the game ended{when} with status {status}: "
                                 + self.errors())

    def wait_output(self, pattern, timeout=20):
        """Waits until the whole output so far matches the pattern."""
        def matches():
            self.alive()
            return re.fullmatch(pattern, self.output())
        try:
            wait_for(matches, pattern, timeout)
        except AssertionError as failure:
            raise AssertionError(f"{failure}; the game wrote {self.output()!r}") from None

    def wait_exit(self, timeout=10):
        status = self.process.wait(timeout=timeout)
        for reader in self.readers:
            reader.join(timeout=5)
        return status

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.wait_exit()
        for stream in (self.process.stdout, self.process.stderr):
            if not stream.closed:
                stream.close()


class Conditions(unittest.TestCase):
    def start(self, cwd, **options):
        run = Run(cwd, **options)
        self.addCleanup(run.stop)
        return run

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
        run = self.start(cwd, **options)
        window = run.wait_window()
        button = Picture(os.path.join(GAME_DIR, "images", "Iniciar.jpg")).at(50, 30)
        x, y = PLAY
        wait_for(lambda: run.alive() or max(abs(a - b) for a, b in
                                            zip(Screenshot().at(x, y), button)) < 40,
                 "the play button to be drawn")
        return run, window

    def assert_reports_missing(self, run, image):
        self.assertIn(f"painting-game: could not load image {image}\n", run.errors())

    def test_a_button_without_its_image_takes_no_press(self):
        run, window = self.start_menu(self.game_files_without("images/Sair.jpg"))
        # The quit button's place, then the play button: only the second press counts.
        click(QUIT)
        click(PLAY)
        run.wait_output("Clicou no Jogar")
        self.assert_reports_missing(run, "images/Sair.jpg")
        subprocess.run([WM_CLOSE, window], check=True)
        self.assertEqual(run.wait_exit(), 0)

    def test_the_paint_screen_without_the_finish_image_takes_swatch_presses(self):
        run, _ = self.start_menu(self.game_files_without("images/Feito.jpg"))
        click(PLAY)
        run.wait_output("Clicou no Jogar")
        click(CONTINUE)
        opened = f"Clicou no Jogar(?:{LIST_LINE}){{15}}Clicou no Button teste"
        run.wait_output(opened)
        click(FINISH)
        click(WHITE)
        run.wait_output(opened + "White\n")
        click(BLUE)
        run.wait_output(opened + "White\nBlue\n")
        self.assert_reports_missing(run, "images/Feito.jpg")

    def test_started_from_another_directory_it_finds_its_files_beside_itself(self):
        run, _ = self.start_menu(self.directory())
        click(PLAY)
        run.wait_output("Clicou no Jogar")
        self.assertNotIn("could not load", run.errors())

    def test_without_its_files_anywhere_it_names_them_and_exits_1_without_a_window(self):
        alone = self.directory()
        executable = os.path.join(alone, "painting-game")
        shutil.copy(GAME, executable)
        here = self.directory()
        run = self.start(here, executable=executable)
        seen = []
        wait_for(lambda: seen.extend(run.windows()) or run.process.poll() is not None,
                 "the game to end")
        self.assertEqual(run.wait_exit(), 1)
        self.assertEqual(seen, [])
        self.assertEqual(run.errors(),
                         f"painting-game: could not find images/MenuBack.jpg in {here}/\n"
                         f"painting-game: could not find images/MenuBack.jpg in {alone}/\n")
        self.assertEqual(run.output(), "")

    def test_every_text_is_on_standard_output_as_soon_as_it_is_written(self):
        run, _ = self.start_menu(GAME_DIR)
        click(PLAY)
        run.wait_output("Clicou no Jogar")
        click(CONTINUE)
        opened = f"Clicou no Jogar(?:{LIST_LINE}){{15}}Clicou no Button teste"
        run.wait_output(opened)
        click(FINISH)
        finished = opened + f"(?:{LIST_LINE}){{15}}0\n0\n0\n0"
        run.wait_output(finished)
        click(QUIT)
        self.assertEqual(run.wait_exit(), 0)
        self.assertRegex(run.output(), "^" + finished + "$")

    def test_a_reader_that_leaves_does_not_end_the_game(self):
        # As ./painting-game | head -c 1: one byte read, then the pipe closed.
        run, _ = self.start_menu(GAME_DIR, gather_output=False)
        click(PLAY)
        ready, _, _ = select.select([run.process.stdout], [], [], 20)
        self.assertTrue(ready, "nothing on standard output after the play button")
        self.assertEqual(os.read(run.process.stdout.fileno(), 1), b"C")
        run.process.stdout.close()
        # Every screen from here on writes to the closed pipe; each is drawn all the same.
        for press, watched in ((CONTINUE, (640, 45)), (WHITE, None), (FINISH, (690, 45))):
            before = Screenshot().at(*watched) if watched else None
            click(press)
            if watched:
                wait_for(lambda: run.alive() or Screenshot().at(*watched) != before,
                         f"the screen to change at {watched}")
        click(QUIT)
        self.assertEqual(run.wait_exit(), 0, run.errors())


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
        wait_for(lambda: subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                                        env=tool_environment(self.display)).returncode == 0,
                 "Xvfb to answer")

    def kill(self):
        self.killed_at = time.time()
        self.process.terminate()
        self.process.wait()
        self.gone.set()


# The presses of a game and then some, repeated until the server is gone.
PLAY_PATH = [PLAY, CONTINUE, WHITE, (300, 500), BLUE, (700, 450), FINISH, (400, 300)]


def play_until_lost(server, run, moment):
    """Plays while the server is killed after the given seconds; the game's exit status, or
    None when it still runs 5 s after the kill."""
    killer = threading.Timer(moment, server.kill)
    killer.start()
    step = 0
    # A player's pace, a press every tenth of a second, until the server is gone.
    while run.process.poll() is None and not server.gone.wait(0.1):
        click(PLAY_PATH[step % len(PLAY_PATH)], server.display)
        step += 1
    killer.join()
    try:
        return run.process.wait(timeout=max(0, server.killed_at + 5 - time.time()))
    except subprocess.TimeoutExpired:
        return None


def lose_the_server(seed):
    """One run whose X server is killed at a random moment of play: what went wrong, if
    anything."""
    moment = random.Random(seed).uniform(0, 1.5)
    server = XServer()
    run = Run(GAME_DIR, display=server.display)
    try:
        run.wait_window()
        status = play_until_lost(server, run, moment)
        if status is None:
            return f"seed {seed}: still running 5 s after the kill at {moment:.2f} s"
        run.wait_exit()
        if status != 1 or run.errors() != LOST_LINE:
            return (f"seed {seed}: killed at {moment:.2f} s, status {status}, "
                    f"standard error {run.errors()!r}")
        return None
    finally:
        if server.killed_at is None:
            server.kill()
        run.stop()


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
