#!/usr/bin/python3
"""What a screen reader hears of the running program, read over the desktop's
accessibility bus (AT-SPI) as one reads it: the names of a few controls, of cells of the
truth table, and at step 3 of the majority of three variables (0 on rows 0, 1, 2 and 4)
the names of the cells of the row struck first, of a row struck with the other zero rows
and of the one row ABC. Steps on with the button "Далее >" and ends with "Выход". Each
effect is waited for by reading the tree again until it shows it; a limit of minutes
only ends a wait that would never end.
    screen_reader_names.py PID
"""
import os
import sys
import time
import unicodedata
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PID = int(sys.argv[1])
LIMIT_SECONDS = 180

# The controls found by their role and their name.
CONTROLS = [
    ("push button", "< Назад"),
    ("push button", "Далее >"),
    ("push button", "С начала <<"),
    ("push button", "Выход"),
    ("table", "Таблица истинности или карта"),
    ("spin button", "Число переменных"),
    ("text", "Пояснение шага"),
]

# Cells of the truth table at step 0 (row 0 the header, row r + 1 the function's row r).
TRUTH_TABLE = [
    (3, 0, "A = 0"),
    (3, 3, "F(ĀBC̄) = 0"),
    (8, 1, "B = 1"),
    (8, 3, "F(ABC) = 1"),
]

ZERO_ROWS = 'Конъюнкции, стоящие на "нулевых" строках'
ON_ZERO_ROWS = 'Конъюнкции, имеющиеся на "нулевых" строках'
# Rows of the card at step 3: the row's combination, and each cell's mark (its caption
# and the step that made it, or none) by the number of letters of its column's
# conjunction; the first column, the row's own, counts all three.
CARD_ROWS = [
    ("000", {1: (ZERO_ROWS, 2), 2: (ZERO_ROWS, 2), 3: (ZERO_ROWS, 2)}),  # struck first
    ("001", {1: (ZERO_ROWS, 3), 2: (ZERO_ROWS, 3), 3: (ZERO_ROWS, 3)}),  # struck with the rest
    ("111", {1: (ON_ZERO_ROWS, 3), 2: None, 3: None}),  # a one row
]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def alive():
    try:
        os.kill(PID, 0)
        return True
    except ProcessLookupError:
        return False


def wait_for(what, probe):
    """Reads until probe gives something other than None; probe may give its last
    finding through a list for the failure's message."""
    deadline = time.monotonic() + LIMIT_SECONDS
    seen = []
    while True:
        try:
            found = probe(seen)
        except GLib.Error:  # an object that went away while the program rebuilt it
            found = None
        if found is not None:
            return found
        if not alive():
            fail(f"the program ended while waiting for {what}")
        if time.monotonic() > deadline:
            fail(f"no {what} within {LIMIT_SECONDS} s; last seen: {seen[-1:] or 'nothing'}")
        time.sleep(0.02)


def nfc(text):
    return unicodedata.normalize("NFC", text)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def find(node, role, name):
    if node.get_role_name() == role and node.get_name() == name:
        return node
    if node.get_role_name() in ("table", "list", "menu bar"):
        return None  # their items are no controls
    for child in children(node):
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def application(seen):
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        seen.append(app.get_name())
        if app.get_process_id() == PID:
            return app
    return None


def cell_name(table, row, column):
    cell = table.get_accessible_at(row, column)
    if cell is None:
        return None
    cell.clear_cache()
    return nfc(cell.get_name())


def letters(conjunction, combination):
    """The conjunction's letters on the combination (A first), a bar over each 0."""
    return "".join(
        letter if combination["ABC".index(letter)] == "1" else letter + "\u0304"
        for letter in conjunction
    )


def expected_card(table):
    """Each checked cell of the card at step 3 and its name: the letters, then the mark."""
    expected = {}
    for combination, marks in CARD_ROWS:
        row = int(combination, 2) + 1
        for column in range(table.get_n_columns()):
            header = "ABC" if column == 0 else cell_name(table, 0, column)
            name = nfc(letters(header, combination))
            mark = marks[len(header)]
            if mark is not None:
                name += f", {mark[0]} — шаг {mark[1]}: "
            expected[(row, column)] = (name, mark is not None)
    return expected


def differences(table, expected, seen):
    """The cells whose name is not the expected one: a marked cell's name begins with it
    and goes on with the step's headline, an unmarked one is its letters alone."""
    wrong = []
    for (row, column), (name, marked) in expected.items():
        shown = cell_name(table, row, column)
        right = shown is not None and (
            shown.startswith(name) and len(shown) > len(name) if marked else shown == name
        )
        if not right:
            wrong.append(f"({row}, {column}) {shown!r}, not {name!r}{'…' if marked else ''}")
    seen.append(wrong)
    return wrong


def press(button):
    with warnings.catch_warnings():
        # Debian's bindings of the library name the action only by a call it deprecates.
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [button.get_action_name(i) for i in range(button.get_n_actions())]
    if "Press" not in names:
        fail(f"the button {button.get_name()!r} cannot be pressed: {names}")
    button.do_action(names.index("Press"))


def main():
    app = wait_for("program on the accessibility bus", application)
    controls = {}
    for role, name in CONTROLS:
        controls[name] = wait_for(
            f"{role} named {name!r}", lambda seen, r=role, n=name: find(app, r, n)
        )
    table = controls["Таблица истинности или карта"]

    def truth_table(seen):
        shown = [cell_name(table, row, column) for row, column, _ in TRUTH_TABLE]
        seen.append(shown)
        return True if shown == [nfc(name) for _, _, name in TRUTH_TABLE] else None

    wait_for("truth table of the function opened", truth_table)

    # Step by step, each step waited for by the label of the first row: the card's
    # combination alone at step 1, struck at step 2, and the next zero row at step 3.
    next_button = controls["Далее >"]
    for step, row, part in [(1, 1, None), (2, 1, "шаг 2"), (3, 2, "шаг 3")]:
        press(next_button)

        def stepped(seen, row=row, part=part):
            name = cell_name(table, row, 0)
            seen.append(name)
            if table.get_n_columns() != 8 or name is None or not name.startswith(nfc("ĀB̄")):
                return None
            return True if (part is None and ", " not in name) or (part and part in name) else None

        wait_for(f"card at step {step}", stepped)

    expected = expected_card(table)
    wait_for(
        "names of the card's cells at step 3",
        lambda seen: True if not differences(table, expected, seen) else None,
    )
    print(f"read {len(expected)} cells of the card and {len(TRUTH_TABLE)} of the truth table")

    try:
        press(controls["Выход"])
    except GLib.Error:
        pass  # the program may end before it answers; the caller checks how it ended


main()
