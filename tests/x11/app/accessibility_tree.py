#!/usr/bin/env python3
"""What a screen reader hears of Velnora, read from the AT-SPI bus of a private desktop session.

Usage: accessibility_tree.py PROGRAM   (run inside run-in-x11.sh and dbus-run-session)

Starts the program, waits for the main window behind the splash, and checks through the
accessibility bus alone (plus typed keys) what it offers: every button and link by a Spanish name
without access-key markers, the clipboard buttons by their pane, the counter from the pane (met
once on the way into it), Encriptar pressed through its action and its result spoken, and the
About window: its names without decorative pictures, its description with the version, the music
toggle, and the report and memory boxes read line by line with the caret, the memory panel's
refresh leaving the caret quiet.
Then starts it as a file manager does, with a file to open: the upper pane shows the file, and a
file that can't be opened gives the "Error!" box over a usable window.
Prints "N passed, N failed" and exits 1 on any failure.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

results = {"passed": 0, "failed": 0}


def check(condition, what):
    if condition:
        results["passed"] += 1
    else:
        results["failed"] += 1
        print("FAILED:", what, flush=True)


def deliver_events():
    """Hands every event that has come from the bus to its listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(find, seconds=15.0):
    """What `find` gives once it gives something, polled with the bus's events delivered in between;
    None when the deadline passes first."""
    deadline = time.monotonic() + seconds
    while True:
        deliver_events()
        found = find()
        if found is not None or time.monotonic() >= deadline:
            return found
        time.sleep(0.05)


def wait_until(condition, seconds=5.0):
    return wait_for(lambda: True if condition() else None, seconds) is not None


def round_trip(text_node):
    """Asks the program for a text's length and then delivers the events that have come: the bus
    keeps the program's messages in order, so every event it sent before it answered is heard."""
    text_node.queryText().characterCount
    deliver_events()


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def window_named(app, role, name):
    if app is None:
        return None
    for window in app:
        try:
            if window is not None and window.getRole() == role and window.name == name:
                return window
        except GLib.GError:
            continue  # a window that closed while the list was read
    return None


def by_name(window, name, role=None):
    return next((n for n in descendants(window) if n.name == name and role in (None, n.getRole())), None)


class Events:
    """The events of the given types that arrive while it is listening."""

    def __init__(self, *types):
        self.types = types
        self.seen = []
        for kind in types:
            pyatspi.Registry.registerEventListener(self._record, kind)

    def _record(self, event):
        try:
            self.seen.append((event.type, event.source.name, event.source.getRole(), event.detail1, event.any_data))
        except GLib.GError:
            pass  # its object went while the event was on the way

    def stop(self):
        for kind in self.types:
            pyatspi.Registry.deregisterEventListener(self._record, kind)


def spoken_messages(events):
    """What was announced: Qt's announcements, or notifications that appeared (before Qt 6.8)."""
    messages = []
    for kind, name, role, detail, data in events.seen:
        if kind.startswith("object:announcement"):
            messages.append(data if isinstance(data, str) else name)
        elif kind.startswith("object:state-changed:showing") and role == pyatspi.ROLE_NOTIFICATION and detail == 1:
            messages.append(name)
    return messages


def focused(window):
    return next((n for n in descendants(window) if n.getState().contains(pyatspi.STATE_FOCUSED)), None)


def tab_to(window, name, tabs=14):
    """Presses Tab until the control named `name` has the focus."""
    now = wait_for(lambda: focused(window), 2)
    for _ in range(tabs):
        if now is not None and now.name == name:
            return now
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        before = now

        def moved():
            found = focused(window)
            return found if found is not None and found != before else None

        now = wait_for(moved, 2)
    return None


def caret_line(box):
    text = box.queryText()
    line, start, end = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)
    return line.rstrip("\n\u2029")


def press(node, action="press"):
    actions = node.queryAction()
    names = [actions.getName(i).lower() for i in range(actions.nActions)]
    check(action in names, "%s can be pressed (%s)" % (node.name, names))
    if action in names:
        actions.doAction(names.index(action))


ENVIRONMENT = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")


