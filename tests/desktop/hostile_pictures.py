#!/usr/bin/env python3
"""Pictures from a server that means harm: one that sends without end and names no length, one that sends a byte
now and then for ever, and one whose length is a lie. The game's friends wear them, and while the player looks at
the friends list the game's memory stays flat and each face falls back to the default.
usage: hostile_pictures.py BUILD [SHOTS_FOLDER]"""
import re
import socket
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from desktop import GUEST_BUTTON, Desktop
from first_visit import MAIN_PAGE, greet

# Another host than the servers', so that the stand-in keeps the address as it stands.
HOST = "127.0.0.2"
CHUNK = b"\x89PNG" + bytes(64 * 1024 - 4)
ENDLESS_MB = 3000
SLOW_PAUSE_SECONDS = 1
# What the liar announces, against what it sends.
LIED_LENGTH = 1000

FRIENDS_BUTTON = (995, 50)
# Long enough for every download to have met its deadline, the slow one's included.
WATCH_SECONDS = 30
# The game may grow a little as it opens the list and its faces; a download held in memory would be hundreds.
MOST_GROWTH_MB = 60


class Hostile(BaseHTTPRequestHandler):
    # The paths asked for, and those whose reader hung up before the end, one for each request.
    asked = []
    dropped = []

    def log_message(self, *arguments):
        pass

    def do_GET(self):
        Hostile.asked.append(self.path)
        self.send_response(200)
        self.send_header("Content-Type", "image/png")
        if self.path.startswith("/lies"):
            self.send_header("Content-Length", str(LIED_LENGTH))
        self.end_headers()
        try:
            if self.path.startswith("/slow"):
                while True:
                    self.wfile.write(b"\0")
                    self.wfile.flush()
                    time.sleep(SLOW_PAUSE_SECONDS)
            for _ in range(ENDLESS_MB * 16):
                self.wfile.write(CHUNK)
        except OSError:
            Hostile.dropped.append(self.path)


def serve():
    server = ThreadingHTTPServer((HOST, 0), Hostile)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def resident_mb(pid):
    status = Path(f"/proc/{pid}/status").read_text()
    return int(re.search(r"VmRSS:\s+(\d+)", status)[1]) // 1024


def game_pid(desktop):
    children = Path(f"/proc/{desktop.game.pid}/task/{desktop.game.pid}/children").read_text().split()
    return next(int(pid) for pid in children if Path(f"/proc/{pid}/cmdline").read_bytes().startswith(
        str(desktop.build / "bin/cardora\0").encode()))


def hostile_pictures(build, shots):
    hostile = serve()
    with Desktop(build) as desktop:
        shot = lambda name: shots and desktop.shot(shots / f"{name}.png")
        desktop.play("--seed", "1")
        desktop.until_request("mobile.php", lambda: desktop.click(GUEST_BUTTON))
        greet(desktop, shot, "day-reward")
        pid = game_pid(desktop)
        for kind in ["endless", "slow", "lies"]:
            desktop.order(f"wear friends http://{HOST}:{hostile.server_port}/{kind}.png")
            before = resident_mb(pid)
            desktop.until_request("friend/list", lambda: desktop.click(FRIENDS_BUTTON), pause=2)
            most = before
            for _ in range(WATCH_SECONDS):
                time.sleep(1)
                most = max(most, resident_mb(pid))
            shot(f"friends-{kind}")
            asked, dropped = (sum(path == f"/{kind}.png" for path in paths) for paths in (Hostile.asked, Hostile.dropped))
            print(f"{kind}: asked {asked} times, dropped {dropped}; {before} MB before, at most {most} MB while the list showed")
            assert asked > 0, f"{kind}: the game never asked for the faces"
            assert dropped == asked, f"{kind}: the game still reads {asked - dropped} of them"
            assert most - before < MOST_GROWTH_MB, f"{kind}: the game grew from {before} to {most} MB"
            desktop.until("the main page", lambda: desktop.shows(*MAIN_PAGE), lambda: desktop.press("Escape"),
                          pause=2)
    hostile.shutdown()


if __name__ == "__main__":
    shots = Path(sys.argv[2]) if len(sys.argv) > 2 else None
    if shots:
        shots.mkdir(parents=True, exist_ok=True)
    hostile_pictures(Path(sys.argv[1]), shots)
