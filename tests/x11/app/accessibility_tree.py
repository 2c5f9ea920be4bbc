#!/usr/bin/env python3
"""What a screen reader hears of Velnora, read from the AT-SPI bus of a private desktop session.

Usage: accessibility_tree.py PROGRAM   (run inside run-in-x11.sh and dbus-run-session)

Starts the program, waits for the main window behind the splash, and checks through the
accessibility bus alone (plus typed keys) what it offers: every button and link by a Spanish name
without access-key markers, the clipboard buttons by their pane, the counter from the pane,
Encriptar pressed through its action, and the About window's names without decorative pictures.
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


def wait_for(find, seconds=15.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    return None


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


def press(node):
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    check("press" in names, "%s can be pressed (%s)" % (node.name, names))
    if "press" in names:
        action.doAction(names.index("press"))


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
        subprocess.run(["xdotool", "type", "--delay", "20", "Hola"], check=True)
        source = by_name(main_window, "Texto Original", pyatspi.ROLE_TEXT)
        check(source is not None and wait_for(
            lambda: True if "Cantidad Caracteres: 4 " in (source.description or "") else None, 5) is not None,
            "the source pane tells its count: %r" % (source.description if source else None))
        press(by_name(main_window, "Encriptar"))
        result = by_name(main_window, "Texto Encriptado", pyatspi.ROLE_TEXT)
        encrypted = wait_for(lambda: True if result.queryText().getText(0, -1) == "îÙÂÕ" else None, 5)
        check(encrypted is not None, "Encriptar pressed through its action encrypts: %r"
              % result.queryText().getText(0, -1))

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
                           ("Acerca del sistema", link), ("Página web de Velnora", link), ("Música", button),
                           ("Copiar el informe", button), ("Aceptar", button)]:
            check(heard.get(name) == role, "About: %s is a %s (heard: %s)" % (name, role, heard.get(name)))
        check("Memoria" in heard and "Informe del sistema" in heard, "About: the two boxes are named")
        press(by_name(about, "Aceptar"))
        check(wait_for(lambda: True if window_named(app, pyatspi.ROLE_DIALOG, "Acerca de Velnora") is None else None, 5)
              is not None, "Aceptar pressed through its action closes the About window")
    finally:
        velnora.kill()
        velnora.wait()


if __name__ == "__main__":
    main()
    sys.exit(1 if results["failed"] else 0)
