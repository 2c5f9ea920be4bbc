#!/usr/bin/env python3
"""Draws Velnora's pictures and writes them into resources/.

  splash.gif   start-up picture, 475 x 380: a shield with a padlock and a
               ribbon carrying the maker's name "Tolvek", on a transparent
               ground (palette index 127).
  velnora.ico  window icon: a page of text, 32 x 32 and 16 x 16, 16 colours.
  hand.cur     hand pointer, 32 x 32 monochrome, hot spot on the fingertip.

and, as 8-bit RGBA PNG:

  torch0.png .. torch5.png   the About window's burning torch, six 65 x 128
                             frames that loop; clear or opaque pixels only,
                             since the window keys them out of magenta
  mailbox.png, system.png,   32 x 32 icons of the About window
  globe.png
  donate.png                 46 x 28 "Donar" button
  cc-by-nc-nd.png            88 x 31 licence badge
  velnora-16.png,            the window icon's two sizes, for the desktop's
  velnora-32.png             menu
  velnora-256.png            the page icon drawn smoothly at 256 x 256

The splash, the torch frames, the icons and the badges of the About window
are drawn a second time at twice the density for high-resolution screens,
named as Qt names them and always as PNG: splash@2x.png (palette indices,
with the same see-through index as the GIF), torch0@2x.png .. torch5@2x.png,
mailbox@2x.png and so on. They are the same drawings sampled on a finer
grid, not enlargements; the program picks them when a screen has more than
one device pixel to each logical pixel. (A GIF four times the splash's size
takes Qt several times longer to read than the same picture as a PNG.) So
are the window icon and the pointer:

  velnora@2x.png  the 32 x 32 window icon on a 64 x 64 grid, as palette
                  indices in the icon's 16 colours, index 0 see-through
  hand@2x.cur     the hand pointer on a 64 x 64 grid, hot spot (12, 0)

Everything is drawn by the modules in tools/pictures/ and encoded by hand
with the standard library only. The output is the same, byte for byte, on
every run.

Usage (from the repository root):  python3 tools/make_pictures.py
"""

import os
import sys

sys.dont_write_bytecode = True          # leave no caches in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures import badges, hand, icons, page, splash, torch  # noqa: E402
from pictures.gif import write_gif                           # noqa: E402
from pictures.png import write_indexed_png, write_png        # noqa: E402
from pictures.winicon import dib, write_icon_file            # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "resources")


HIDPI = 2                               # the scale of the @2x pictures


def at_scale(name, scale):
    """The file name of a picture drawn at a scale: "torch0.png" at 2 is
    "torch0@2x.png", "splash.gif" at 2 is "splash@2x.png"."""
    if scale == 1:
        return name
    stem = name.rpartition(".")[0]
    return "%s@%dx.png" % (stem, scale)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)

    for scale in (1, HIDPI):
        palette, rows = splash.splash_indices(scale)
        name = at_scale("splash.gif", scale)
        write = write_gif if scale == 1 else write_indexed_png
        write(os.path.join(OUT_DIR, name), palette, rows, splash.TRANSPARENT_INDEX)
        clear = sum(row.count(splash.TRANSPARENT_INDEX) for row in rows)
        print("%s: %.1f %% transparent"
              % (name, 100.0 * clear / (splash.SPLASH_W * splash.SPLASH_H * scale * scale)))

    write_icon_file(os.path.join(OUT_DIR, "velnora.ico"), 1, [
        (32, 32, 16, 1, 4, dib(page.icon_32(), page.ICON_PALETTE, 4)),
        (16, 16, 16, 1, 4, dib(page.icon_16(), page.ICON_PALETTE, 4)),
    ])

    write_indexed_png(os.path.join(OUT_DIR, "velnora@2x.png"), page.ICON_PALETTE,
                      page.as_indices(page.icon_32(HIDPI)), page.UNDER_CLEAR)

    # a cursor file carries its hot spot, so the pointer stays a .cur at both
    # scales
    for scale, name in ((1, "hand.cur"), (HIDPI, "hand@%dx.cur" % HIDPI)):
        pointer = hand.hand_pixels(scale)
        hx, hy = (scale * v for v in hand.HAND_HOTSPOT)
        assert pointer[hy][hx] is not None
        size = hand.SIZE * scale
        write_icon_file(os.path.join(OUT_DIR, name), 2, [
            (size, size, 2, hx, hy, dib(pointer, [(0, 0, 0), (255, 255, 255)], 1)),
        ])
    print("velnora.ico, velnora@2x.png, hand.cur, hand@2x.cur written")

    # the About window's pictures, each at both scales
    scaled = [("torch%d.png" % i, lambda scale, i=i: torch.frame(i, scale))
              for i in range(torch.FRAMES)]
    scaled += [
        ("mailbox.png", icons.mailbox),
        ("system.png", icons.system),
        ("globe.png", icons.globe),
        ("donate.png", badges.donate),
        ("cc-by-nc-nd.png", badges.licence_badge),
    ]
    pngs = [(at_scale(name, scale), lambda draw=draw, scale=scale: draw(scale))
            for scale in (1, HIDPI) for name, draw in scaled]
    pngs += [
        ("velnora-16.png", lambda: page.as_rgba(page.icon_16())),
        ("velnora-32.png", lambda: page.as_rgba(page.icon_32())),
        ("velnora-256.png", page.icon_256),
    ]
    for name, draw in pngs:
        write_png(os.path.join(OUT_DIR, name), draw())
    print(", ".join(name for name, _ in pngs), "written")


if __name__ == "__main__":
    main()
