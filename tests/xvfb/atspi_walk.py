#!/usr/bin/python3
# Finds the program's showing window whose title begins with TITLE on the AT-SPI bus and
# walks its tree: every control shown has a name and a description (a combo box, which Qt
# names by its current item as GTK does, a label that names it), every menu item a name.
# Prints what is wrong, and the number of controls seen; fails when something is wrong or
# the window is not found.
#   atspi_walk.py TITLE
import sys
import time

import pyatspi

TITLE = sys.argv[1]
R = pyatspi
CONTROLS = {R.ROLE_PUSH_BUTTON, R.ROLE_TOGGLE_BUTTON, R.ROLE_CHECK_BOX, R.ROLE_RADIO_BUTTON, R.ROLE_SLIDER,
            R.ROLE_SPIN_BUTTON, R.ROLE_COMBO_BOX, R.ROLE_TEXT, R.ROLE_ENTRY, R.ROLE_LIST, R.ROLE_TREE,
            R.ROLE_TREE_TABLE, R.ROLE_TABLE, R.ROLE_CANVAS, R.ROLE_MENU_BAR}
CONTENT = {R.ROLE_LIST, R.ROLE_TREE, R.ROLE_TREE_TABLE, R.ROLE_TABLE, R.ROLE_COMBO_BOX, R.ROLE_SPIN_BUTTON}
MENU_ITEMS = {R.ROLE_MENU_ITEM, R.ROLE_CHECK_MENU_ITEM, R.ROLE_MENU}


def window():
    for _ in range(100):
        for app in R.Registry.getDesktop(0):
            if app is None or app.name.lower() != "pelorin":
                continue
            for w in app:
                if w is not None and w.name.startswith(TITLE) and w.getState().contains(R.STATE_SHOWING):
                    return w
        time.sleep(0.2)
    return None


def labelled(o):
    return any(r.getRelationType() == R.RELATION_LABELLED_BY for r in o.getRelationSet())


faults, controls = [], 0


def walk(o, depth=0):
    global controls
    if o is None or depth > 40 or not o.getState().contains(R.STATE_SHOWING):
        return
    role = o.getRole()
    what = f"{o.getRoleName()} '{o.name}'"
    if role in CONTROLS:
        controls += 1
        if not o.name:
            faults.append(f"no name: {what}")
        if not o.description:
            faults.append(f"no description: {what}")
        if role == R.ROLE_COMBO_BOX and not labelled(o):
            faults.append(f"no label: {what}")
    if role in MENU_ITEMS and not o.name:
        faults.append(f"menu item without a name under {o.parent.name}")
    if role in CONTENT:
        return
    for child in o:
        walk(child, depth + 1)


found = window()
if found is None:
    print(f"FAIL: no window '{TITLE}' on the AT-SPI bus")
    sys.exit(1)
walk(found)
for fault in faults:
    print(f"FAIL: {TITLE}: {fault}")
print(f"{TITLE}: {controls} controls")
sys.exit(1 if faults or controls == 0 else 0)
