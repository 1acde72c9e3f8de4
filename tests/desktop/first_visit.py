#!/usr/bin/env python3
"""A new player's first visit, in short: the real game and servers on a virtual display, with mouse and keys.
usage: first_visit.py BUILD [SHOTS_FOLDER]

Each step repeats its clicks until the servers hear, or the screen shows, what it waits for, so a slow machine
only makes it slower. The pauses between the clicks of a step let a pop-up finish opening."""
import re
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from desktop import GUEST_BUTTON, PLAY_NOW_BUTTON, Desktop, write_png

# Where a player finds things on a screen of 1280 x 720, which is also the design's size.
HALL_BUTTON = (1090, 175)
FIRST_TILE = (300, 230)
FOLD_BUTTON = (833, 676)
CHAT_BAR = (230, 673)
CHAT_INPUT = (650, 339)
SEND_BUTTON = (1190, 339)
MENU_BACK_TO_HALL = (185, 44)
DIALOG_CONFIRM = (765, 470)
LOGOUT_CONFIRM = (786, 526)
TUTORIAL_LATER = (493, 550)
USER_BAR_PHOTO = (270, 620)
PANEL_PHOTO = (268, 131)
UPLOAD_TILE = (594, 180)
EMAIL_BUTTON = (978, 359)
EMAIL_INPUT = (640, 240)
PASSWORD_INPUT = (640, 316)
EMAIL_LOGIN = (640, 528)
DAILY_REWARD_BUTTON = (640, 545)
NEWCOMER_REWARD_BUTTON = (640, 524)
EMAIL_OFFER_LATER = (478, 484)
SNG_BUTTON = (1090, 320)
FIRST_SNG_TIER = (400, 260)
TOP_TIP_BUTTON = (1014, 37)
TABLE_TASKS_BUTTON = (1152, 40)
FIRST_TASK_CLAIM = (1004, 40)
STORE_BUTTON = (735, 50)
FIRST_CHIPS = (988, 250)

# The e-mail account that the servers make by default.
EMAIL = "an@cardora.example"
PASSWORD = "cardora123"

# What tells a screen from the others: the gold of the guest button's icon and of the main page's play button,
# and the green of the chat's send button.
LOGIN_SCREEN = (821, 462), (240, 193, 87)
MAIN_PAGE = PLAY_NOW_BUTTON, (242, 176, 67)
CHAT_POP_UP = (1140, 325), (64, 172, 71)

# The gold of the details panel's bank button, the green of the photo editor's save button, the white of the file
# dialog's list, and a point of the user bar's photo with the colour of the photo uploaded and of the e-mail
# account's own face.
DETAILS_PANEL = (960, 86), (237, 186, 75)
PHOTO_EDITOR = (600, 560), (63, 170, 70)
FILE_LIST = (640, 300), (700, 400)
BAR_PHOTO = (240, 645)
PHOTO_COLOUR = (200, 90, 40)
EMAIL_FACE = BAR_PHOTO, (238, 241, 248)

# The green of the daily reward page's button, at a point where the tutorial offer, which has the same green in its
# start button, shows the blue of its button that puts it off; and the gold of the newcomer reward's button beside
# the blue of its pop-up.
DAILY_REWARD_PAGE = (560, 530), (75, 185, 80)
NEWCOMER_REWARD_PAGE = ((535, 524), (238, 187, 77)), ((300, 520), (29, 82, 155))

# The orange of the table tasks' first claim button, and of the one button of the dialog that asks before a
# claim, at two points, which the own seat beneath it never shows.
TABLE_TASKS = FIRST_TASK_CLAIM, (233, 125, 35)
CLAIM_DIALOG = [((640, 470), (208, 125, 19)), ((600, 480), (200, 114, 15))]

# The commands that the client sends on the room link.
TABLE_LOGIN = "room 0x1001"
RETURN = "room 0x1002"
SIT_DOWN = "room 0x1003"
BET = "room 0x1004"
CHAT = "room 0x1024"

HANDS = 2
BREATH_SECONDS = 1


def clicks(desktop, *steps):
    """Presses keys and clicks points one after the other, as a player does who looks before each."""
    for step in steps:
        if isinstance(step, str):
            desktop.press(step)
        else:
            desktop.click(step)
        time.sleep(BREATH_SECONDS)


