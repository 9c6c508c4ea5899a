#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game by keyboard alone while listening on the accessibility bus, as a screen
reader does: each step is keys typed into the game, then a wait for what it must bring, read
from the events the bus delivers and from the game's objects on it. Fails, naming the step and
what came instead, when a step brings nothing within its time.

    screen_reader_client.py LOG-FILE

The game is running on $DISPLAY with a saved game of 1500 coins in its first slot, whose deck
deals Ace of spades, Two of clubs, Ace of hearts, Three of diamonds, Nine of clubs, then
Ace of diamonds, Nine of diamonds, Two of hearts."""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

STEP_SECONDS = 20  # a step that brings nothing in this time has failed
DEALT = ("Ace of spades, Two of clubs, Ace of hearts, Three of diamonds, Nine of clubs")
DRAWN = ("Ace of spades, Ace of diamonds, Ace of hearts, Nine of diamonds, Two of hearts. "
         "Three of a kind, wins 3 coins.")
CARD = (r"(Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|Jack|Queen|King|Ace) of "
        r"(hearts|diamonds|clubs|spades)")

log = open(sys.argv[1], "w", buffering=1)
heard = []  # (kind, role, name, detail) in the order the bus delivered them


def text_of(value):
    return value if isinstance(value, str) else ""


def on_event(event):
    try:
        source = event.source
        role = source.get_role_name() if source else ""
        name = source.get_name() if source else ""
        notification = source is not None and source.get_role() == Atspi.Role.NOTIFICATION
    except GLib.Error:
        return  # an object already gone
    kind = event.type
    if kind.startswith("object:state-changed:showing"):
        # Qt before 6.8: a notification that shows says its name.
        if not notification or not event.detail1:
            return
        kind, detail = "said", name
    elif kind.startswith("object:announcement"):
        kind, detail = "said", text_of(event.any_data)
    elif kind.startswith("object:state-changed:focused"):
        if not event.detail1:
            return
        kind, detail = "focus", name
    elif kind.startswith("object:state-changed:checked"):
        kind, detail = "checked", str(event.detail1)
    elif kind.startswith("window:activate"):
        kind, detail = "window", name
    else:
        return
    heard.append((kind, role, name, detail))
    log.write(f"{kind}: {role} '{name}' {detail!r}\n")


listener = Atspi.EventListener.new(on_event)
for event_type in ("object:state-changed:showing", "object:announcement",
                   "object:state-changed:focused", "object:state-changed:checked",
                   "window:activate"):
    listener.register(event_type)


def pump(until, seconds=STEP_SECONDS):
    """Lets the bus deliver until `until()` holds; False when the time is up first."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while not until():
        if time.monotonic() > deadline:
            return False
        if not context.iteration(False):
            time.sleep(0.01)
    return True


def game():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app and app.get_name() == "orvat-poker":
            return app
    return None


# The roles by their numbers: their names change between releases of the bus ("push button"
# became "button").
ROLES = {"push button": Atspi.Role.PUSH_BUTTON, "check box": Atspi.Role.CHECK_BOX,
         "label": Atspi.Role.LABEL, "image": Atspi.Role.IMAGE, "frame": Atspi.Role.FRAME,
         "filler": Atspi.Role.FILLER}


def find(root, role, name_pattern):
    """The first object below root of that role whose name matches, or None."""
    if root is None:
        return None
    try:
        if root.get_role() == ROLES[role] and re.fullmatch(name_pattern, root.get_name()):
            return root
        for i in range(root.get_child_count()):
            found = find(root.get_child_at_index(i), role, name_pattern)
            if found:
                return found
    except GLib.Error:
        return None
    return None


def named(role, pattern):
    return lambda: find(game(), role, pattern) is not None


def heard_since(mark, kind, pattern):
    return lambda: any(k == kind and re.fullmatch(pattern, d) for k, _, _, d in heard[mark:])


def fail(label, mark):
    got = "; ".join(f"{k}: {r} '{n}' {d!r}" for k, r, n, d in heard[mark:]) or "nothing"
    sys.exit(f"screen reader: {label}: it did not come within {STEP_SECONDS} s; heard {got}")


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def step(label, typed, *expected):
    """Types the keys, then waits for each expected (description, condition) in turn."""
    mark = len(heard)
    log.write(f"== {label}\n")
    if typed:
        typed()
    for what, condition in expected:
        if not pump(condition):
            fail(f"{label}: {what}", mark)
    return mark


def tree(node, depth=0):
    """The objects below node as lines of role and name, for a failure's message."""
    try:
        lines = ["  " * depth + f"{node.get_role_name()} '{node.get_name()}'"]
        if depth < 3:
            for i in range(node.get_child_count()):
                lines += tree(node.get_child_at_index(i), depth + 1)
        return lines
    except GLib.Error as error:
        return ["  " * depth + f"(gone: {error.message})"]


if not pump(named("push button", "Deal")):
    sys.exit("screen reader: the game's Deal button is not on the accessibility bus; it has:\n" +
             "\n".join(tree(Atspi.get_desktop(0))))
frame = find(game(), "frame", r"\.orvat Poker .*")