def check_file_argument(program):
    with tempfile.TemporaryDirectory() as folder:
        notes = os.path.join(folder, "notas.txt")
        with open(notes, "wb") as file:
            file.write("Notas de la reunión\n".encode("cp1252"))
        # A name that is not UTF-8 (Latin-1 bytes) opens by its own bytes.
        latin = os.path.join(os.fsencode(folder), b"caf\xe9.txt")
        with open(latin, "wb") as file:
            file.write(b"Caf\xe9 solo\n")
        for argument, shown in [(notes, "Notas de la reunión"), (latin, "Café solo"),
                                (os.path.join(folder, "no-existe.txt"), None)]:
            velnora = subprocess.Popen([program, argument], env=ENVIRONMENT)
            try:
                app = wait_for(lambda: application(os.path.basename(program)))
                main_window = wait_for(lambda: window_named(app, pyatspi.ROLE_FRAME, "Velnora"))
                check(main_window is not None, "started with %s, the main window appears" % argument)
                if main_window is None:
                    continue
                source = by_name(main_window, "Texto Original", pyatspi.ROLE_TEXT)
                if shown is not None:
                    check(wait_for(lambda: True if source.queryText().getText(0, -1) == shown else None, 5)
                          is not None, "the file named at start is in the upper pane: %r"
                          % source.queryText().getText(0, -1))
                    continue
                error = wait_for(lambda: window_named(app, pyatspi.ROLE_ALERT, "Error!"), 5)
                check(error is not None, "a file that can't be opened gives the Error! box")
                if error is None:
                    continue
                message = next((n.name for n in descendants(error) if "no-existe.txt" in (n.name or "")), "")
                check(message.startswith("No se pudo abrir el archivo " + argument), "the box names the file: %r"
                      % message)
                press(by_name(error, "Aceptar"))
                check(wait_for(lambda: True if window_named(app, pyatspi.ROLE_ALERT, "Error!") is None else None, 5)
                      is not None, "the box closes and leaves the window")
                check(source.queryText().getText(0, -1) == "", "the pane stays empty")
            finally:
                velnora.kill()
                velnora.wait()


def main():
    program = sys.argv[1]
    try:
        check_window(program)
        check_file_argument(program)
    finally:
        print("%d passed, %d failed" % (results["passed"], results["failed"]), flush=True)


def check_window(program):
    velnora = subprocess.Popen([program], env=ENVIRONMENT)
    try:
        app = wait_for(lambda: application(os.path.basename(program)))
        check(app is not None, "the program is on the accessibility bus")
        main_window = wait_for(lambda: window_named(app, pyatspi.ROLE_FRAME, "Velnora"))
        check(main_window is not None, "the main window is heard as a frame named Velnora")
        if main_window is None:
            return

        nodes = list(descendants(main_window))
        buttons = sorted(n.name for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        check(buttons == sorted([
            "Cortar Texto Original", "Copiar Texto Original", "Seleccionar Texto Original", "Pegar Texto Original",
            "Cortar Texto Encriptado", "Copiar Texto Encriptado", "Seleccionar Texto Encriptado",
            "Pegar Texto Encriptado", "Encriptar", "Desencriptar", "Limpiar", "Salir"]), "button names: %s" % buttons)
        check(all("&" not in n.name for n in nodes), "no name carries an access-key marker")
        about_link = by_name(main_window, "Acerca")
        check(about_link is not None and about_link.getRole() == pyatspi.ROLE_LINK, "Acerca is a link")

        # The source pane has the focus at start; type through the server, then press Encriptar
        # through its accessible action.
        events = Events("object:announcement", "object:state-changed:showing",
                        "object:property-change:accessible-description")
        subprocess.run(["xdotool", "type", "--delay", "20", "Hola"], check=True)
        source = by_name(main_window, "Texto Original", pyatspi.ROLE_TEXT)
        count = "Cantidad Caracteres: 4   (ENTER equivale a 2 caracteres)."
        check(source is not None and wait_for(lambda: True if source.description == count else None, 5) is not None,
              "the source pane tells its count: %r" % (source.description if source else None))
        # Whatever the typing made the program say, at every key or when it rested, came before.
        round_trip(source)
        changes = [e for e in events.seen if e[0].endswith("accessible-description") and e[1] == "Texto Original"]
        check(len(changes) == 1, "the count changes once, when typing rests, not at every key: %d" % len(changes))
        path, node = [], source
        while node is not None and node.getRole() != pyatspi.ROLE_FRAME:
            path += [node.name or "", node.description or ""]
            node = node.parent
        heard = "|".join(path)
        check(heard.count("Cantidad Caracteres") == 1 and heard.count("Texto Original") == 1,
              "the way into the pane names it and its count once: %r" % heard)
        # Qt before 6.8 tells of a changed description without its text: the count is announced too.
        qt = tuple(int(part) for part in app.toolkitVersion.split(".")[:2])
        announced = [count] if qt < (6, 8) else []
        check(spoken_messages(events) == announced, "after typing: %r" % spoken_messages(events))
        press(by_name(main_window, "Encriptar"))
        result = by_name(main_window, "Texto Encriptado", pyatspi.ROLE_TEXT)
        encrypted = wait_for(lambda: True if result.queryText().getText(0, -1) == "îÙÂÕ" else None, 5)
        check(encrypted is not None, "Encriptar pressed through its action encrypts: %r"
              % result.queryText().getText(0, -1))
        round_trip(result)  # what Encriptar said came with its result
        events.stop()
        check(spoken_messages(events)[len(announced):] == ["Texto Encriptado  -  " + count],
              "Encriptar says what changed: %r" % spoken_messages(events))

        press(about_link)
        about = wait_for(lambda: window_named(app, pyatspi.ROLE_DIALOG, "Acerca de Velnora"))
        check(about is not None, "the About window is heard as a dialog")
        if about is None:
            return
        heard = {}
        for node in descendants(about):
            role = node.getRole()
            if role in (pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL):
                continue  # the toolkit's own parts of the text boxes, heard by their role
            check(bool(node.name), "an About element of role %s has a name" % role)
            check(role not in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_ICON), "no decorative picture is heard: %s %r"
                  % (role, node.name))
            heard[node.name] = role
        link, button = pyatspi.ROLE_LINK, pyatspi.ROLE_PUSH_BUTTON
        for name, role in [("Escribir al autor", link), ("Donar", link), ("Licencia Creative Commons", link),
                           ("Acerca del sistema", link), ("Página web de Velnora", link),
                           ("Copiar el informe", button), ("Aceptar", button)]:
            check(heard.get(name) == role, "About: %s is a %s (heard: %s)" % (name, role, heard.get(name)))
        check("Memoria" in heard and "Informe del sistema" in heard, "About: the two boxes are named")
        check((about.description or "").startswith("Velnora v.1.0.11\nCreado por Tolvek"),
              "About: its description says the version and the maker: %r" % about.description)
        check_music_toggle(by_name(about, "Música"))
        check_boxes_read_by_caret(about)
        press(by_name(about, "Aceptar"))
        check(wait_for(lambda: True if window_named(app, pyatspi.ROLE_DIALOG, "Acerca de Velnora") is None else None, 5)
              is not None, "Aceptar pressed through its action closes the About window")
    finally:
        velnora.kill()
        velnora.wait()


