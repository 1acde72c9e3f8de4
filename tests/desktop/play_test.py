#!/usr/bin/env python3
"""The real game and servers on a virtual display: a guest logs in and sits at a table. usage: play_test.py BUILD"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from desktop import GUEST_BUTTON, PLAY_NOW_BUTTON, Desktop

# A point of the felt, which lies under the middle of the table.
FELT = (640, 300)


def is_felt(colour):
    red, green, blue = colour
    return green > red + 20 and green > blue


with Desktop(sys.argv[1]) as desktop:
    desktop.play("--seed", "1")
    desktop.until_request("mobile.php", lambda: desktop.click(GUEST_BUTTON))
    desktop.until_request("table/quickIn", lambda: desktop.click(PLAY_NOW_BUTTON))
    desktop.until("the room link's login", lambda: "room 0x1001" in desktop.requests())
    desktop.until("the table on the screen", lambda: is_felt(desktop.pixel(*FELT)))
