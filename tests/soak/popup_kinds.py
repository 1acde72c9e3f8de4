#!/usr/bin/env python3
"""Lists the pop-ups that a player can meet: every class under src/ that derives from PopUp and is made somewhere
(or has no class of its own below it). With the reach files of soak runs as arguments, tells which were met."""
import pathlib
import re
import sys

SOURCES = pathlib.Path(__file__).resolve().parents[2] / "src"
CLASS = re.compile(r"\bclass\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{")
BASE = re.compile(r"(?:public|protected|private)\s+(?:\w+::)*(\w+)")
# Made by nothing in the game, and so out of a player's reach: the safety quiz and its reward wait for an opener,
# and the hall enters a private table without asking for its password.
OUT_OF_REACH = {"PreventCheatPopup", "PreventCheatRewardPopup", "EnterPrivateRoomPopUp"}


def pop_up_kinds():
    bases, texts = {}, []
    for path in SOURCES.rglob("*"):
        if path.suffix in (".h", ".cpp"):
            text = path.read_text(encoding="utf-8", errors="replace")
            texts.append(text)
            for name, parents in CLASS.findall(text):
                bases[name] = set(BASE.findall(parents))
    kinds = {"PopUp"}
    while True:
        more = {name for name, parents in bases.items() if parents & kinds} - kinds
        if not more:
            break
        kinds |= more
    kinds.discard("PopUp")
    kinds -= OUT_OF_REACH
    everything = "\n".join(texts)
    parents_of_kinds = set().union(*(bases[kind] for kind in kinds))
    return sorted(kind for kind in kinds
                  if kind not in parents_of_kinds or re.search(rf"\b(?:make|keptPopUp)<{kind}>", everything))


def main():
    kinds = pop_up_kinds()
    if len(sys.argv) == 1:
        print("\n".join(kinds))
        return
    met = set()
    for path in sys.argv[1:]:
        met |= {line.split(None, 1)[1].strip() for line in open(path, encoding="utf-8") if line.startswith("popup ")}
    missed = [kind for kind in kinds if kind not in met]
    print(f"The monkey met {len(kinds) - len(missed)} of the {len(kinds)} kinds of pop-up.")
    if missed:
        print("Not met: " + ", ".join(missed))


if __name__ == "__main__":
    main()