def check_music_toggle(music):
    """The music button tells whether the music plays, and each press flips it."""
    if music is None:
        check(False, "About: the music button is there")
        return

    def checked():
        return music.getState().contains(pyatspi.STATE_CHECKED)

    states = []
    for _ in range(3):
        states.append(checked())
        # Qt before 6.8 shows a toggle as a check box, toggled; later as a toggle button, pressed.
        press(music, "toggle" if music.getRole() == pyatspi.ROLE_CHECK_BOX else "press")
        wait_until(lambda: checked() != states[-1])
    check(music.getRole() in (pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX) and states == [True, False, True],
          "About: Música is a toggle, pressed while the music plays (%s, %r)" % (music.getRole(), states))


def check_boxes_read_by_caret(about):
    """Tab reaches the memory panel and the report; Down moves their caret a line, and the memory
    panel's refresh each second leaves the caret on its line without a caret event."""
    memory = tab_to(about, "Memoria")
    check(memory is not None, "About: Tab reaches the memory panel")
    if memory is not None:
        subprocess.run(["xdotool", "key", "Down"], check=True)
        line = wait_for(lambda: caret_line(memory) if memory.queryText().caretOffset > 0 else None, 3) or ""
        check(line.startswith("Porc. Memoria Libre"), "About: Down in the memory panel goes to its second line: %r"
              % line)
        # At the end, after the up-time that changes with each refresh: the caret stays at the end
        # without a caret event, which a screen reader would take for the user's and read out.
        subprocess.run(["xdotool", "key", "ctrl+End"], check=True)
        text = memory.queryText()
        wait_until(lambda: text.caretOffset == text.characterCount)
        round_trip(memory)  # the caret's own move is heard before the listening starts
        events = Events("object:text-caret-moved", "object:text-selection-changed", "object:text-changed")
        # Listens over two of the panel's refreshes (one each second), told apart by the up-time,
        # which is in hundredths of a minute and so changes at each.
        shown = {text.getText(0, -1)}

        def refreshed_twice():
            shown.add(text.getText(0, -1))
            return len(shown) > 2

        wait_until(refreshed_twice, 10)
        round_trip(memory)
        events.stop()
        moves = [e for e in events.seen if not e[0].startswith("object:text-changed")]
        refreshes = [e for e in events.seen if e[0].startswith("object:text-changed") and e[1] == "Memoria"]
        check(refreshes and not moves and caret_line(memory).startswith("Tiempo PC Encendida")
              and text.caretOffset == text.characterCount, "About: the memory panel changes under the caret "
              "quietly: %d changes, %r, %r" % (len(refreshes), moves, caret_line(memory)))
    report = tab_to(about, "Informe del sistema")
    check(report is not None, "About: Tab reaches the report")
    if report is not None:
        first = caret_line(report)
        round_trip(report)  # what reaching the report said is heard before the listening starts
        events = Events("object:text-caret-moved")
        subprocess.run(["xdotool", "key", "Down"], check=True)
        wait_until(lambda: any(name == "Informe del sistema" for _, name, _, _, _ in events.seen))
        events.stop()
        second = report.queryText().getText(0, -1).split("\n")[1]
        check(first.startswith("Nombre de PC") and caret_line(report) == second and
              any(name == "Informe del sistema" for _, name, _, _, _ in events.seen),
              "About: Down in the report moves its caret to line 2, and says so: %r, %r" % (caret_line(report), second))
        subprocess.run(["xdotool", "key", "shift+Down"], check=True)
        wait_until(lambda: report.queryText().getNSelections() == 1)
        check(report.queryText().getNSelections() == 1, "About: Shift+Down selects in the report")


if __name__ == "__main__":
    main()
    sys.exit(1 if results["failed"] else 0)
