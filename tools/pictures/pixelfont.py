"""A tiny pixel font for badge lettering: capitals 5 x 7, small letters on
a 5-pixel x-height, one blank column between letters. Only the letters the
badges use are drawn; "#" is ink."""

GLYPHS = {
    "B": ["####.",
          "#...#",
          "#...#",
          "####.",
          "#...#",
          "#...#",
          "####."],
    "C": [".###.",
          "#...#",
          "#....",
          "#....",
          "#....",
          "#...#",
          ".###."],
    "D": ["####.",
          "#...#",
          "#...#",
          "#...#",
          "#...#",
          "#...#",
          "####."],
    "N": ["#...#",
          "##..#",
          "##..#",
          "#.#.#",
          "#..##",
          "#..##",
          "#...#"],
    "Y": ["#...#",
          "#...#",
          ".#.#.",
          "..#..",
          "..#..",
          "..#..",
          "..#.."],
    "a": ["....",
          "....",
          ".##.",
          "...#",
          ".###",
          "#..#",
          ".###"],
    "n": ["....",
          "....",
          "#.#.",
          "##.#",
          "#..#",
          "#..#",
          "#..#"],
    "o": ["....",
          "....",
          ".##.",
          "#..#",
          "#..#",
          "#..#",
          ".##."],
    "r": ["...",
          "...",
          "#.#",
          "##.",
          "#..",
          "#..",
          "#.."],
    " ": ["...", "...", "...", "...", "...", "...", "..."],
}
HEIGHT = 7


def text_width(text):
    return sum(len(GLYPHS[ch][0]) for ch in text) + len(text) - 1


def text_cells(text):
    """The set of (x, y) ink pixels of text with its top-left at (0, 0)."""
    cells, pen = set(), 0
    for ch in text:
        rows = GLYPHS[ch]
        for dy, line in enumerate(rows):
            for dx, mark in enumerate(line):
                if mark == "#":
                    cells.add((pen + dx, dy))
        pen += len(rows[0]) + 1
    return cells


def text_sdf(text, left, top, scale=1):
    """Text as a shape for the layer renderer. Pixels are either inked or
    not, so the "distance" is just a sign; at whole-pixel positions each
    letter pixel becomes a scale x scale block of solid ink."""
    cells = text_cells(text)

    def sdf(x, y):
        cell = (int((x - left) // scale), int((y - top) // scale))
        return -1.0 if cell in cells else 1.0

    return sdf
