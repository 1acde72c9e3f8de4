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
from first_visit import BET, FOLD_BUTTON, SIT_DOWN, greet

LAUNCHES = 5
START_UP_SECONDS = 8
# The clock counts whole hundredths of a second: over half a minute, a still screen shows to 0.03 % of a core.
STILL_SECONDS = 30
TABLE_SECONDS = 60

# The world of the first seed puts six players at the nine-seat table that play-now picks, the person among them;
# that of the third puts eight.
FIRST_TABLE_SEED = 1
FULLER_TABLE_SEED = 3

# The green of the buttons that the person's turn brings up.
OWN_TURN = (430, 674), (20, 111, 49)


def seconds_to_first_frame(build):
    with Desktop(build) as desktop:
        start = time.monotonic()
        desktop.game = desktop.spawn([desktop.build / "bin/cardora"], env=desktop.environment)
        desktop.until("the first frame", lambda: desktop.pixel(640, 700) != (0, 0, 0), pause=0.002)
        return time.monotonic() - start


def process_of_game(desktop):
    number = subprocess.check_output(["pgrep", "-x", "-P", str(desktop.game.pid), "cardora"], text=True)
    return Path("/proc") / number.strip()


def processor_share(process, seconds, meanwhile=None):
    """The share of a core that the process takes over that long, while the player does what `meanwhile` does
    every half second."""

    def used():
        user, system = (process / "stat").read_text().split()[13:15]
        return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")

    before, start = used(), time.monotonic()
    while time.monotonic() - start < seconds:
        if meanwhile:
            meanwhile()
        time.sleep(0.5)
    return (used() - before) / (time.monotonic() - start)


def take_a_seat(desktop):
    """Logs a new guest in, gets past what a first login shows, and sits down through play-now until the first
    hand comes to the person's turn, which is folded."""
    desktop.until_request("mobile.php", lambda: desktop.click(GUEST_BUTTON))
    greet(desktop, lambda name: None, "daily-reward")
    desktop.until_request(SIT_DOWN, lambda: desktop.click(PLAY_NOW_BUTTON), pause=2)
    desktop.until_request(BET, lambda: fold_at_own_turn(desktop))


def fold_at_own_turn(desktop):
    """Folds when it is the person's turn, as a player does who does not wait for the house's players to be
    marked away."""
    if desktop.shows(*OWN_TURN):
        desktop.click(FOLD_BUTTON)


def share_at_a_table(desktop, process):
    return processor_share(process, TABLE_SECONDS, lambda: fold_at_own_turn(desktop))


def peak_megabytes(process):
    return int(re.search(r"VmHWM:\s+(\d+)", (process / "status").read_text())[1]) * 1024 / 1e6


def main(build):
    starts = [seconds_to_first_frame(build) for _ in range(LAUNCHES)]
    print(f"first frame: {statistics.median(starts):.2f} s (median of {LAUNCHES})")

    with Desktop(build) as desktop:
        desktop.play("--seed", str(FIRST_TABLE_SEED))
        time.sleep(START_UP_SECONDS)
        process = process_of_game(desktop)
        print(f"still screen: {processor_share(process, STILL_SECONDS):.2%} of a core")

        take_a_seat(desktop)
        print(f"at a table of six, mid-hand: {share_at_a_table(desktop, process):.1%} of a core")
        print(f"peak memory: {peak_megabytes(process):.0f} MB")

    with Desktop(build) as desktop:
        desktop.play("--seed", str(FULLER_TABLE_SEED))
        take_a_seat(desktop)
        print(f"at a table of eight, mid-hand: {share_at_a_table(desktop, process_of_game(desktop)):.1%} of a core")


if __name__ == "__main__":
    main(sys.argv[1])
