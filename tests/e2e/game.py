"""Drives the real game in the X server of the test: starts it, moves and clicks the mouse
with xdotool, reads its standard output and takes screenshots."""

import os
import re
import struct
import sys
import subprocess
import threading
import time

import layout

GAME = os.path.abspath(os.environ.get("GAME", "./painting-game"))
GAME_DIR = os.path.abspath(os.environ.get("GAME_DIR", "."))
WM_CLOSE = os.environ.get("WM_CLOSE", "./tests/wm-close")
GAME_PRELOAD = os.environ.get("GAME_PRELOAD", "")
# No X call or image conversion takes this long unless it is stuck.
COMMAND_TIMEOUT = 10


def tool_environment(display=None):
    """The environment of the X tools: the test's, on the given server."""
    env = dict(os.environ)
    if display:
        env["DISPLAY"] = display
    return env


def game_environment(env=None):
    """The game's environment: in the sanitizer build, its GL driver stays loaded until exit."""
    env = dict(os.environ if env is None else env)
    if GAME_PRELOAD:
        env["LD_PRELOAD"] = GAME_PRELOAD
    return env


def run(command, stdin=None, timeout=COMMAND_TIMEOUT, env=None, check=True):
    """Runs a helper command to its end and returns its standard output as bytes; a command
    that hangs, or fails when checked, fails the test and names itself."""
    shown = " ".join(map(str, command))[:200]
    try:
        done = subprocess.run(list(map(str, command)), input=stdin, capture_output=True,
                              timeout=timeout, env=env)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"{shown!r} did not finish within {timeout} s") from None
    if check and done.returncode != 0:
        raise AssertionError(f"{shown!r} failed with status {done.returncode}: "
                             f"{done.stderr.decode(errors='replace')[-2000:]}")
    return done.stdout


def xdotool(*args, display=None, check=True):
    return run(["xdotool", *args], env=tool_environment(display), check=check).decode()


def wait_for(condition, what, timeout=20, seen=lambda: "", pause=0.02):
    """Waits until condition() holds, looking again after each pause; past the deadline, fails
    naming what it waited for and what it saw."""
    deadline = time.time() + timeout
    while not condition():
        if time.time() > deadline:
            raise AssertionError(f"expected {what} within {timeout} s{seen()}")
        time.sleep(pause)


# What ImageMagick is asked for to read an image as RGB bytes.
AS_RGB = ["-alpha", "off", "-type", "TrueColor", "-depth", "8", "pam:-"]


def read_pam(raw, what):
    """The width, height, channels per pixel and pixel bytes of a PAM image of bytes."""
    head, pixels = raw.split(b"ENDHDR\n", 1)
    fields = dict(line.split(b" ", 1) for line in head.split(b"\n")[1:] if b" " in line)
    assert fields[b"MAXVAL"] == b"255", f"{what} is not an image of bytes"
    return int(fields[b"WIDTH"]), int(fields[b"HEIGHT"]), int(fields[b"DEPTH"]), pixels


