"""The hand pointer. "#" black, "." white, blank transparent.
The index fingertip is the middle of the top row's three black pixels."""

HAND = """
     ###
    #...#
    #...#
    #...#
    #...#
    #...#
    #...####
    #...#...####
    #...#...#...##
    #...#...#...#.##
 ## #...#...#...#..#
#..##...#...#...#..#
#...#...........#..#
 #..#..............#
 #.................#
  #................#
  #...............#
   #..............#
   #.............#
    #............#
    #...........#
     #..........#
     #..........#
     ############
"""
HAND_HOTSPOT = (6, 0)


def hand_pixels():
    art = HAND.strip("\n").split("\n")
    pixels = [[None] * 32 for _ in range(32)]
    for y, line in enumerate(art):
        for x, ch in enumerate(line):
            if ch != " ":
                pixels[y][x] = 0 if ch == "#" else 1
    return pixels
