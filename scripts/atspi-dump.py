#!/usr/bin/env python3
"""Starts the built program on the running X display with its accessibility bridge on, opens
every window through the menu shortcuts as a user would, and dumps the tree of accessible
objects as a screen reader reads it off the AT-SPI bus: role, name and states of every node.
In the Battle Round it writes a turn's fields, presses Enter and listens for the new log entry.
Fails (exit status 1) on an unnamed input, a turn whose entry is not heard, a window without
the frame or window role, two siblings with the same role and name, contradicting states or a
decoration in the tree, and where a nickname typed into Trainer 1 and made the active one does
not read as typed.

Usage: atspi-dump.py PROGRAM [DUMP-FILE]
Run it through scripts/check-atspi.sh, which provides the X display and the session bus."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

INPUT_ROLES = {
    "text", "entry", "password text", "combo box", "push button", "toggle button",
    "check box", "radio button", "spin button", "page tab",
}
WINDOW_ROLES = {"frame", "window", "dialog"}
CHECKABLE_ROLES = {"check box", "radio button", "toggle button", "check menu item",
                   "radio menu item", "menu item", "push button"}
# Opened from the main window, with the titles the windows come up with.
SHORTCUTS = [("ctrl+t", ["Trainer 1", "Trainer 2"]), ("ctrl+a", ["Accuracy Kestrin"]),
             ("ctrl+h", ["Critical "]), ("ctrl+r", ["Randomizer"]), ("ctrl+b", ["Battle Round"])]
MAIN_TITLE = "Dovuzi Kestrin"
# Typed as a nickname of Trainer 1 and made the active one: the marker, a label without a
# caption's access key, reads it with its ampersand.
NICKNAME = "Tom & Jerry"


def wait_for(what, seconds, probe):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    raise SystemExit(f"atspi-dump: gave up waiting for {what}")


def application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def window_titles(app):
    titles = []
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None:
            titles.append(window.name)
    return titles


def describe(node):
    states = sorted(pyatspi.stateToString(state) for state in node.getState().getStates())
    line = f"[{node.getRoleName()}] name='{node.name}'"
    if states:
        line += " {" + ", ".join(states) + "}"
    try:
        text = node.queryText()
        shown = text.getText(0, text.characterCount)
        if shown:
            line += f" text='{shown}'"
    except NotImplementedError:
        pass
    return line


class TreeReader:
    def __init__(self):
        self.lines = []
        self.faults = []

    def read_application(self, app):
        self.lines.append(f"[application] name='{app.name}'")
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is None:
                continue
            if window.getRoleName() not in WINDOW_ROLES:
                self.faults.append(f"{describe(window)} is a window without a window role")
            self.read(window, 1, window.name)
        self.check_siblings(app, app.name)

    def read(self, node, depth, path):
        self.lines.append("  " * depth + describe(node))
        role = node.getRoleName()
        states = node.getState()
        if depth > 40:
            self.faults.append(f"{path} lies too deep: the tree loops")
            return
        if role in INPUT_ROLES and not node.name:
            self.faults.append(f"{path}: [{role}] has no name")
        if states.contains(pyatspi.STATE_EDITABLE) and states.contains(pyatspi.STATE_READ_ONLY):
            self.faults.append(f"{path}: [{role}] is both editable and read-only")
        if states.contains(pyatspi.STATE_CHECKED) and role not in CHECKABLE_ROLES:
            self.faults.append(f"{path}: [{role}] is checked, which its role cannot be")
        # A frame below a window is a drawn border or line, a separator a drawn line.
        if role == "separator" or (depth > 1 and role == "frame"):
            self.faults.append(f"{path}: [{role}] is decoration")
        self.check_siblings(node, path)
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                self.read(child, depth + 1, f"{path}/[{child.getRoleName()}] '{child.name}'")

    def check_siblings(self, node, path):
        # Captions repeat as they do on the screen, and unnamed holders that are no input are
        # passed over by a reader.
        seen = set()
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is None:
                continue
            role = child.getRoleName()
            if role == "label" or (role not in INPUT_ROLES and not child.name):
                continue
            key = (role, child.name)
            if key in seen:
                self.faults.append(f"{path}/[{role}] '{child.name}' has a twin beside it")
            seen.add(key)


def find(node, role, name):
    if node.getRoleName() == role and node.name == name:
        return node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        found = find(child, role, name) if child is not None else None
        if found is not None:
            return found
    return None


def window_of(app, title):
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None and window.name == title:
            return window
    raise SystemExit(f"atspi-dump: no window {title}")


def check_active_marker(app):
    """Types a nickname into Trainer 1's first page and presses its Active button with the
    keyboard; returns a fault, or None when the marker reads the nickname as typed."""
    window = window_of(app, "Trainer 1")
    box = find(window, "text", "Pokémon 1 Pokémon Nickname")
    active = find(window, "radio button", "Pokémon 1 Active")
    if box is None or active is None:
        return "Trainer 1 has no first nickname box or Active button"
    box.queryEditableText().insertText(0, NICKNAME, len(NICKNAME))
    active.queryComponent().grabFocus()
    press("space", "Trainer 1")
    heard = f"Active: {NICKNAME}"
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if find(window, "label", heard) is not None:
            return None
        time.sleep(0.2)
    marker = [window.getChildAtIndex(i).name for i in range(window.childCount)
              if window.getChildAtIndex(i) is not None
              and window.getChildAtIndex(i).name.startswith("Active:")]
    return f"Trainer 1: the active marker reads {marker}, not '{heard}'"


def press(keys, window_title):
    # No window manager runs, so the window is given the keyboard directly, once it is mapped;
    # xdotool finds nothing before that.
    focus = ["xdotool", "search", "--onlyvisible", "--limit", "1", "--name",
             f"^{window_title}$", "windowfocus", "--sync"]
    wait_for(f"{window_title} to take the keyboard", 120,
             lambda: subprocess.run(focus, timeout=30, stderr=subprocess.DEVNULL).returncode == 0)
    # Pressed on the X server's own keyboard, not sent to the window found: xdotool sends the
    # keys of a chord to a window it was given as events of their own once that window has lost
    # the focus, so when a shortcut opens a window that takes the focus, the releases never reach
    # the server, which then holds Control down for every key after it.
    subprocess.run(["xdotool", "key", "--clearmodifiers", keys], timeout=60, check=True)


# A turn put into the Battle Round as a screen reader's user does, each field written through
# its editable text, then Enter: the user is to hear the new log entry inserted.
BATTLE_SIDE = [("Species", "Pikachu"), ("Level", "25"), ("Type 1", "Electric"),
               ("HP now", "35"), ("HP max", "35"), ("Speed", "90"), ("Attack", "55"),
               ("Defense", "30"), ("Special (Attack)", "50"), ("Special (Defense)", "40"),
               ("Action", "Thundershock")]


def find_named(node, name, depth=0):
    if node is None or depth > 40:
        return None
    if node.name == name and node.getRoleName() in INPUT_ROLES:
        return node
    for index in range(node.childCount):
        found = find_named(node.getChildAtIndex(index), name, depth + 1)
        if found is not None:
            return found
    return None


# What the Battle Round's log was heard to insert. The listener is registered before the program
# starts, so that the program finds it among the registered listeners when it joins the bus: one
# registered later reaches the program only by a signal, which under load can come after the turn,
# and a turn played before the program knows of a listener is heard by nobody.
LOG_INSERTS = []


def hear_log_inserts(event):
    if event.source is not None and event.source.name == "Battle log":
        LOG_INSERTS.append(str(event.any_data))


def hear_a_turn(app, faults):
    window = next((app.getChildAtIndex(index) for index in range(app.childCount)
                   if app.getChildAtIndex(index) is not None
                   and app.getChildAtIndex(index).name == "Battle Round"), None)
    if window is None:
        faults.append("Battle Round: not on the bus")
        return
    for trainer in ("Trainer 1", "Trainer 2"):
        for field, text in BATTLE_SIDE:
            node = find_named(window, f"{trainer} {field}")
            if node is None:
                faults.append(f"Battle Round: no field '{trainer} {field}'")
                return
            node.queryEditableText().setTextContents(text)
    inserted = LOG_INSERTS
    inserted.clear()
    # Enter in a field resolves the turn.
    level = find_named(window, "Trainer 2 Level")
    # The title bar marks the changes just typed, which are not saved: "Battle Round*".
    subprocess.run(["xdotool", "search", "--onlyvisible", "--limit", "1", "--name",
                    "^Battle Round\\*?$", "windowfocus", "--sync"], timeout=60, check=True)
    level.queryComponent().grabFocus()
    # A key that comes before the program has taken the window as its active one goes to the
    # window that was active before.
    wait_for("the Battle Round to be active with the focus in a Level box", 60,
             lambda: window.getState().contains(pyatspi.STATE_ACTIVE)
             and level.getState().contains(pyatspi.STATE_FOCUSED))
    log = find_named(window, "Battle log")

    def played():
        return log is not None and "Turn 1" in log.queryText().getText(0, -1)

    context = GLib.MainContext.default()

    def wait_until(condition, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and not condition():
            context.iteration(False)
            time.sleep(0.05)
        return condition()

    subprocess.run(["xdotool", "key", "Return"], timeout=60, check=True)
    heard = wait_until(lambda: any("Turn 1" in text for text in inserted), 60)
    if not heard:
        state = "played, but" if played() else "not played, and"
        # What was on screen then, with any message's text, says where the key went.
        shown = []
        for index in range(app.childCount):
            child = app.getChildAtIndex(index)
            if child is not None:
                active = " (active)" if child.getState().contains(pyatspi.STATE_ACTIVE) else ""
                shown.append(f"{child.name!r}{active}: {child.description!r}")
        faults.append(f"Battle Round: the turn was {state} no new log entry was heard after Enter;"
                      f" windows: {'; '.join(shown)}")


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = sys.argv[1]
    dump_path = sys.argv[2] if len(sys.argv) > 2 else None
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1", LANG=os.environ.get("LANG", "C.UTF-8"))
    # The accessibility bus and its registry are up before the program looks for them, so it
    # never starts while they are still being started.
    wait_for("the accessibility registry", 60,
             lambda: pyatspi.Registry.getDesktop(0) is not None)
    pyatspi.Registry.registerEventListener(hear_log_inserts, "object:text-changed:insert")
    process = subprocess.Popen([program], env=environment)
    try:
        # A sanitizer build on a loaded machine takes its time to come up.
        app = wait_for("the program on the accessibility bus", 120,
                       lambda: application_of(process.pid))
        reader = TreeReader()
        # The splash is up first, alone; it makes way for the main window by itself.
        reader.read_application(app)
        wait_for("the main window", 120, lambda: MAIN_TITLE in window_titles(app))
        for keys, titles in SHORTCUTS:
            press(keys, MAIN_TITLE)
            wait_for(" and ".join(titles), 120,
                     lambda: all(title in window_titles(app) for title in titles))
        hear_a_turn(app, reader.faults)
        reader.read_application(app)
        fault = check_active_marker(app)
        if fault:
            reader.faults.append(fault)
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()

    dump = "\n".join(reader.lines) + "\n"
    if dump_path:
        with open(dump_path, "w", encoding="utf-8") as out:
            out.write(dump)
    else:
        sys.stdout.write(dump)
    for fault in reader.faults:
        print(f"atspi-dump: {fault}", file=sys.stderr)
    if reader.faults:
        print(f"atspi-dump: {len(reader.faults)} faults", file=sys.stderr)
        return 1
    print(f"atspi-dump: {len(reader.lines)} nodes read, no faults", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
