#!/usr/bin/env python3
"""Pushes that no table of the kind should get, sent by the servers' control socket to the real game at a
tournament's table and at a sit-and-go's: a result of the other kind, a reward text of no length, blinds of -40 and
0 and a start of -1. Each is dropped and the table plays on; a sound result sent twice shows once and asks once for
its prize.
usage: odd_pushes.py BUILD [SHOTS_FOLDER]"""
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from desktop import GUEST_BUTTON, Desktop
from first_visit import DIALOG_CONFIRM, FIRST_SNG_TIER, FOLD_BUTTON, SNG_BUTTON, TABLE_LOGIN, clicks, greet

TOURNAMENTS_BUTTON = (1147, 450)
FIRST_TOURNAMENT_ENTRY = (364, 310)
SIGN_UP = (640, 525)
# The orange confirm button of a dialog, and its close mark.
DIALOG = (700, 455), (221, 141, 25)
DIALOG_CLOSE = (910, 180)
TOURNAMENT_STARTS_IN_SECONDS = 40
# Long enough for a pushed packet to have done whatever it does.
SETTLING_SECONDS = 2
REPEAT_SECONDS = 0.5
BET = "room 0x1004"
PRIZE_REQUEST = "match/reward"

SOUND_TOURNAMENT_RESULT = 'push room 0x7005 i32:12 i64:0 i32:0 i32:0 s:"" i32:0'
SOUND_SIT_AND_GO_RESULT = "push room 0x7105 i8:5 i64:0 i32:0 i32:0 i64:0"
ODD_AT_A_TOURNAMENT = {
    "sit-and-go-result": SOUND_SIT_AND_GO_RESULT,
    # A text's count holds its closing zero, so a count of 0 is no text at all.
    "reward-of-no-length": "push room 0x7005 i32:12 i64:0 i32:0 i32:0 i32:0 i32:0",
    "blinds-of-minus-40": "push room 0x7001 i64:-40",
    "blinds-of-0-in-six-bytes": "push room 0x7001 i32:0 i16:0",
    "start-of-minus-1": "push room 0x700E i64:-1",
}
ODD_AT_A_SIT_AND_GO = {
    "tournament-result": SOUND_TOURNAMENT_RESULT,
    "blinds-of-minus-40": "push room 0x7106 i64:-40",
    "blinds-of-0": "push room 0x7106 i64:0",
}


def send_odd_pushes(desktop, shot, pushes, place):
    """Sends each, and sees that no dialog came of it, no prize was asked for and the player is still dealt in."""
    for name, push in pushes.items():
        desktop.order(push)
        time.sleep(SETTLING_SECONDS)
        shot(f"{place}-{name}")
        assert not desktop.shows(*DIALOG), f"{name} opened a dialog at the {place}"
    assert PRIZE_REQUEST not in desktop.requests(), f"an odd push asked for a prize at the {place}"
    play_a_turn(desktop)


def play_a_turn(desktop):
    """Folds at the player's next turn; between turns the same place ticks the box that folds in advance."""
    desktop.until_request(BET, lambda: desktop.click(FOLD_BUTTON), pause=1)


def send_twice(desktop, push):
    desktop.order(push)
    time.sleep(REPEAT_SECONDS)
    desktop.order(push)
    time.sleep(SETTLING_SECONDS)


def shooter(desktop, shots):
    return lambda name: shots and desktop.shot(shots / f"{name}.png")


def at_a_tournament(build, shots):
    with Desktop(build) as desktop:
        shot = shooter(desktop, shots)
        desktop.play("--seed", "1", "--tournament-in", str(TOURNAMENT_STARTS_IN_SECONDS))
        desktop.until_request("mobile.php", lambda: desktop.click(GUEST_BUTTON))
        greet(desktop, shot, "tournament-day-reward")
        desktop.until_request("match/listNew", lambda: clicks(desktop, TOURNAMENTS_BUTTON), pause=2)
        desktop.until_request("match/applyNewW", lambda: clicks(desktop, FIRST_TOURNAMENT_ENTRY, SIGN_UP), pause=2)
        # At its start the servers ask the entrant to its table.
        desktop.until("the question at the start", lambda: desktop.shows(*DIALOG), pause=2)
        desktop.until_request(TABLE_LOGIN, lambda: clicks(desktop, DIALOG_CONFIRM), pause=2)
        play_a_turn(desktop)
        send_odd_pushes(desktop, shot, ODD_AT_A_TOURNAMENT, "tournament")

        send_twice(desktop, SOUND_TOURNAMENT_RESULT)
        shot("tournament-result-twice")
        asked = desktop.requests().count(PRIZE_REQUEST)
        assert asked == 1, f"the prize of one result was asked for {asked} times"


def at_a_sit_and_go(build, shots):
    with Desktop(build) as desktop:
        shot = shooter(desktop, shots)
        desktop.play("--seed", "1")
        desktop.until_request("mobile.php", lambda: desktop.click(GUEST_BUTTON))
        greet(desktop, shot, "sit-and-go-day-reward")
        desktop.until_request("sng/sngList", lambda: clicks(desktop, SNG_BUTTON), pause=2)
        desktop.until_request(TABLE_LOGIN, lambda: clicks(desktop, FIRST_SNG_TIER, DIALOG_CONFIRM), pause=2)
        play_a_turn(desktop)
        send_odd_pushes(desktop, shot, ODD_AT_A_SIT_AND_GO, "sit-and-go")

        send_twice(desktop, SOUND_SIT_AND_GO_RESULT)
        shot("sit-and-go-result-twice")
        assert desktop.shows(*DIALOG), "the sit-and-go's result did not show"
        clicks(desktop, DIALOG_CLOSE)
        shot("sit-and-go-result-closed")
        assert not desktop.shows(*DIALOG), "a second result lay beneath the first"


if __name__ == "__main__":
    shots = Path(sys.argv[2]) if len(sys.argv) > 2 else None
    if shots:
        shots.mkdir(parents=True, exist_ok=True)
    at_a_tournament(Path(sys.argv[1]), shots)
    at_a_sit_and_go(Path(sys.argv[1]), shots)