def upload_a_photo(desktop, shot):
    """Picks a photo in the file dialog of the photo editor, which shows it in the user bar once it is up."""
    photo = desktop.home / "photo.png"
    write_png(photo, 64, [bytes(PHOTO_COLOUR) * 64] * 64)
    open_panel = lambda: clicks(desktop, USER_BAR_PHOTO)
    desktop.until("the details panel", lambda: desktop.shows(*DETAILS_PANEL), open_panel)
    open_editor = lambda: clicks(desktop, PANEL_PHOTO)
    desktop.until("the photo editor", lambda: desktop.shows(*PHOTO_EDITOR), open_editor)

    def sees_file_dialog():
        return all(desktop.shows(point, (255, 255, 255), tolerance=8) for point in FILE_LIST)

    def pick():
        if not sees_file_dialog():
            clicks(desktop, UPLOAD_TILE)
        if sees_file_dialog():
            clicks(desktop, "ctrl+a")
            desktop.type(str(photo))
            clicks(desktop, "Return")

    desktop.until_request("user/uploadpic", pick, pause=2)
    # The editor stays open over the user bar while the photo goes up, and closes as it is saved.
    save = lambda: clicks(desktop, PHOTO_EDITOR[0])
    desktop.until("the editor to close", lambda: not desktop.shows(*PHOTO_EDITOR), save, pause=2)
    desktop.until("the photo in the user bar", lambda: desktop.shows(BAR_PHOTO, PHOTO_COLOUR))
    shot("photo")
    close_panel = lambda: clicks(desktop, "Escape")
    desktop.until("the panel to close", lambda: not desktop.shows(*DETAILS_PANEL), close_panel, pause=2)


def greet(desktop, shot, name):
    """Puts off the tutorial that an account is offered and claims the day's reward, which follows it: the newcomer
    reward on an account's first days, else the daily reward, after which it puts off the offer to a guest of an
    e-mail account."""
    seen = []

    def claim(button):
        if not seen:
            shot(name)
        seen.append(name)
        desktop.click(button)

    def next_step():
        if desktop.shows(*DAILY_REWARD_PAGE):
            claim(DAILY_REWARD_BUTTON)
        elif all(desktop.shows(*point) for point in NEWCOMER_REWARD_PAGE):
            claim(NEWCOMER_REWARD_BUTTON)
        elif not seen:
            desktop.click(TUTORIAL_LATER)
        else:
            desktop.click(EMAIL_OFFER_LATER)

    desktop.until("the day's reward", lambda: seen and desktop.shows(*MAIN_PAGE), next_step, pause=1)


def claim_the_sit_and_go_task(desktop, shot):
    """Signs up for the cheapest sit-and-go, whose start completes a task, and claims it from the top tip."""
    desktop.until_request("sng/sngList", lambda: clicks(desktop, SNG_BUTTON), pause=2)
    desktop.until_request(TABLE_LOGIN, lambda: clicks(desktop, FIRST_SNG_TIER, DIALOG_CONFIRM), pause=2)
    desktop.until_request("taskNew/reward", lambda: desktop.click(TOP_TIP_BUTTON), pause=0.5)
    shot("sit-and-go")
    leave = lambda: clicks(desktop, "Escape", MENU_BACK_TO_HALL, DIALOG_CONFIRM)
    desktop.until_request(RETURN, leave)
    back = lambda: clicks(desktop, "Escape")
    desktop.until("the main page", lambda: desktop.shows(*MAIN_PAGE), back, pause=2)


def buy_chips(desktop, shot):
    """Opens the store from the main page and buys its first chips through the app store, which the servers
    deliver."""
    desktop.until_request("pay/delivery", lambda: clicks(desktop, STORE_BUTTON, FIRST_CHIPS), pause=2)
    shot("store")
    close = lambda: clicks(desktop, "Escape")
    desktop.until("the main page", lambda: desktop.shows(*MAIN_PAGE), close, pause=2)