class Picture:
    """An image as RGB pixels: a screenshot of the whole screen, a file, or the PAM output of
    an ImageMagick command that ends in AS_RGB."""

    def __init__(self, path=None, data=None):
        self.time = None
        if data is not None:
            raw = data
        elif path is None:
            before = time.time()
            screen = run(["xwd", "-root", "-silent"])
            # The server copies the screen somewhere within the call.
            self.time = (before + time.time()) / 2
            if self._read_xwd(screen):
                return
            raw = run(["convert", "xwd:-", *AS_RGB], stdin=screen)
        else:
            raw = run(["convert", path, *AS_RGB])
        self.width, self.height, depth, self.pixels = read_pam(raw, path or "the screen")
        assert depth == 3, f"{path or 'the screen'} did not come as RGB"

    def _read_xwd(self, screen):
        """Takes the pixels of a screen dump straight when they are 32-bit true colour,
        as Xvfb's are, which spares a conversion per screenshot."""
        head = struct.unpack(">25I", screen[:100])
        size, width, height, order, bits, line = head[0], head[4], head[5], head[7], head[11], head[12]
        masks, colours = head[14:17], head[19]
        if bits != 32 or order != 0 or line != 4 * width or masks != (0xFF0000, 0xFF00, 0xFF):
            return False
        data = screen[size + 12 * colours:size + 12 * colours + line * height]
        rgb = bytearray(3 * width * height)
        rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]
        self.width, self.height, self.pixels = width, height, bytes(rgb)
        return True

    def find(self, colour):
        """Every pixel of exactly that colour, as (x, y)."""
        wanted, found, at = bytes(colour), [], 0
        while True:
            at = self.pixels.find(wanted, at)
            if at < 0:
                return found
            # A match across two pixels may hide an aligned one that starts inside it.
            if at % 3:
                at += 1
                continue
            found.append((at // 3 % self.width, at // 3 // self.width))
            at += 3

    def at(self, x, y):
        offset = 3 * (int(y) * self.width + int(x))
        return tuple(self.pixels[offset:offset + 3])


def Screenshot():
    """The whole screen as it is now."""
    return Picture()


_menu = None


def menu_picture():
    """The start menu's background file, read once."""
    global _menu
    if _menu is None:
        _menu = Picture(os.path.join(GAME_DIR, "images", "MenuBack.jpg"))
    return _menu


def shows_menu(shot):
    """Whether the window shows the menu background, drawn at half its size from (0, 0)."""
    picture = menu_picture()
    width, height = layout.WINDOW
    samples = [(x, y) for y in range(100, height, 61) for x in range(0, width, 73)]
    near = sum(max(abs(a - b) for a, b in zip(shot.at(x, y), picture.at(2 * x, 2 * y))) <= 48
               for x, y in samples)
    return near >= 0.9 * len(samples)


class Game:
    """One run of the game, with its output gathered as it comes unless the test reads it
    itself; by default the game under test, in the test's X server and its files' directory."""

    def __init__(self, env=None, cwd=GAME_DIR, executable=GAME, display=None,
                 gather_output=True, redirect=None):
        """redirect, a shell redirection such as ">&-", is applied to the game's streams as it
        starts; the game keeps the shell's process id."""
        env = game_environment(env)
        if display:
            env["DISPLAY"] = display
        self.display = display
        command = [executable]
        if redirect:
            command = ["sh", "-c", f'exec "$0" {redirect}', executable]
        self.process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, env=env)
        self.out = b""
        self.err = b""
        self._lock = threading.Lock()
        # Told whenever output arrives or a stream ends, so that waits for output need no poll.
        self._arrived = threading.Condition(self._lock)
        self._open = 0  # streams still being gathered
        gathered = [(self.process.stderr, "err")]
        if gather_output:
            gathered.append((self.process.stdout, "out"))
        self._readers = [threading.Thread(target=self._gather, args=g, daemon=True)
                         for g in gathered]
        self._open = len(self._readers)
        for reader in self._readers:
            reader.start()
        self.window = None
        self._status = None

    def _gather(self, stream, name):
        while True:
            chunk = os.read(stream.fileno(), 65536)
            with self._arrived:
                if chunk:
                    setattr(self, name, getattr(self, name) + chunk)
                else:
                    self._open -= 1
                self._arrived.notify_all()
            if not chunk:
                return

    def settle(self, condition, timeout=20):
        """What the game has written once condition(output) holds, or once timeout seconds
        have passed or the game has closed its output; woken by each piece of output."""
        deadline = time.time() + timeout
        with self._arrived:
            while not condition(self.out.decode()) and self._open:
                left = deadline - time.time()
                if left <= 0:
                    break
                self._arrived.wait(left)
            return self.out.decode()

    def wait_written(self, condition, what, timeout=20):
        """Waits until condition(output) holds; fails past the deadline or once the game has
        closed its output."""
        out = self.settle(condition, timeout)
        if not condition(out):
            raise AssertionError(f"expected {what} within {timeout} s; the game wrote "
                                 f"{out[-500:]!r}")

    def output(self):
        with self._lock:
            return self.out.decode()

    def errors(self):
        with self._lock:
            return self.err.decode(errors="replace")

    def _check_running(self, waiting_for):
        if self.process.poll() is not None:
            raise AssertionError(f"the game ended with status {self.process.returncode} "
                                 f"while the test waited for {waiting_for}; standard error: "
                                 f"{self.errors()[-2000:]}")

    def wait_until(self, condition, what, timeout=20, pause=0.02):
        """Waits until condition() holds; fails at once if the game ends first."""
        def met():
            self._check_running(what)
            return condition()
        wait_for(met, what, timeout, lambda: f"; the game wrote {self.output()[-500:]!r}", pause)

    def wait_mapped(self, timeout=20):
        """The window's id, once it is mapped."""
        found = []

        def mapped():
            found[:] = self.windows()
            return found
        self.wait_until(mapped, "its window", timeout, pause=0.05)
        self.window = found[0]
        return self.window

    def wait_window(self, timeout=20):
        """The window's id, once it is mapped and shows the menu's first frame."""
        deadline = time.time() + timeout
        self.wait_mapped(timeout)
        self.wait_until(lambda: shows_menu(Screenshot()), "the menu's first frame",
                        max(0, deadline - time.time()), pause=0.05)
        return self.window

    def windows(self):
        """The ids of the game's mapped windows; xdotool fails when there is none yet."""
        return self.xdotool("search", "--onlyvisible", "--pid", self.process.pid,
                            check=False).split()

    def geometry(self):
        text = self.xdotool("getwindowgeometry", self.window)
        size = text.split("Geometry:")[1].split()[0]
        width, height = size.split("x")
        return int(width), int(height)

    def wait_output(self, text, since=0, timeout=20):
        """Waits until text stands in what the game wrote after the first since characters;
        returns the offset just past it."""
        self.wait_written(lambda out: out.find(text, since) >= 0,
                          f"{text!r} on standard output after offset {since}", timeout)
        return self.output().find(text, since) + len(text)

    def wait_match(self, pattern, timeout=20):
        """Waits until the whole output so far matches the pattern."""
        self.wait_written(lambda out: re.fullmatch(pattern, out), pattern, timeout)

    def click_and_wait(self, point, watched, timeout=20):
        """Presses the point, then waits until the pixel at watched changes: the next screen is
        drawn. Read from the screen alone, it holds also when the game's output goes nowhere."""
        before = Screenshot().at(*watched)
        self.press_at(*point)
        self.wait_until(lambda: Screenshot().at(*watched) != before,
                        f"the screen to change from {before} at {watched} after the press at "
                        f"{point}", timeout, pause=0.05)

    def xdotool(self, *args, check=True):
        """xdotool on the game's X server."""
        return xdotool(*args, display=self.display, check=check)

    def move(self, x, y):
        self.xdotool("mousemove", x, y)

    def press(self, button=1):
        self.xdotool("click", button)

    def click(self, x, y, button=1):
        # One call: X delivers the motion before the press, so the game dispatches it first.
        self.xdotool("mousemove", x, y, "click", button)

    def press_at(self, x, y, check=True):
        """A motion onto the point, then a press: a press counts only after a motion, and the
        pointer may rest on the point already."""
        self.xdotool("mousemove", x + 1, y, "mousemove", x, y, "click", 1, check=check)

    def close_window(self):
        run([WM_CLOSE, self.window])

    def wait_exit(self, timeout=10):
        """The exit status, once the game has ended; its standard error is shown if not 0."""
        if self._status is None:
            try:
                self.process.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                raise AssertionError(f"the game did not exit within {timeout} s") from None
            self._reap()
            if self._status != 0:
                print(self.errors(), file=sys.stderr)
        return self._status

    def kill(self):
        """Ends the game if it still runs and reaps it; safe to call more than once."""
        if self._status is None:
            if self.process.poll() is None:
                self.process.kill()
            self.process.wait()
            self._reap()

    def _reap(self):
        for reader in self._readers:
            reader.join(timeout=5)
        self.process.stdout.close()
        self.process.stderr.close()
        self._status = self.process.returncode
