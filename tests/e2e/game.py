"""Drives the real game in the X server of the test: starts it, moves and clicks the mouse
with xdotool, reads its standard output and takes screenshots."""

import os
import re
import sys
import subprocess
import threading
import time

GAME = os.environ.get("GAME", "./painting-game")
GAME_DIR = os.environ.get("GAME_DIR", ".")
WM_CLOSE = os.environ.get("WM_CLOSE", "./tests/wm-close")
GAME_PRELOAD = os.environ.get("GAME_PRELOAD", "")


def game_environment(env=None):
    """The game's environment: in the sanitizer build, its GL driver stays loaded until exit."""
    env = dict(os.environ if env is None else env)
    if GAME_PRELOAD:
        env["LD_PRELOAD"] = GAME_PRELOAD
    return env


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True,
                          capture_output=True, text=True).stdout


class Picture:
    """An image as RGB pixels: a screenshot of the whole screen, or a file."""

    def __init__(self, path=None):
        if path is None:
            screen = subprocess.run(["xwd", "-root", "-silent"], check=True,
                                    capture_output=True).stdout
            raw = subprocess.run(["convert", "xwd:-", "ppm:-"], input=screen, check=True,
                                 capture_output=True).stdout
        else:
            raw = subprocess.run(["convert", path, "ppm:-"], check=True,
                                 capture_output=True).stdout
        # A binary PPM header: magic, width, height, maximum, each possibly after comments.
        fields, at = [], 0
        while len(fields) < 4:
            while raw[at:at + 1].isspace():
                at += 1
            if raw[at:at + 1] == b"#":
                at = raw.index(b"\n", at)
                continue
            end = at
            while not raw[end:end + 1].isspace():
                end += 1
            fields.append(raw[at:end])
            at = end
        assert fields[0] == b"P6", "expected a binary PPM"
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = raw[at + 1:]

    def find(self, colour):
        """Every pixel of exactly that colour, as (x, y)."""
        found = []
        for match in re.finditer(re.escape(bytes(colour)), self.pixels):
            if match.start() % 3 == 0:
                index = match.start() // 3
                found.append((index % self.width, index // self.width))
        return found

    def at(self, x, y):
        offset = 3 * (int(y) * self.width + int(x))
        return tuple(self.pixels[offset:offset + 3])


def Screenshot():
    """The whole screen as it is now."""
    return Picture()


class Game:
    """One run of the game, with its output gathered as it comes."""

    def __init__(self, env=None):
        self.process = subprocess.Popen([GAME], cwd=GAME_DIR, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, env=game_environment(env))
        self.out = b""
        self.err = b""
        self._lock = threading.Lock()
        self._readers = [threading.Thread(target=self._gather, args=(s, n), daemon=True)
                         for s, n in ((self.process.stdout, "out"), (self.process.stderr, "err"))]
        for reader in self._readers:
            reader.start()
        self.window = None

    def _gather(self, stream, name):
        while True:
            chunk = os.read(stream.fileno(), 65536)
            if not chunk:
                return
            with self._lock:
                setattr(self, name, getattr(self, name) + chunk)

    def output(self):
        with self._lock:
            return self.out.decode()

    def wait_window(self, timeout=20):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                    str(self.process.pid)], capture_output=True, text=True)
            ids = found.stdout.split()
            if ids:
                self.window = ids[0]
                return self.window
            if self.process.poll() is not None:
                raise AssertionError("the game ended before its window appeared: "
                                     + self.err.decode())
            time.sleep(0.1)
        raise AssertionError("no window appeared")

    def geometry(self):
        text = xdotool("getwindowgeometry", self.window)
        size = text.split("Geometry:")[1].split()[0]
        width, height = size.split("x")
        return int(width), int(height)

    def wait_output(self, text, timeout=20):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if text in self.output():
                return
            time.sleep(0.05)
        raise AssertionError(f"expected {text!r} on standard output, got {self.output()!r}")

    def click_and_wait(self, point, watched, timeout=20):
        """Clicks, then waits until the pixel at watched changes: the next screen is drawn."""
        before = Screenshot().at(*watched)
        self.click(*point)
        x, y = watched
        deadline = time.time() + timeout
        while time.time() < deadline:
            if Screenshot().at(x, y) != before:
                return
            time.sleep(0.05)
        raise AssertionError(f"the screen did not change at {(x, y)}")

    def move(self, x, y):
        xdotool("mousemove", x, y)

    def press(self, button=1):
        xdotool("click", button)

    def click(self, x, y, button=1):
        self.move(x, y)
        time.sleep(0.1)  # let a frame dispatch the motion before the press
        self.press(button)

    def close_window(self):
        subprocess.run([WM_CLOSE, self.window], check=True)

    def wait_exit(self, timeout=10):
        """The exit status, once the game has ended; its standard error is shown if not 0."""
        status = self.process.wait(timeout=timeout)
        for reader in self._readers:
            reader.join(timeout=5)
        self.process.stdout.close()
        self.process.stderr.close()
        if status != 0:
            print(self.err.decode(), file=sys.stderr)
        return status
