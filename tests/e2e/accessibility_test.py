#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as assistive technology sees it: through AT-SPI, as a screen reader such as Orca reads
it, on a private D-Bus session and an X server of its own. It walks the tree (roles, names, relations,
actions), acts through the same interfaces (steps a ring, presses a swatch, sets a colour, opens a ring's
menu and chooses from it) and reads the results back, in German, English and French.

Usage: xvfb-run -a dbus-run-session -- /usr/bin/python3 accessibility_test.py ZINTABEL_BINARY
"""
import os
import subprocess
import sys
import time
import unittest

# Services the bus starts later (the accessibility bus and its registry) must know the X display, or the
# input they synthesise goes nowhere.
subprocess.run(["dbus-update-activation-environment", "DISPLAY"], check=True)

import pyatspi  # noqa: E402  (needs the activation environment above)
from gi.repository import GLib  # noqa: E402

BINARY = sys.argv[1]
PATIENCE = 30  # seconds a state may take to appear, on a loaded machine under the sanitizers

# A call that runs a nested event loop in the program would block here: fail it instead of waiting.
pyatspi.setTimeout(10000, 30000)


def pump():
    """Delivers the events that have arrived to the listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def eventually(read, wanted, what):
    """Waits until `read()` gives `wanted`; fails saying what was awaited and what was seen."""
    deadline = time.monotonic() + PATIENCE
    while True:
        pump()
        value = read()
        if value == wanted:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {PATIENCE} s for {what} to be {wanted!r}, saw {value!r}")
        time.sleep(0.05)


def fresh(accessible):
    """The accessible with nothing cached, so that what is read is what the program says now."""
    accessible.clearCache()
    return accessible


def children(accessible):
    return [child for child in fresh(accessible) if child is not None]


def name(accessible):
    return fresh(accessible).name


def showing(accessible):
    return fresh(accessible).getState().contains(pyatspi.STATE_SHOWING)


def actions(accessible):
    action = accessible.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def act(accessible, action_name):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if action_name not in names:
        raise AssertionError(f"{accessible.name!r} has no action {action_name!r}, only {names}")
    action.doAction(names.index(action_name))


def labelled_by(accessible):
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=PATIENCE)


class Events:
    """The AT-SPI events of some types, listened for from creation on (Qt sends only what is listened for)."""

    def __init__(self, *types):
        self.seen = []
        self.types = types
        pyatspi.Registry.registerEventListener(self.seen.append, *types)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.seen.append, *self.types)

    def wait_for(self, test, what):
        deadline = time.monotonic() + PATIENCE
        while True:
            pump()
            for event in self.seen:
                if test(event):
                    return event
            if time.monotonic() > deadline:
                raise AssertionError(f"waited {PATIENCE} s for {what}; saw {[(e.type, e.source) for e in self.seen]}")
            time.sleep(0.05)


