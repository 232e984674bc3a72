#!/usr/bin/python3
"""Walks the accessible tree of the running window program over AT-SPI, as a screen reader does:
no unnamed button, menu item or field; every block of the drawing named; the focused block
following a step of a run.

usage: accessible_tree.py PROGRAM FLOWCHART.alg BLOCKS
Run inside dbus-run-session and an X server (xvfb-run)."""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

PROGRAM, FLOWCHART, BLOCKS = sys.argv[1], sys.argv[2], int(sys.argv[3])

# What a user reaches and must hear a name for.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SLIDER,
}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def wait_for(predicate, what, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = predicate()
        if found:
            return found
        time.sleep(0.2)
    fail("no " + what + " within %d s" % seconds)
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name in ("trelindo-window", "Trelindo", "trelindo"):
            return app
    return None


def walk(node, path, seen, out, depth=0):
    if node is None or depth > 40:
        return
    key = hash(node)
    if key in seen:
        return
    seen.add(key)
    try:
        role, name, count = node.getRole(), node.name, node.childCount
    except Exception:
        return
    here = path + [node.getRoleName() + (":" + name if name else "")]
    out.append((node, role, name, here))
    for i in range(min(count, 500)):
        try:
            walk(node.getChildAtIndex(i), here, seen, out, depth + 1)
        except Exception:
            pass


def tree(app):
    nodes = []
    walk(app, [], set(), nodes)
    return nodes


def find(nodes, role, name=None):
    for node, r, n, _ in nodes:
        if r == role and (name is None or n == name):
            return node
    return None


def focused_block(drawing):
    for i in range(drawing.childCount):
        block = drawing.getChildAtIndex(i)
        if block.getState().contains(pyatspi.STATE_FOCUSED):
            return block.name
    return None


def act(node):
    action = node.queryAction()
    action.doAction(0)


def main():
    config = tempfile.mkdtemp()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=config,
               XDG_DATA_HOME=config)
    program = subprocess.Popen([PROGRAM, FLOWCHART], env=env)
    try:
        app = wait_for(application, "application on the accessibility bus")
        if not app:
            return
        drawing = wait_for(lambda: find(tree(app), pyatspi.ROLE_LIST, "Schemat blokowy"),
                           "drawing")
        # The windows made when first needed are looked at too.
        for window in ("Analiza programu", "Kod źródłowy", "Przebieg", "Zadanie"):
            item = find(tree(app), pyatspi.ROLE_CHECK_MENU_ITEM, window) or \
                find(tree(app), pyatspi.ROLE_MENU_ITEM, window)
            if item:
                act(item)
            else:
                fail("no menu item " + window)
        time.sleep(1)
        nodes = tree(app)
        print("accessible objects:", len(nodes), flush=True)
        for node, role, name, path in nodes:
            if role in NAMED_ROLES and not name.strip():
                fail("unnamed " + " / ".join(path))
        if drawing:
            names = [drawing.getChildAtIndex(i).name for i in range(drawing.childCount)]
            if len(names) != BLOCKS:
                fail("the drawing has %d blocks, not %d" % (len(names), BLOCKS))
            for number, name in enumerate(names, 1):
                if not name.startswith("Blok %d, " % number):
                    fail("block %d is named %r" % (number, name))
            print("\n".join(names), flush=True)
            drawing.queryComponent().grabFocus()
            step = find(nodes, pyatspi.ROLE_MENU_ITEM, "Uruchom algorytm krok po kroku")
            nxt = find(nodes, pyatspi.ROLE_MENU_ITEM, "Następna instrukcja")
            if not step or not nxt:
                fail("no run commands in the menus")
                return
            act(step)
            first = wait_for(lambda: focused_block(drawing), "focused block at the run's start")
            act(nxt)
            second = wait_for(lambda: (focused_block(drawing) or first) != first and
                              focused_block(drawing), "focus moving with the run's step")
            print("focus:", first, "->", second, flush=True)
            # The analysis window reads a variable's row as "name: value".
            variables = find(tree(app), pyatspi.ROLE_TABLE, "Zmienne")
            cells = [variables.getChildAtIndex(i).name for i in range(variables.childCount)]
            said = [c for c in cells if ": " in c]
            print("variables:", said[:6], flush=True)
            if not said:
                fail("no variable is read as name: value")
            if first and not first.startswith("Blok 1,"):
                fail("the run starts with the focus on %r" % first)
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    if failures:
        sys.exit(1)


main()