def table_windows():
    """The table's X windows on the screen; the bus can tell of it before the X server maps it."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", r"^\.orvat Poker [0-9]"],
                          capture_output=True, text=True).stdout.split()


if not pump(lambda: table_windows() or time.sleep(0.1)):
    sys.exit("screen reader: the table is on the bus but not on the screen")
subprocess.run(["xdotool", "windowfocus", "--sync", table_windows()[0]], check=True)
# The keys go in once the table has the keyboard and the splash has gone, as a player's would:
# on a busy machine the first key otherwise came while the start was still going on.
if not pump(lambda: frame.get_state_set().contains(Atspi.StateType.ACTIVE) and
            find(game(), "filler", "Loading") is None):
    sys.exit("screen reader: the table did not take the keyboard")

step("Ctrl+F2 opens the Load window", lambda: keys("ctrl+F2"),
     ("the slots take the focus", heard_since(len(heard), "focus", "Save slots")))
step("Enter loads the first slot", lambda: keys("Return"),
     ("the table has the keyboard again", lambda: frame.get_state_set().contains(
         Atspi.StateType.ACTIVE)),
     ("the slot's game is on the table", named("label", "Coins: 1500")))
step("Enter on Deal deals", lambda: keys("Return"),
     ("the five cards are said", heard_since(len(heard), "said", DEALT)),
     ("the first Hold button names its card", named("check box", "Hold Ace of spades")),
     ("the deck says what is left", named("image", "Deck, 47 cards left")))
step("1 holds the first card", lambda: keys("1"),
     ("the hold is said", heard_since(len(heard), "said", "Ace of spades, held")))
step("2 holds the second card", lambda: keys("2"),
     ("the hold is said", heard_since(len(heard), "said", "Two of clubs, held")))
step("2 again lets it go", lambda: keys("2"),
     ("the release is said", heard_since(len(heard), "said", "Two of clubs, not held")))
step("Tab goes from Deal to the first Hold button", lambda: keys("Tab"),
     ("it takes the focus, ticked", heard_since(len(heard), "focus", "Hold Ace of spades")))
step("Right goes on to the next", lambda: keys("Right", "Right"),
     ("the third takes the focus", heard_since(len(heard), "focus", "Hold Ace of hearts")))
step("Space ticks it", lambda: keys("space"),
     ("its check box says it is ticked", heard_since(len(heard), "checked", "1")))
mark = step("Enter on a Hold button draws", lambda: keys("Return"),
            ("the double-up window comes up with the final hand and its win",
             heard_since(len(heard), "window", re.escape("Double. " + DRAWN))))
step("Page Up guesses Big", lambda: keys("Prior"),
     ("the card and the result are said",
      heard_since(len(heard), "said", CARD + r"\. (You win: 6 coins|You lose)\.")))
won = any(re.search("You win", d) for k, _, _, d in heard[mark:] if k == "said")
coins = "1505" if won else "1499"
taken = "You take 6 coins" if won else "You take nothing"
step("Esc takes the coins", lambda: keys("Escape"),
     ("the coins taken and the balance are said",
      heard_since(len(heard), "said", re.escape(f"{taken}. Coins: {coins}."))),
     ("the table keeps the hand", lambda: re.fullmatch(
         re.escape("Last hand: " + DRAWN), frame.get_description() or "") is not None))
deal = find(game(), "push button", "Deal")
mark = step("the pause ends", None,
            ("Deal comes back", lambda: deal.get_state_set().contains(Atspi.StateType.ENABLED)),
            ("the cards lie face down", named("image", "Face down card")))
if any(k == "focus" and n == "Bet" for k, _, n, _ in heard):
    sys.exit("screen reader: the focus went to the bet box during the hand")

step("F2 asks to start a new game", lambda: keys("F2"),
     ("the question comes up", heard_since(len(heard), "window", "New game")))
step("Esc answers No", lambda: keys("Escape"),
     ("the table has the keyboard again",
      lambda: frame.get_state_set().contains(Atspi.StateType.ACTIVE)))
if find(game(), "label", "Coins: 2000") or not find(game(), "label", f"Coins: {coins}"):
    sys.exit("screen reader: Esc on Start new game? did not answer No")
step("F2 asks again", lambda: keys("F2"),
     ("the question comes up", heard_since(len(heard), "window", "New game")))
step("Enter held down answers Yes, once", lambda: subprocess.run(
    ["xdotool", "keydown", "Return", "sleep", "1.5", "keyup", "Return"], check=True),
     ("a new game", named("label", "Coins: 2000")),
     ("the table has the keyboard again",
      lambda: frame.get_state_set().contains(Atspi.StateType.ACTIVE)))
step("and deals nothing", lambda: keys("F1"),
     ("About comes up over the table", heard_since(len(heard), "window", "About")))
if not named("image", "Deck, 52 cards left")():
    sys.exit("screen reader: the held Enter dealt a hand from the new game")
step("Esc closes About", lambda: keys("Escape"),
     ("the table has the keyboard again",
      lambda: frame.get_state_set().contains(Atspi.StateType.ACTIVE)))
print("screen reader: every step took effect and said what it does")