class Program:
    """One running copy of the program, with its window's accessible object."""

    def __init__(self, locale="de_DE.UTF-8"):
        environment = dict(os.environ, LC_ALL=locale, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([BINARY], env=environment)
        self.frame = eventually(self.find_frame, True, "the program's window in the accessibility tree") and self.found

    def find_frame(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.get_process_id() == self.process.pid:
                for child in application:
                    if child is not None and child.getRole() == pyatspi.ROLE_FRAME and showing(child):
                        self.found = child
                        return True
        return False

    def close(self):
        self.process.kill()
        self.process.wait()

    def child(self, role, accessible_name=None):
        for child in children(self.frame):
            if child.getRole() == role and (accessible_name is None or child.name == accessible_name):
                return child
        raise AssertionError(f"no {pyatspi.Role(role)} named {accessible_name!r} in {[c.name for c in children(self.frame)]}")

    def resistor(self):
        return self.child(pyatspi.ROLE_PANEL)

    def rings(self):
        return [c for c in children(self.resistor()) if c.getRole() == pyatspi.ROLE_COMBO_BOX]

    def swatch(self, colour):
        return self.child(pyatspi.ROLE_PUSH_BUTTON, colour)

    def list_labelled(self, label):
        for child in children(self.frame):
            if child.getRole() == pyatspi.ROLE_COMBO_BOX and labelled_by(child) == [label]:
                return child
        raise AssertionError(f"no list labelled {label!r}")

    def choose_in_list(self, label, steps):
        """Opens the list through its interface and moves its choice with the keyboard, as a user of a
        screen reader does."""
        xdotool("search", "--onlyvisible", "--pid", self.process.pid, "--name", "^Zintabel$", "windowfocus")
        eventually(lambda: fresh(self.frame).getState().contains(pyatspi.STATE_ACTIVE), True, "the window active")
        the_list = self.list_labelled(label)
        popup = children(the_list)[0]
        act(the_list, "ShowMenu")
        eventually(lambda: showing(popup), True, f"the entries of {label} showing")
        xdotool("key", *(["Down"] * steps if steps > 0 else ["Up"] * -steps), "Return")
        eventually(lambda: showing(popup), False, f"the entries of {label} closing")


class AccessibilityTest(unittest.TestCase):
    # Before the program starts, so that it sends these events from the first on.
    def listen(self, *types):
        events = Events(*types)
        self.addCleanup(events.close)
        return events

    def start(self, locale="de_DE.UTF-8"):
        program = Program(locale)
        self.addCleanup(program.close)
        return program

    def test_the_tree_names_every_control(self):
        program = self.start()
        self.assertEqual(program.frame.name, "Zintabel")
        value_box = program.child(pyatspi.ROLE_TEXT)
        self.assertEqual(value_box.name, "Wert")
        # Written for the ear: the reading first, no sign that a screen reader would name.
        self.assertTrue(value_box.description.startswith("0 Ohm, plus minus 0,1 Prozent, 15 ppm. "),
                        value_box.description)
        readout = program.child(pyatspi.ROLE_LABEL, "Widerstand, 0 Ohm, plus minus 0,1 Prozent, 15 ppm")
        # The value box, heard at every focus, says the reading and which end is ring 1; the readout all the
        # tooltip says but the range.
        self.assertEqual(value_box.description, "0 Ohm, plus minus 0,1 Prozent, 15 ppm. Nur diese Lesart ist möglich")
        self.assertTrue(readout.description.startswith("0 Ohm, plus minus 0,1 Prozent, 15 ppm. Ring 1 schwarz, "),
                        readout.description)
        # The last announcement, in a status bar that comes first among the window's children.
        self.assertEqual(children(program.frame)[0].getRole(), pyatspi.ROLE_STATUS_BAR)
        # A list says where its entry stands.
        self.assertEqual(program.list_labelled("Farbe des Rings").description, "1 von 10")

        lists = sorted(labelled_by(c)[0] for c in children(program.frame)
                       if c.getRole() == pyatspi.ROLE_COMBO_BOX and labelled_by(c))
        self.assertEqual(lists, ["Anzahl Ringe", "Farbe des Rings", "Ring", "Sprache", "Temperaturkoeffizient",
                                 "Toleranz"])
        # A list's entry is its text too, which Orca reads as its value; the tolerance in words.
        tolerance = program.list_labelled("Toleranz")
        self.assertEqual(tolerance.name, "Toleranz")
        self.assertEqual(tolerance.queryText().getText(0, -1), "plus minus 0,1 Prozent")
        self.assertEqual(program.list_labelled("Farbe des Rings").queryText().getText(0, -1), "Schwarz")
        # The announcer: a status bar with a notification, which speaks as it appears.
        status_bar = program.child(pyatspi.ROLE_STATUS_BAR)
        self.assertEqual([c.getRole() for c in children(status_bar)], [pyatspi.ROLE_NOTIFICATION])

        resistor = program.resistor()
        self.assertEqual(resistor.name, "Widerstand, 6 Ringe")
        self.assertEqual([c.name for c in children(resistor)],
                         ["Ring 1, erste Ziffer, Schwarz", "Ring 2, zweite Ziffer, Schwarz",
                          "Ring 3, dritte Ziffer, Schwarz", "Ring 4, Multiplikator, Silber", "Ring 5, Toleranz, Violett",
                          "Ring 6, Temperaturkoeffizient, Orange", "Umdrehen"])
        first = program.rings()[0]
        self.assertEqual(actions(first), ["Press", "ShowMenu", "Schwarz", "Braun", "Rot", "Orange", "Gelb", "Grün",
                                          "Blau", "Violett", "Grau", "Weiss"])
        self.assertEqual(actions(program.rings()[5]), ["Press", "ShowMenu", "Orange", "Gelb", "Rot", "Braun"])

        swatches = [c for c in children(program.frame) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        self.assertEqual([s.name for s in swatches],
                         ["Schwarz", "Braun", "Rot", "Orange", "Gelb", "Grün", "Blau", "Violett", "Grau", "Weiss",
                          "Gold", "Silber"])
        self.assertEqual(actions(swatches[0]), ["Press"])

    def test_rings_and_swatches_are_operated_through_their_interfaces(self):
        # As a screen reader does: Qt sends a value change, and with it the name and its text, only to
        # those who listen for value changes.
        events = self.listen("object:property-change:accessible-name", "object:property-change:accessible-value")
        program = self.start()
        first, second, third = program.rings()[:3]

        act(first, "Press")  # steps as a left click does
        eventually(lambda: name(first), "Ring 1, erste Ziffer, Braun", "the first ring's name")
        # A screen reader hears it without the focus on the ring: the change carries the new text.
        events.wait_for(lambda e: e.source == first and e.any_data == "Ring 1, erste Ziffer, Braun",
                        "a name change from the first ring with its new text")

        act(program.swatch("Rot"), "Press")  # colours the ring chosen in the ring list, the first
        eventually(lambda: name(first), "Ring 1, erste Ziffer, Rot", "the first ring after the red swatch")

        act(second, "Gelb")  # by the colour's name
        eventually(lambda: name(second), "Ring 2, zweite Ziffer, Gelb", "the second ring after its action")
        act(third, "Violett")
        eventually(lambda: name(third), "Ring 3, dritte Ziffer, Violett", "the third ring after its action")

        act(program.swatch("Gold"), "Press")  # the first ring has no gold: nothing changes
        eventually(lambda: program.child(pyatspi.ROLE_LABEL, "Widerstand, 2,47 Ohm, plus minus 0,1 Prozent, 15 ppm")
                   is not None, True, "the readout")
        self.assertEqual(name(first), "Ring 1, erste Ziffer, Rot")

    def test_a_ring_menu_is_named_marks_its_colour_and_does_not_block(self):
        events = self.listen("object:state-changed:focused")
        program = self.start()
        second = program.rings()[1]
        act(second, "Gelb")
        eventually(lambda: name(second), "Ring 2, zweite Ziffer, Gelb", "the second ring")

        act(second, "ShowMenu")  # returns with the menu open: the program runs no loop of its own for it
        xdotool("key", "Down")  # the first item takes the highlight, which the menu announces
        item = events.wait_for(lambda e: e.source.getRole() == pyatspi.ROLE_MENU_ITEM and e.detail1 == 1,
                               "an item of the menu taking the focus").source
        menu = item.parent
        self.assertEqual(menu.name, "Ring 2, zweite Ziffer")
        items = children(menu)
        self.assertEqual([i.name for i in items][:5], ["Schwarz", "Braun", "Rot", "Orange", "Gelb"])
        checked = [i.name for i in items if i.getState().contains(pyatspi.STATE_CHECKED)]
        self.assertEqual(checked, ["Gelb"])

        act(items[6], "Press")  # blue
        eventually(lambda: name(second), "Ring 2, zweite Ziffer, Blau", "the second ring after choosing from its menu")
        eventually(lambda: showing(menu), False, "the menu closing")

    def test_keys_are_not_echoed_twice(self):
        """The window's own rewrite of the value box, and the selection that comes and goes with the
        focus, are not told: the announcement says the new value. What the user types is told."""
        events = self.listen("object:text-changed", "object:text-caret-moved", "object:text-selection-changed",
                             "object:state-changed:focused")
        program = self.start()
        xdotool("search", "--onlyvisible", "--pid", program.process.pid, "--name", "^Zintabel$", "windowfocus")
        eventually(lambda: fresh(program.frame).getState().contains(pyatspi.STATE_ACTIVE), True, "the window active")
        value_box = program.child(pyatspi.ROLE_TEXT)
        from_box = lambda: [e.type for e in events.seen if e.source == value_box and not e.type.startswith("object:state")]
        xdotool("key", "4", "7")
        events.wait_for(lambda e: e.source == value_box and e.type.startswith("object:text-changed"),
                        "the typed text to be told")
        xdotool("key", "Up")
        eventually(lambda: value_box.queryText().getText(0, -1), "47,5 ", "Up to rewrite the box")
        del events.seen[:]
        xdotool("key", "Down", "ctrl+1", "ctrl+r")
        eventually(lambda: value_box.queryText().getText(0, -1), "47 ", "Down to rewrite the box")
        time.sleep(0.5)  # an event that was sent would have arrived; none may
        pump()
        self.assertEqual(from_box(), [])
        xdotool("key", "Tab")
        eventually(lambda: fresh(value_box).getState().contains(pyatspi.STATE_FOCUSED), False, "the focus leaving")
        xdotool("key", "shift+Tab")
        eventually(lambda: fresh(value_box).getState().contains(pyatspi.STATE_FOCUSED), True, "the focus back")
        pump()
        self.assertNotIn("object:text-selection-changed", from_box())
        # Ctrl+A on a list leaves the focus where it is.
        xdotool("key", "shift+Tab")
        language = program.list_labelled("Sprache")
        eventually(lambda: fresh(language).getState().contains(pyatspi.STATE_FOCUSED), True, "the language list")
        del events.seen[:]
        xdotool("key", "ctrl+a")
        time.sleep(0.5)
        pump()
        self.assertEqual([e.source.name for e in events.seen if e.type.startswith("object:state-changed:focused")
                          and e.detail1], [])
        self.assertTrue(fresh(language).getState().contains(pyatspi.STATE_FOCUSED))

    def test_names_follow_the_language_and_the_ring_count(self):
        program = self.start()
        program.choose_in_list("Sprache", 1)  # english
        eventually(lambda: program.child(pyatspi.ROLE_TEXT).name, "Value", "the value box's name")

        self.assertEqual(name(program.resistor()), "Resistor, 6 rings")
        self.assertEqual(name(program.rings()[3]), "ring 4, multiplier, silver")
        self.assertEqual(name(children(program.resistor())[-1]), "Turn round")
        program.swatch("gold")
        program.list_labelled("Ring colour")

        program.choose_in_list("Language", 1)  # francais
        eventually(lambda: program.child(pyatspi.ROLE_TEXT).name, "Valeur", "the value box's name")

        self.assertEqual(name(program.rings()[0]), "anneau 1, premier chiffre, noir")
        program.swatch("argent")
        program.list_labelled("Couleur de l’anneau")

        program.choose_in_list("Nombre d’anneaux", -2)  # 4 rings: only the visible rings are children
        eventually(lambda: name(program.resistor()), "Résistance, 4 anneaux", "the resistor's name")
        self.assertEqual([name(c) for c in children(program.resistor())],
                         ["anneau 1, premier chiffre, noir", "anneau 2, deuxième chiffre, noir",
                          "anneau 3, multiplicateur, argent", "anneau 4, tolérance, violet", "Retourner"])

        program.choose_in_list("Langue", -2)  # Deutsch
        eventually(lambda: program.child(pyatspi.ROLE_TEXT).name, "Wert", "the value box's name")
        self.assertEqual(name(program.rings()[2]), "Ring 3, Multiplikator, Silber")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