def claim_a_table_task(desktop, shot):
    """Opens the table's tasks, whose first row, the hands just played, waits to be claimed, and claims it."""

    def claim():
        if not desktop.shows(*TABLE_TASKS):
            clicks(desktop, TABLE_TASKS_BUTTON)
        if desktop.shows(*TABLE_TASKS):
            shot("table-tasks")
            clicks(desktop, FIRST_TASK_CLAIM)
        if all(desktop.shows(*point) for point in CLAIM_DIALOG):
            clicks(desktop, CLAIM_DIALOG[0][0])

    desktop.until_request("taskNew/reward", claim)


def first_visit(build, shots):
    with Desktop(build) as desktop:

        def shot(name):
            if shots:
                desktop.shot(shots / f"{name}.png")

        if shots:
            desktop.failure_shot = shots / "failed.png"
        desktop.play("--seed", "1")
        desktop.until_request("mobile.php", lambda: desktop.click(GUEST_BUTTON))
        greet(desktop, shot, "day-reward")
        desktop.until_request("table/tableInfo", lambda: desktop.click(HALL_BUTTON), pause=2)
        shot("hall")
        desktop.until_request(SIT_DOWN, lambda: desktop.click(FIRST_TILE), pause=2)

        # Folding ends the player's hand at once. Between turns the same place ticks the box that folds in
        # advance, which the next turn sends too.
        for _ in range(HANDS):
            desktop.until_request(BET, lambda: desktop.click(FOLD_BUTTON), pause=1)
        shot("table")

        desktop.until("the chat", lambda: desktop.shows(*CHAT_POP_UP), lambda: clicks(desktop, CHAT_BAR))

        # A letter outside the keyboard's map is typed by remapping a key, which the game may read before
        # the new map arrives; the input method's Vietnamese is the journeys' to test.
        def say():
            clicks(desktop, CHAT_INPUT)
            desktop.type("Xin chao ca ban!")
            clicks(desktop, SEND_BUTTON)

        desktop.until_request(CHAT, say)
        shot("chat")
        claim_a_table_task(desktop, shot)

        leave = lambda: clicks(desktop, "Escape", MENU_BACK_TO_HALL, DIALOG_CONFIRM)
        desktop.until_request(RETURN, leave)
        back = lambda: clicks(desktop, "Escape")
        desktop.until("the main page", lambda: desktop.shows(*MAIN_PAGE), back, pause=2)

        claim_the_sit_and_go_task(desktop, shot)
        buy_chips(desktop, shot)
        upload_a_photo(desktop, shot)

        # The back key asks before it logs out, and on the login screen before it quits.
        log_out = lambda: clicks(desktop, "Escape", LOGOUT_CONFIRM)
        desktop.until("the login screen", lambda: desktop.shows(*LOGIN_SCREEN), log_out, pause=2)
        shot("logged-out")

        # The next account shows its own face, and nothing of the guest's photo.
        def log_in_by_email():
            clicks(desktop, EMAIL_BUTTON, EMAIL_INPUT, "ctrl+a")
            desktop.type(EMAIL)
            clicks(desktop, PASSWORD_INPUT, "ctrl+a")
            desktop.type(PASSWORD)
            clicks(desktop, EMAIL_LOGIN)

        desktop.until_request("mobile.php", log_in_by_email, pause=2)
        greet(desktop, shot, "second-account-day-reward")
        desktop.until("the e-mail account's face", lambda: desktop.shows(*EMAIL_FACE))
        shot("second-account")
        desktop.until("the login screen", lambda: desktop.shows(*LOGIN_SCREEN), log_out, pause=2)
        quit_game = lambda: clicks(desktop, "Escape", DIALOG_CONFIRM)
        desktop.until("the game to end", lambda: desktop.game.poll() is not None, quit_game, pause=2)

        ending = desktop.game.returncode
        assert ending == 0, f"the game ended with {ending}\n{desktop.errors()}"
        faults = [line for line in desktop.errors().splitlines() if re.match("cardora: ", line)]
        assert not faults, "\n".join(faults)
        requests = desktop.requests()
        assert "unknown: " not in requests and "turned away: " not in requests, requests


if __name__ == "__main__":
    shots = Path(sys.argv[2]) if len(sys.argv) > 2 else None
    if shots:
        shots.mkdir(parents=True, exist_ok=True)
    first_visit(Path(sys.argv[1]), shots)
