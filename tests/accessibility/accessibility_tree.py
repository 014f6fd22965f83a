#!/usr/bin/python3
"""The program as a screen reader meets it.

Starts the real program under a virtual X display with the accessibility
bus, opens a readings file with one reading of each mark, and reads the
accessibility tree through AT-SPI: the readings table and its selection
after keys, each mark in words, the statistics pane's figures, the menus.
Run inside its own D-Bus session (see run-accessibility-test). Every wait is
bounded and the program and the display are ended whatever happens.

Usage: accessibility_tree.py KELVORA FILE.kvr
"""
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

WAIT = 30.0  # seconds any one thing may take to appear on a loaded machine

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)


def wait_for(find, what, seconds=WAIT):
    """Polls find() until it gives something; None after `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        # Events from the bus arrive through the main loop.
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            found = find()
        except Exception:  # the tree changes under us while the program starts
            found = None
        if found:
            return found
        time.sleep(0.2)
    print("gave up waiting for " + what, flush=True)
    return None


def descendants(node, depth=0, limit=12):
    """Every node below `node`, depth first, skipping the cells of tables."""
    if node is None or depth > limit:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        if child.getRole() != pyatspi.ROLE_TABLE:
            yield from descendants(child, depth + 1, limit)


def find(root, predicate):
    for node in descendants(root):
        if predicate(node):
            return node
    return None


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def start_display():
    """An X server on a free display number, chosen at random."""
    for _ in range(20):
        number = random.randint(100, 900)
        if os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
            continue
        server = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if wait_for(lambda: os.path.exists("/tmp/.X11-unix/X%d" % number) or server.poll() is not None,
                    "the display", 10) and server.poll() is None:
            return server, ":%d" % number
        server.kill()
        server.wait()
    raise SystemExit("no free X display")


def keys(display, *names):
    subprocess.run(["xdotool", "key", "--delay", "50"] + list(names), env=dict(os.environ, DISPLAY=display),
                   check=False, timeout=WAIT)


def focus_window(display, pid):
    env = dict(os.environ, DISPLAY=display)
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "Kelvora"], env=env,
                         capture_output=True, text=True, timeout=WAIT).stdout.split()
    for window in ids:
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=False, timeout=WAIT)


def table_checks(app, display, pid):
    table_node = wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_TABLE), "the readings table")
    check(table_node is not None, "the readings list is a table")
    if table_node is None:
        return
    check(table_node.name == "Readings", "the table is named (%r)" % table_node.name)
    table = table_node.queryTable()
    check(table.nRows == 4, "the table has 4 rows (it says %d)" % table.nRows)
    check(table.nColumns == 8, "the table has 8 columns (it says %d)" % table.nColumns)

    spoken = [table.getAccessibleAt(row, 6).name for row in range(table.nRows)]
    expected = ["HIGH, over the meter's range", "145.0 mg/dL, high", "100.0 mg/dL, in target", "70.0 mg/dL, low"]
    check(spoken == expected, "each mark in words: %r" % spoken)

    # The keyboard alone: to the first row, then three rows more with Shift.
    events = []
    def heard(event):
        events.append(event.type)
    pyatspi.Registry.registerEventListener(heard, "object:selection-changed", "object:state-changed:selected")
    focus_window(display, pid)
    keys(display, "ctrl+Home", "shift+Down", "shift+Down", "shift+Down")
    selected = wait_for(lambda: list(table.getSelectedRows()) == [0, 1, 2, 3] and table.getSelectedRows(),
                        "four selected rows", 10)
    check(selected is not None, "Shift+Down three times selects rows 0-3 (the table says %r, %d rows)"
          % (list(table.getSelectedRows()), table.nSelectedRows))
    check(table.nSelectedRows == 4, "4 selected rows counted")
    wait_for(lambda: events, "a selection event", 10)
    check(any(str(e).startswith("object:selection-changed") or str(e).startswith("object:state-changed:selected")
              for e in events), "the change of selection is announced (%r)" % sorted(set(map(str, events))))
    pyatspi.Registry.deregisterEventListener(heard, "object:selection-changed", "object:state-changed:selected")
    cell = table.getAccessibleAt(2, 6)
    check(cell.getState().contains(pyatspi.STATE_SELECTED), "a cell of a selected row is selected")
    keys(display, "Up")
    wait_for(lambda: table.nSelectedRows == 1, "one selected row", 10)
    check(list(table.getSelectedRows()) == [2], "Up leaves row 2 alone selected (the table says %r)"
          % list(table.getSelectedRows()))
    check(not table.getAccessibleAt(0, 6).getState().contains(pyatspi.STATE_SELECTED),
          "a cell of a row no longer selected is not")
    keys(display, "ctrl+a")
    wait_for(lambda: table.nSelectedRows == 4, "every row selected", 10)
    check(table.nSelectedRows == 4, "Ctrl+A selects every row (the table says %d)" % table.nSelectedRows)


def pane_checks(app):
    # The four readings are selected: over range (at 600), 145, 100, 70.
    want = {"Set Size: 4", "Average: 228.75", "Minimum: 70.0", "Maximum: HIGH"}
    found = wait_for(lambda: want <= {n.name for n in descendants(app)}, "the pane's figures", 10)
    names = {n.name for n in descendants(app) if ":" in (n.name or "")}
    check(found is not None, "the pane's figures with their labels: %r" % sorted(names & want or names)[:12])


def menu_checks(app):
    bar = find(app, lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)
    check(bar is not None, "the window has a menu bar")
    if bar is None:
        return
    items = [n for n in descendants(bar, limit=8) if n.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU)]
    check(len(items) > 40, "the menus have their items (%d)" % len(items))
    tabbed = [n.name for n in items if "\t" in (n.name or "")]
    check(not tabbed, "no menu item's name carries a tab: %r" % tabbed[:5])


# Checks to come: each chart window's name and description, and every
# dialog control named. Each takes the application node.
LATER_CHECKS = []


# Dialogs, opened from the Options menu by the keyboard: every control the
# keyboard reaches has a name, no two alike on one page.
def program_display(pid):
    with open("/proc/%d/environ" % pid, "rb") as environ:
        for entry in environ.read().split(b"\0"):
            if entry.startswith(b"DISPLAY="):
                return entry[len(b"DISPLAY="):].decode()
    return None


CONTROL_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX,
                 pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
                 pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TOGGLE_BUTTON}


def showing_controls(node, depth=0):
    """The controls shown below `node`. Qt names a combo box on Linux by its
    text; a reader names it by the field inside it, which takes the typing,
    so that field stands for it (its list is not shown)."""
    for i in range(node.childCount if depth < 12 else 0):
        child = node.getChildAtIndex(i)
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        role = child.getRole()
        if role == pyatspi.ROLE_COMBO_BOX:
            fields = [child.getChildAtIndex(k) for k in range(child.childCount)]
            fields = [f for f in fields if f is not None and f.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)]
            yield fields[0] if fields else child
            continue
        if role in CONTROL_ROLES and child.getState().contains(pyatspi.STATE_FOCUSABLE):
            yield child
        yield from showing_controls(child, depth + 1)


def named_page(dialog, what):
    """The names of the controls shown, checked to be there and each its own."""
    names, unnamed, shared = {}, [], []
    for node in showing_controls(dialog):
        name = (node.name or "").strip()
        if not name:
            unnamed.append(node.getRoleName())
        elif name in names:
            shared.append(name)
        names.setdefault(name, node.getRoleName())
    check(not unnamed, "%s: every control has a name (not: %r)" % (what, unnamed))
    check(not shared, "%s: no two controls share a name (%r do)" % (what, shared))
    return names


def dialog_checks(app):
    pid = app.get_process_id()
    display = program_display(pid)
    for title, opening in (("Settings", ["alt+o", "s"]), ("Log Book/Time Ranges", ["alt+o", "t"])):
        focus_window(display, pid)
        keys(display, *opening)
        dialog = wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG
                                       and (n.name or "").startswith(title)), "the dialog " + title)
        check(dialog is not None, "%s opens from the keyboard" % title)
        if dialog is None:
            continue
        tabs = [n for n in descendants(dialog) if n.getRole() == pyatspi.ROLE_PAGE_TAB]
        names = named_page(dialog, "%s, %s" % (title, tabs[0].name) if tabs else title)
        check(len(names) > 5, "%s: its controls are on the bus (%d)" % (title, len(names)))
        for tab in tabs[1:]:
            shown = set(names)
            tab.queryAction().doAction(0)
            wait_for(lambda: {n.name for n in showing_controls(dialog)} != shown, "the page " + tab.name, 10)
            names = named_page(dialog, "%s, %s" % (title, tab.name))
            check(len(names) > len(tabs), "%s, %s: its controls are on the bus (%d)" % (title, tab.name, len(names)))
        keys(display, "Escape")
        gone = wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG
                                     and (n.name or "").startswith(title)) is None, title + " to close", 10)
        check(gone is not None, "%s closes with Esc" % title)


LATER_CHECKS.append(dialog_checks)


def chart_checks(app):
    """A chart opened from the View menu through its accessible action: a
    chart with the kind and title for a name and its numbers for a
    description; its data as a table from the chart window's View menu."""
    def menu_item(label):
        return find(app, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM
                    and (n.name or "").replace("&", "") == label)

    item = wait_for(lambda: menu_item("Day Of Week Chart"), "the View menu's Day Of Week Chart", 10)
    check(item is not None, "View has Day Of Week Chart")
    if item is None:
        return
    item.queryAction().doAction(0)
    # Where the profile says to ask, chart every reading.
    yes = wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                and (n.name or "").replace("&", "") == "Yes")
                   or find(app, lambda n: n.getRole() == pyatspi.ROLE_CHART), "the chart or its question", 10)
    if yes is not None and yes.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        yes.queryAction().doAction(0)
    chart = wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_CHART), "the chart")
    check(chart is not None, "the day of week chart is a chart on the bus")
    if chart is None:
        return
    check((chart.name or "").startswith("Day Of Week Chart: "), "the chart is named by kind and title (%r)"
          % chart.name)
    description = chart.description or ""
    check("by day of week" in description and any(c.isdigit() for c in description),
          "the chart's description gives its numbers (%r)" % description)

    data = wait_for(lambda: menu_item("Chart Data..."), "the chart window's Chart Data", 10)
    check(data is not None, "the chart window's View has Chart Data...")
    if data is None:
        return
    data.queryAction().doAction(0)
    table = wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_TABLE and n.name == chart.name),
                     "the chart's data table", 10)
    check(table is not None, "Chart Data shows a table named as the chart")
    if table is not None:
        check(table.queryTable().nRows == 7, "a row a day (the table says %d)" % table.queryTable().nRows)
        close = find(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Close")
        if close is not None:
            close.queryAction().doAction(0)


LATER_CHECKS.append(chart_checks)


def main():
    kelvora, fixture = sys.argv[1], sys.argv[2]
    scratch = tempfile.mkdtemp(prefix="kvr-a11y-")
    display_server, display = start_display()
    program = None
    try:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=os.path.join(scratch, "config"),
                   XDG_RUNTIME_DIR=os.path.join(scratch, "runtime"), HOME=os.path.join(scratch, "home"))
        for folder in ("config", "runtime", "home"):
            os.makedirs(os.path.join(scratch, folder), mode=0o700)
        program = subprocess.Popen([kelvora, fixture], env=env)
        app = wait_for(lambda: application(program.pid), "the program on the accessibility bus")
        check(app is not None, "the program is on the accessibility bus")
        if app is None:
            return 1
        # The question at every start: Yes.
        yes = wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                    and n.name.replace("&", "") == "Yes"), "the disclaimer's Yes")
        check(yes is not None, "the disclaimer has a Yes button")
        if yes is None:
            return 1
        yes.queryAction().doAction(0)
        # The splash window goes at the first key; give the list the keyboard.
        wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_TABLE), "the document window")
        focus_window(display, program.pid)
        keys(display, "shift")
        table_checks(app, display, program.pid)
        pane_checks(app)
        menu_checks(app)
        for later in LATER_CHECKS:
            later(app)
    finally:
        if program is not None:
            program.kill()
            program.wait(timeout=WAIT)
        display_server.kill()
        display_server.wait(timeout=WAIT)
        shutil.rmtree(scratch, ignore_errors=True)
    print("%d failed" % len(failures) if failures else "all passed", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main())
