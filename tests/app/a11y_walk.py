#!/usr/bin/python3
"""Walks one window of a running program over AT-SPI, as a screen reader sees it.

usage: a11y_walk.py <process id> <window title, a regular expression> [walk|dump]

walk (the default) names every control that has no accessible name: it prints the number
of controls walked and the path of each unnamed one, and exits 0 when every control is
named, 1 when one is not (or none was found). dump prints what a screen reader can tell of
each showing node but the grid's cells, one a line: role, name and value, tab-separated; the
value is a scroll bar's position, a text box's text or a table's row count. Both exit 2
when the window never appears in the tree.
"""
import re
import sys
import time

import pyatspi

# Roles a person works with: each needs a name a screen reader can say. Labels, panels,
# fillers and the popup under a menu item (named by its item) are not controls of their
# own; a grid's cells say their content, which may be empty.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST,
    pyatspi.ROLE_TREE, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_PAGE_TAB,
}
MAX_DEPTH = 40
MAX_CHILDREN = 400


def is_control(node, role):
    if role in CONTROLS:
        return True
    # A text box is text that can be edited; a label's text cannot.
    return role == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_EDITABLE)


def walk(node, path, found, depth=0):
    if node is None or depth > MAX_DEPTH:
        return
    role = node.getRole()
    here = "%s/%s '%s'" % (path, node.getRoleName(), node.name or "")
    if is_control(node, role):
        found["controls"] += 1
        if not (node.name or "").strip():
            found["unnamed"].append(here)
    for i in range(min(node.childCount, MAX_CHILDREN)):
        walk(node.getChildAtIndex(i), here, found, depth + 1)


def first_row_shown(table):
    """The first row of a table whose first cell is on screen, counted from 1."""
    for row in range(table.nRows):
        cell = table.getAccessibleAt(row, 0)
        if cell is not None and cell.getState().contains(pyatspi.STATE_SHOWING):
            return row + 1
    return 0


def value_of(node, role):
    if role == pyatspi.ROLE_TABLE:
        table = node.queryTable()
        return "%d %s" % (table.nRows, first_row_shown(table))
    if role == pyatspi.ROLE_SCROLL_BAR:
        return "%g" % node.queryValue().currentValue
    if is_control(node, role) and role == pyatspi.ROLE_TEXT:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    return ""


def dump(node, depth=0):
    if node is None or depth > MAX_DEPTH:
        return
    role = node.getRole()
    if role in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TABLE_COLUMN_HEADER,
                pyatspi.ROLE_TABLE_ROW_HEADER):
        return
    if not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    print("%s\t%s\t%s" % (node.getRoleName(), node.name or "", value_of(node, role)))
    for i in range(min(node.childCount, MAX_CHILDREN)):
        dump(node.getChildAtIndex(i), depth + 1)


def find_window(pid, title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for window in app:
            if window is not None and re.search(title, window.name or ""):
                return window
    return None


def main():
    pid, title = int(sys.argv[1]), sys.argv[2]
    window = None
    for _ in range(150):
        window = find_window(pid, title)
        if window is not None:
            break
        time.sleep(0.2)
    if window is None:
        print("no window '%s' in the accessibility tree of process %d" % (title, pid))
        return 2
    if len(sys.argv) > 3 and sys.argv[3] == "dump":
        dump(window)
        return 0
    found = {"controls": 0, "unnamed": []}
    walk(window, "", found)
    print("%d controls walked in '%s'" % (found["controls"], window.name))
    for path in found["unnamed"]:
        print("unnamed: " + path)
    # A walk that met no control saw nothing, however clean it looks.
    return 1 if found["unnamed"] or found["controls"] == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
