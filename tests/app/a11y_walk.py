#!/usr/bin/python3
"""Walks one window of a running program over AT-SPI, as a screen reader sees it.

usage: a11y_walk.py <process id> <window title, a regular expression> [walk|dump|role]

walk (the default) names every control without a fitting name: it prints the number of
controls walked and the path of each control without one, and exits 0 when every control
has one, 1 when one has not (or none was found). A fitting name is there, is not the value
the control holds (a box is not called "1000" for the year in it), and but for a button
(whose caption may be "1.5") holds a word. dump prints what a screen reader can tell of
each showing node but the grid's cells, one a line: role, name and value, tab-separated; the
value is a scroll bar's position, a text box's text, a drop-down box's text or a table's row
count. role prints the window's role. All exit 2 when the window never appears in the tree.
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
# Controls that hold a value, which their name must not merely repeat.
VALUED = {
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON,
}
BUTTONS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_PAGE_TAB,
}
MAX_DEPTH = 40
MAX_CHILDREN = 400


def is_control(node, role):
    if role in CONTROLS:
        return True
    # A text box is text that can be edited; a label's text cannot.
    return role == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_EDITABLE)


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def held_value(node, role):
    """The value a control holds as a reader says it, or None."""
    if role == pyatspi.ROLE_COMBO_BOX:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None and child.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
                return text_of(child)
        return None
    if role in (pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON):
        try:
            return "%g" % node.queryValue().currentValue
        except NotImplementedError:
            return None
    return text_of(node)


def name_fault(node, role):
    """Why a control's name does not fit, or None when it does."""
    name = (node.name or "").strip()
    if not name:
        return "no name"
    if role in VALUED:
        value = held_value(node, role)
        if value is not None and value.strip() == name:
            return "named by its value"
    if role not in BUTTONS and not re.search(r"[^\W\d_]", name):
        return "a name without a word"
    return None


def walk(node, path, found, depth=0):
    if node is None or depth > MAX_DEPTH:
        return
    role = node.getRole()
    here = "%s/%s '%s'" % (path, node.getRoleName(), node.name or "")
    if is_control(node, role):
        found["controls"] += 1
        fault = name_fault(node, role)
        if fault:
            found["unnamed"].append("%s: %s" % (here, fault))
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
    if role == pyatspi.ROLE_COMBO_BOX:
        return held_value(node, role) or ""
    if is_control(node, role) and role == pyatspi.ROLE_TEXT:
        return text_of(node) or ""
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
    mode = sys.argv[3] if len(sys.argv) > 3 else "walk"
    if mode == "dump":
        dump(window)
        return 0
    if mode == "role":
        print(window.getRoleName())
        return 0
    found = {"controls": 0, "unnamed": []}
    walk(window, "", found)
    print("%d controls walked in '%s'" % (found["controls"], window.name))
    for path in found["unnamed"]:
        print("no fitting name: " + path)
    # A walk that met no control saw nothing, however clean it looks.
    return 1 if found["unnamed"] or found["controls"] == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
