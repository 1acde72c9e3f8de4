"""The real programs over real sockets on a virtual display, worked with a real mouse and keyboard."""
import mmap
import os
import re
import signal
import socket
import struct
import subprocess
import tempfile
import time
import zlib
from contextlib import ExitStack, suppress
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Only a broken run waits this long; nothing here depends on how fast the machine is.
PATIENCE_SECONDS = 180


def write_png(path, width, rows):
    """Saves rows of red, green and blue bytes as a PNG."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0)
    data = zlib.compress(b"".join(b"\0" + row for row in rows))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data)
    Path(path).write_bytes(png + chunk(b"IEND", b""))


class Desktop(ExitStack):
    """A fresh user's desktop, on which `scripts/play` runs a build."""

    def __init__(self, build, size=(1280, 720)):
        super().__init__()
        self.build = Path(build).resolve()
        self.width, self.height = size
        self.home = Path(self.enter_context(tempfile.TemporaryDirectory()))
        self.environment = {
            name: value for name, value in os.environ.items() if not re.match("CARDORA_|QT_|WAYLAND_", name)
        }
        self.environment.update(
            DISPLAY=self._start_display(),
            XDG_DATA_HOME=str(self.home / "data"),
            XDG_CONFIG_HOME=str(self.home / "config"),
            XDG_RUNTIME_DIR=str(self.home),
            LC_ALL="C.UTF-8",
            CARDORA_SCREEN=f"{self.width}x{self.height}",
        )
        self.game = None
        # Where a step that waits in vain leaves the screen it saw, if anywhere.
        self.failure_shot = None

    def spawn(self, command, **options):
        process = subprocess.Popen(command, start_new_session=True, **options)

        def stop():
            with suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGTERM)
            process.wait()

        self.callback(stop)
        return process

    def _start_display(self):
        screen = f"{self.width}x{self.height}x24"
        command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", screen, "-fbdir", self.home]
        number = int(self.spawn(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.readline())
        with open(self.home / "Xvfb_screen0", "rb") as file:
            self._screen = self.enter_context(mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ))
        return f":{number}"

    def play(self, *server_arguments):
        self.server_arguments = server_arguments
        command = [ROOT / "scripts/play", self.build, "--port", "0", *server_arguments]
        with open(self.home / "errors", "w") as errors:
            self.game = self.spawn(command, env=self.environment, stderr=errors)

    def order(self, line):
        """Gives the running servers an order, such as "stall user/buy=8000" or "push room 0x7106 i64:-40"."""
        with socket.socket(socket.AF_UNIX) as control:
            control.connect(str(self.home / "data/cardora/devserver.control"))
            control.sendall(line.encode() + b"\n")
            answer = control.makefile().readline().strip()
        if answer != "ok":
            raise AssertionError(f"the servers refused {line!r}: {answer}")

    def _servers(self):
        """The stand-in that runs beside the game now: the one that `scripts/play` started, or a restarted one."""
        if getattr(self, "_restarted", None):
            return self._restarted
        children = Path(f"/proc/{self.game.pid}/task/{self.game.pid}/children").read_text().split()
        return next(int(pid) for pid in children if "cardora-devserver" in Path(f"/proc/{pid}/cmdline").read_text())

    def restart_servers(self, after):
        """Kills the stand-in, as a crash would, and after that many seconds starts it again on the same ports
        and world, while the game runs on."""
        started = re.search(r"listening on http://[^:]+:(\d+)/ and on ports (\d+)", self.requests())
        os.kill(self._servers(), signal.SIGKILL)
        time.sleep(after)
        data = self.home / "data/cardora"
        environment = dict(self.environment, CARDORA_STORE_KEY=(data / "store.key").read_text().strip())
        command = [self.build / "bin/cardora-devserver", "--port", started[1], "--proxy-port", started[2], *self.server_arguments]
        with open(data / "devserver.log", "a") as log:
            self._restarted = self.spawn(command, env=environment, stdout=log, stderr=subprocess.STDOUT).pid

    def errors(self):
        return (self.home / "errors").read_text()

    def requests(self):
        """What the servers have received, a line for each request."""
        log = self.home / "data/cardora/devserver.log"
        return log.read_text() if log.exists() else ""

    def pixel(self, x, y):
        """The red, green and blue at a point of the screen."""
        first = len(self._screen) - self.width * self.height * 4
        blue, green, red = struct.unpack_from("BBB", self._screen, first + (y * self.width + x) * 4)
        return red, green, blue

    def shows(self, point, colour, tolerance=40):
        """Whether the screen has about that colour at that point."""
        return all(abs(have - want) <= tolerance for have, want in zip(self.pixel(*point), colour))

    def shot(self, path):
        """Saves the screen as a PNG."""
        first = len(self._screen) - self.width * self.height * 4
        rows = []
        for y in range(self.height):
            row = self._screen[first + y * self.width * 4 : first + (y + 1) * self.width * 4]
            pixels = bytearray(self.width * 3)
            pixels[0::3], pixels[1::3], pixels[2::3] = row[2::4], row[1::4], row[0::4]
            rows.append(bytes(pixels))
        write_png(path, self.width, rows)

    def _input(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True)

    def click(self, point):
        self._input("mousemove", *point, "click", 1)

    def press(self, key):
        self._input("key", key)

    def type(self, text):
        self._input("type", "--delay", 30, text)

    def until(self, what, condition, action=None, pause=0.5):
        """Repeats the action until the condition holds, as a player does who sees nothing happen."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            if time.monotonic() > deadline or (self.game.poll() is not None and not condition()):
                if self.failure_shot:
                    self.shot(self.failure_shot)
                raise AssertionError(f"waited in vain for {what}\n{self.requests()}\n{self.errors()}")
            if action:
                action()
            time.sleep(pause)

    def until_request(self, name, action=None, pause=0.5):
        before = self.requests().count(name)
        self.until(name, lambda: self.requests().count(name) > before, action, pause)


# Where a player finds things, in screen pixels.
GUEST_BUTTON = (978, 463)
PLAY_NOW_BUTTON = (1090, 630)
