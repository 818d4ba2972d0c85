#!/usr/bin/python3
"""The design window as a screen reader sees it through AT-SPI.

Every control that takes the focus has a name, the inputs say their unit ("T1,in [°C]"), the
result boxes are named by their caption and described, the sign buttons speak their meaning, and
the error line announces a new message.
Runs the real program on a virtual desktop (on-desktop) inside its own D-Bus session:
    on-desktop dbus-run-session -- accessibility_test.py BIN_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib


def wait_for(what, find, seconds=20):
    until = time.time() + seconds
    while time.time() < until:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"accessibility_test: no {what}")


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def program(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window(app, part):
    for i in range(app.childCount):
        frame = app.getChildAtIndex(i)
        if frame is not None and part in frame.name:
            return frame
    return None


def main():
    bin_dir = sys.argv[1]
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    work = tempfile.mkdtemp()
    kalu = None
    try:
        for name in ["kalu32", "UserR.txt", "a_Fluide.hlp", "a_Material.hlp", "Beispiel.dr", "1_Info.hlp"]:
            shutil.copy(os.path.join(bin_dir, name), work)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        kalu = subprocess.Popen([os.path.join(work, "kalu32"), os.path.join(work, "Beispiel.dr")], env=env)
        app = wait_for("program on the accessibility bus", lambda: program(kalu.pid))
        wait_for("main window", lambda: window(app, "Beispiel"))
        main_id = subprocess.run(["xdotool", "search", "--sync", "--name", "^KALU-32      Beispiel$"],
                                 capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", main_id], check=True)
        subprocess.run(["xdotool", "key", "alt+a"], check=True)
        design = wait_for("design window", lambda: window(app, "Auslegung"))
        time.sleep(1)  # its controls filled in

        unnamed, names, described = [], set(), {}
        for node in descendants(design):
            states = node.getState()
            name = (node.name or "").strip()
            if name:
                names.add(name)
                described[name] = node.description or ""
            if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_VISIBLE) and not name:
                unnamed.append(f"{node.getRoleName()} (in {node.parent.getRoleName() if node.parent else '-'})")
        failures = []
        if unnamed:
            failures.append("focusable controls without a name: " + ", ".join(unnamed))
        # A list's name is its entry; the label tied to it names it for the reader.
        for expected in ["Bezeichnung", "Ae,tot [m2]", "T1,in [°C]", "qm,1 [kg/h]", "V [m3]",
                         "Vorheriger Wärmeübertrager", "Datenblatt...", "Edelstahl 1.4401 (AISI 316)"]:
            if expected not in names:
                failures.append(f"no control named {expected!r} (names: {sorted(names)})")
        for list_caption in ["Fluid 1", "Fluid 2", "Berechnungsart"]:
            label = next((n for n in descendants(design) if n.name == list_caption and n.getRoleName() == "label"), None)
            targets = [] if label is None else [t for r in label.getRelationSet()
                                                if r.getRelationType() == pyatspi.RELATION_LABEL_FOR
                                                for t in (r.getTarget(i) for i in range(r.getNTargets()))]
            if not any(t.getRoleName() == "combo box" for t in targets):
                failures.append(f"the caption {list_caption!r} labels no list")
        for result in ["h1 [W/m2K]", "dp [kPa]", "Ø [kW]"]:
            if described.get(result) != "Ergebnis der Berechnung":
                failures.append(f"result box {result!r} described as {described.get(result)!r}")

        # The error line announces what it says: T1,in below T2,in is refused there.
        spoken = []

        def on_name(event):
            if event.source is not None and event.source.description == "Fehlermeldung" and event.source.name:
                spoken.append(event.source.name)

        pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
        subprocess.run(["xdotool", "key", "--delay", "40"] + ["Tab"] * 9 + ["ctrl+a", "3", "0", "Tab"], check=True)
        GLib.timeout_add(3000, pyatspi.Registry.stop)
        pyatspi.Registry.start()
        if not spoken:
            failures.append("the error line announced nothing")

        if failures:
            sys.exit("accessibility_test:\n  " + "\n  ".join(failures))
        print(f"accessibility_test: {len(names)} named objects in the design window")
    finally:
        if kalu is not None:
            kalu.kill()
            kalu.wait()
        bus.terminate()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
