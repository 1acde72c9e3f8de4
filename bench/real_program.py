#!/usr/bin/env python3
"""Measures the real program in a real window: its start, its rest and its memory. usage: real_program.py BUILD"""
import os
import re
import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/desktop"))
from desktop import GUEST_BUTTON, PLAY_NOW_BUTTON, Desktop
from first_visit import MAIN_PAGE, TUTORIAL_LATER

LAUNCHES = 5
START_UP_SECONDS = 8
# The clock counts whole hundredths of a second: over half a minute, a still screen shows to 0.03 % of a core.
STILL_SECONDS = 30
TABLE_SECONDS = 60


def seconds_to_first_frame(build):
    with Desktop(build) as desktop:
        start = time.monotonic()
        desktop.game = desktop.spawn([desktop.build / "bin/cardora"], env=desktop.environment)
        desktop.until("the first frame", lambda: desktop.pixel(640, 700) != (0, 0, 0), pause=0.002)
        return time.monotonic() - start


def process_of_game(desktop):
    number = subprocess.check_output(["pgrep", "-x", "-P", str(desktop.game.pid), "cardora"], text=True)
    return Path("/proc") / number.strip()


def processor_share(process, seconds):
    def used():
        user, system = (process / "stat").read_text().split()[13:15]
        return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")

    before = used()
    time.sleep(seconds)
    return (used() - before) / seconds


def peak_megabytes(process):
    return int(re.search(r"VmHWM:\s+(\d+)", (process / "status").read_text())[1]) * 1024 / 1e6


def main(build):
    starts = [seconds_to_first_frame(build) for _ in range(LAUNCHES)]
    print(f"first frame: {statistics.median(starts):.2f} s (median of {LAUNCHES})")

    with Desktop(build) as desktop:
        desktop.play("--seed", "1")
        time.sleep(START_UP_SECONDS)
        process = process_of_game(desktop)
        print(f"still screen: {processor_share(process, STILL_SECONDS):.2%} of a core")

        desktop.until_request("mobile.php", lambda: desktop.click(GUEST_BUTTON))
        # A new account is offered the tutorial first, which dims the page until it is put off.
        desktop.until("the main page", lambda: desktop.shows(*MAIN_PAGE), lambda: desktop.click(TUTORIAL_LATER), pause=1)
        desktop.until_request("table/quickIn", lambda: desktop.click(PLAY_NOW_BUTTON))
        print(f"at a table: {processor_share(process, TABLE_SECONDS):.1%} of a core")
        print(f"peak memory: {peak_megabytes(process):.0f} MB")


main(sys.argv[1])
