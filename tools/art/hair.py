"""Hair. Front hair covers the skull and frames the face; back hair is the knots above it and what hangs behind.

A man's knot stays within x = ±11 and below y = 20, so that every cap covers it.
"""
import random

from ornaments import blossom, pearl, pin, streamer
from pen import *

HAIR, DEEP, SHEEN = "#2e2a25", "#141210", "#645c52"
RIBBON, WOOD = "#9c5450", "#b3a284"


def strands(lines, shine):
    """Dark partings along some lines of flow, and the band of light that crosses them."""
    jitter = random.Random(len(lines))
    drawing = ""
    for i, flow in enumerate(lines):
        if i % 2:
            drawing += brush(flow, DEEP, .8, opacity=.75)
        middle = int(len(flow) * shine + jitter.uniform(-.9, .9))
        for reach, width, opacity in ((6, 3.6, .2), (jitter.choice((1, 2, 2, 3)), 1.2, .7)):
            drawing += brush(flow[max(0, middle - reach):middle + reach + 1], SHEEN, width, opacity=opacity)
    return drawing


def tress(one, other, count=7, shine=.38, colour=HAIR):
    """The hair that flows between two curves."""
    a, b = along(one, 26), along(other, 26)
    lines = [[between(p, q, share) for p, q in zip(a, b)] for share in spread(0, 1, count + 2)[1:-1]]
    outline = points(one) + points(other)[::-1]
    return shape(outline, colour, .8, DEEP) + clip(outline, strands(lines, shine))


def lock(curve, width, peak=.35):
    """A pointed lock."""
    outline = tapered(curve, width, peak)
    if width < 3:
        return fill(outline, dark(HAIR, .3))
    return tress(outline[:28], outline[:27:-1], max(1, int(width / 2.6)))


def bun(x, y, rx, ry, turn=0):
    """A knot; its hair runs along its width."""
    arcs = (f"M{-rx} 0 C{-rx} {side * ry * 1.33} {rx} {side * ry * 1.33} {rx} 0" for side in (-1, 1))
    return at(x, y, tress(*arcs, count=int(ry * .8), shine=.4), turn)


def loop(x, y, width, height, turn=0, thickness=7):
    """A ring of hair that stands on (x, y)."""
    ring = f"M-2 0 C{-width * 2} {-height * 1.33} {width * 2} {-height * 1.33} 2 0"
    return at(x, y, tress(offset(ring, thickness / 2), offset(ring, -thickness / 2), 3, .35), turn)


def braid(curve, width):
    links = along(curve, int(math.dist(points(curve)[0], points(curve)[-1]) / width * 2.1))
    return "".join(bun(x + (i % 2 - .5) * width * .35, y, width * .56, width * .33, 48 if i % 2 == 0 else -48)
                   for i, (x, y) in reversed(list(enumerate(links))))


def tie(x, y, width, turn=0):
    return at(x, y, cord(f"M{-width} 0 Q0 2 {width} 0", RIBBON, 2.4), turn)


def nape(width=27, end=118):
    return shape(whole(f"M0 46 C24 46 34 62 34 86 C{width + 3} {end - 14} {width - 4} {end} 12 {end + 4} L0 {end + 4}"),
                 dark(HAIR, .35), .8, DEEP)


def curtain(width, end=196, wavy=False):
    """Long hair down the back."""
    edge = (f"M24 52 C42 70 34 92 {width - 2} 108 "
            f"C{width + 8} 124 {width - 6} 134 {width + 3} 150 Q{width + 10} 164 {width} {end}"
            if wavy else f"M24 52 C44 74 {width - 9} 112 {width} {end - 40} Q{width + 2} {end - 14} {width - 6} {end}")
    return both(tress(edge, f"M0 52 L0 {end}", 12, .5, dark(HAIR, .25)))


# Front hair

def sweep(part, brow, drape, puff, end):
    """The right half of parted hair: from the parting at x = part, over the temple, to the ear."""
    inner = (f"M{part} {brow} C{part * .6 + 15 - drape * .6} {brow + drape * .45} "
             f"{30 - drape * .3} {70 + drape * .7} 30 {end}")
    outer = f"M{part * .6} 41 C{20 + puff * .6} 40 {35.5 + puff} 55 {35 + puff} 77 Q{35 + puff} {end - 10} 30 {end}"
    return line(inner, "#000000", 3.5, .1) + tress(inner, outer, 9)


def parted(part=0, brow=63, drape=4, puff=2, end=100):
    return mirror(sweep(-part, brow, drape, puff, end)) + sweep(part, brow, drape, puff, end)


HAIRLINES = {
    "round": "M0 65 C14 64 26 70 28.5 86 Q29 94 30.5 101",
    "peak": "M0 69 Q5 63.5 13 64.5 C23 66 27 74 28.5 86 Q29 94 30.5 101",
    "square": "M0 66 Q14 65 22 67 Q25 69 24.5 76 Q25 81 28.5 86 L29.5 104",
    "high": "M0 62 Q8 61 14 58.5 Q24 58 24.5 72 Q25 80 29 86 L30 101",
    "whiskered": "M0 68 Q8 64 21 66 Q25 70 24 77 Q27 82 27.5 88 L28 113",
}


def swept(hairline, puff=0):
    """Hair combed up to the knot."""
    edge = points(HAIRLINES[hairline])
    skull = f"M31.5 96 Q{35 + puff} 88 {34.5 + puff} 74 C{34 + puff} 53 {20 + puff} 41 0 41"
    outline = whole(edge + points(skull))
    flows = [along(f"M{x} {y} Q{x * 1.2 + puff * x / 31} {44 + (y - 60) * .25} {x * .12} 41", 24)
             for x, y in along(across(edge), 31)]
    return line(across(edge), "#000000", 3, .1) + shape(outline, HAIR, .8, DEEP) + clip(outline, strands(flows, .3))


def fringe(reach, length, count, width, slant=0, root=0):
    """Locks that fall over the forehead."""
    tips = sorted(spread(-reach, reach, count), key=abs, reverse=True)
    curves = [f"M{root + x * .25} 47 Q{root * .5 + x * 1.05} 56 {x * 1.08 + slant} {length + abs(x) * .2 + i * 7 % 4}"
              for i, x in enumerate(tips)]
    return "".join(lock(curve, width, .55) for curve in curves)


def blunt(reach, length):
    """A fringe cut straight."""
    cuts = spread(-reach, reach, 6)
    def fall(x):
        return f"M{x * .2} 46 Q{x * 1.1} 54 {x} {length + (x / reach) ** 2 * 1.5}"
    return (line(f"M{-reach} {length + 2} Q0 {length} {reach} {length + 2}", "#000000", 3, .1) +
            "".join(tress(fall(a), fall(b), 3, .45) for a, b in zip(cuts, cuts[1:])))


def side_swept(length=90):
    """A wave of hair from a parting on the left across the brow."""
    edge = f"M-8 62 C-4 76 18 76 29 {length + 8}"
    return (line(edge, "#000000", 3, .1) + lock(f"M-8 60 C-8 72 2 80 12 {length - 6}", 2.4) +
            tress(edge, f"M-5 42 C24 40 40 66 29 {length + 8}", 11))


def side_lock(end, width=5):
    return lock(f"M27 68 C37 90 {25 + (end - 110) * .04} {end - 36} {27 + (end - 110) * .14} {end}", width, .45)


def wisp(end=122):
    return lock(f"M24 72 C33 92 24 104 27.5 {end - 8} Q29 {end - 3} 26 {end}", 1.5)


def forelock(end=104):
    return lock(f"M1 63 C14 57 25 72 25 {end - 14} Q24.5 {end - 2} 27 {end + 6}", 2.4)


def curl():
    return lock("M29.5 90 C30.5 102 30 112 25 116", 2.4)


def women_front():
    return [
        parted(), parted(drape=10, puff=5), swept("peak", 3), parted(-9, drape=8, puff=3),
        swept("round", 5) + both(wisp()),
        parted(drape=6) + fringe(13, 80, 6, 1.4), parted(puff=3) + blunt(22, 81), parted(-8) + side_swept(),
        parted(drape=2, puff=8, end=106), swept("peak", 6) + both(curl()), parted(8, drape=9, puff=4) + wisp(),
        parted(drape=12, end=108) + both(wisp(130)), parted(puff=4) + fringe(19, 80, 7, 7), swept("round", 1),
        parted(drape=7, puff=6) + both(forelock(100)), mirror(parted(-8, puff=4) + side_swept(94)),
        parted(brow=61, drape=13, puff=3, end=104), swept("peak", 8), parted(puff=5) + fringe(7, 80, 4, 2.2, 4),
        parted(5, drape=5, puff=7) + both(curl()), swept("round", 4) + fringe(15, 78, 8, 1.2),
        parted(drape=8, puff=1) + both(side_lock(122, 7)), parted(-5, drape=11, puff=6, end=106),
        parted(drape=3, puff=5) + both(wisp(116))]


def women_locks():
    long = both(side_lock(176, 7))
    return {1: both(wisp(134)), 3: mirror(side_lock(168, 7)), 6: both(side_lock(134, 7)), 7: both(side_lock(150)),
            12: long,
            15: side_lock(172, 8), 16: long, 17: both(wisp(126)), 22: both(side_lock(156))}


def men_front():
    return [
        swept("square"), swept("peak"), swept("round"), swept("high"), swept("peak") + both(forelock()),
        parted(drape=3, puff=0), parted(-8, puff=0) + side_swept(86), swept("whiskered"),
        swept("square") + forelock(110),
        parted(drape=9, puff=0), swept("peak") + both(wisp(124)), parted(puff=0) + fringe(19, 78, 6, 8, 3),
        parted(7, drape=6, puff=0), parted(drape=11, puff=0, end=104), swept("square") + fringe(7, 78, 3, 2, 5),
        mirror(parted(-8, puff=0) + side_swept(90)), swept("round") + mirror(forelock(98)),
        swept("whiskered") + both(wisp(112)),
        parted(drape=5, puff=0) + both(forelock(112)), swept("peak") + both(side_lock(118, 4))]


def men_locks():
    return {6: mirror(side_lock(128)), 9: both(side_lock(140, 4)), 13: both(side_lock(160, 6)), 15: side_lock(132)}


def boys_front():
    return [swept("round"), parted(puff=0) + fringe(19, 81, 7, 8), parted(drape=6, puff=0),
            parted(-8, puff=0) + side_swept(),
            swept("round") + fringe(5, 81, 3, 7), swept("peak") + both(forelock(98)), parted(puff=0) + blunt(23, 79),
            parted(6, puff=0) + fringe(16, 80, 5, 8, -4, 6)]


def girls_front():
    return [parted() + blunt(23, 84), parted(drape=8) + both(wisp()), parted() + fringe(20, 84, 7, 8),
            parted(drape=6) + fringe(11, 84, 7, 2.2), parted(-8) + side_swept(92),
            parted() + both(side_lock(128, 7)) + blunt(21, 83),
            parted(drape=5) + fringe(5, 83, 3, 6) + both(side_lock(122)), parted(7, drape=10, puff=3)]


# Back hair

def women_back():
    """By style; -1 is the plain fall of hair under a veil."""
    low = nape()
    styles = [
        curtain(42) + bun(0, 33, 24, 17) + pin(14, 30, 68, 17, WOOD),
        low + bun(0, 31, 27, 19) + both(bun(13, 40, 16, 9, 24)),
        curtain(46, wavy=True),
        curtain(40) + both(loop(7, 42, 15, 30, 24)) + bun(0, 39, 14, 8),
        low + bun(20, 34, 27, 16, 24) + bun(-9, 35, 15, 10, -20) + pin(-18, 36, -62, 17, WOOD),
        nape() + both(loop(3, 44, 16, 26, 48, 12)) + bun(0, 34, 14, 10, 90),
        curtain(44) + both(bun(24, 41, 16, 13, 50)) + bun(0, 36, 14, 10),
        low + both(bun(15, 36, 23, 15, 22)) + bun(0, 33, 16, 12, 90),
        curtain(40) + loop(-2, 42, 18, 30, 14, 10) + bun(0, 40, 17, 8) + tie(0, 35, 7, 12),
        bun(31, 122, 20, 15, 110) + low + bun(0, 37, 19, 11) + pin(42, 116, 55, 15, WOOD),
        curtain(38) + both(loop(32, 70, 13, 48, 170, 6)) + bun(0, 35, 18, 12),
        low + both(loop(10, 44, 13, 27, 52, 8)) + loop(0, 42, 13, 31, 0, 8) + bun(0, 40, 14, 8),
        curtain(47) + bun(12, 39, 17, 10, 25) + bun(-12, 35, 25, 15, -22),
        low + tress("M-20 48 C-36 14 10 2 30 26", "M14 46 C8 36 28 42 30 26", 10) + bun(-3, 41, 20, 7),
        curtain(41) + both(streamer("M20 50 C50 70 36 104 54 136", RIBBON, 5)) + bun(0, 32, 17, 14) + tie(0, 40, 12),
        low + both(bun(21, 30, 22, 11, -38)) + bun(0, 35, 13, 11, 90),
        both(bun(31, 114, 18, 12, 100)) + low + bun(0, 33, 25, 14) + both(pin(20, 36, 66, 15, WOOD)),
        curtain(45, wavy=True) + bun(0, 35, 24, 12) + loop(5, 32, 11, 19, 28) + loop(-5, 32, 9, 15, -35, 6)]
    return dict(enumerate(styles)) | {-1: curtain(40)}


def topknot(width=10, height=11, pinned=False):
    stick = cord("M-18 35 L18 35", WOOD, 1.5) if pinned else ""
    return stick + bun(0, 43 - height, height, width, 90) + tie(0, 39, width - 2)


def men_back():
    """By style; -1 hangs loose, and 9 has no knot."""
    short = nape(27, 116)
    tail = lock("M2 34 C32 36 41 72 38 108 Q36 136 50 164", 18, .5)
    styles = [
        short + topknot(), short + topknot(9, 10, True), short + topknot(11, 9), curtain(39) + topknot(9, 10),
        curtain(42) + topknot(10, 11, True), curtain(37) + topknot(8, 9), tail + short + topknot(8, 10),
        both(streamer("M20 60 C44 84 32 112 50 144", RIBBON, 5)) + short + topknot(), short + topknot(9, 9),
        nape(29, 120), short + topknot(8, 11), curtain(42, wavy=True) + topknot(9, 9),
        mirror(tail) + short + topknot(8, 9, True),
        curtain(40) + topknot(10, 10), short + topknot(11, 11, True), curtain(38) + topknot(9, 11, True),
        short + topknot(10, 8, True)]
    return dict(enumerate(styles)) | {-1: curtain(43, wavy=True)}


def men_shoulder_locks():
    def fall(width, end):
        return lock(f"M31 110 C30 134 40 150 35 {end}", width, .45)
    return {3: both(fall(9, 190)), 4: fall(12, 194), 5: both(fall(6, 176)),
            11: braid("M31 114 Q33 150 37 184", 7) + tie(37, 184, 3),
            13: mirror(fall(12, 194))}


def boys_back():
    short = nape(27, 112)
    return [short + topknot(), short + both(bun(22, 44, 10, 9, 40) + tie(19, 49, 7, 35)), nape(31, 122) + topknot(8, 9),
            lock("M2 32 C36 22 46 66 40 116", 15) + short + topknot(8, 9), short + topknot(9, 10, True),
            both(streamer("M20 60 C44 78 32 104 47 128", RIBBON, 5)) + short + topknot(9, 9), nape(30, 116),
            curtain(38) + topknot(9, 10, True)]


def girls_back():
    def bows(x, y):
        return (streamer(f"M{x} {y} Q{x + 14} {y + 12} {x + 12} {y + 42}", RIBBON, 4) +
                streamer(f"M{x} {y} Q{x + 8} {y + 14} {x + 5} {y + 34}", RIBBON, 4))
    short = nape(27, 112)
    return [
        short + both(bows(33, 54) + bun(27, 44, 14, 12, 45) + blossom(37, 55, 5, RIBBON, WOOD)),
        curtain(40) + both(loop(13, 46, 12, 22, 32, 6) + tie(15, 43, 5, 32)),
        short + both(loop(33, 66, 13, 40, 166, 6) + blossom(36, 62, 5.5, RIBBON, WOOD)),
        curtain(41) + both(bun(24, 43, 12, 11, 45) + pearl(35, 51, 2.6, RIBBON)),
        short + both(braid("M31 96 Q38 120 37 172", 9) + blossom(36, 92, 4.5, RIBBON, WOOD)),
        curtain(42) + bun(0, 35, 16, 11) + tie(0, 40, 11) + blossom(17, 37, 6, RIBBON, WOOD),
        short + both(lock("M26 52 C52 44 50 90 44 134", 14) + tie(34, 53, 4, 70)),
        curtain(39) + both(bows(33, 58) + bun(15, 39, 15, 10, -18)) + pearl(0, 39, 3, RIBBON)]


def baby_hair(girl):
    tuft = tress("M0 53 C-16 54 -15 72 -1 80", "M0 53 C16 54 15 72 -1 80", 7)
    return (both(bun(23, 52, 9, 8, 45) + tie(20, 57, 6, 38)) + tuft if girl else bun(0, 45, 8, 6, 90) + tuft +
            tie(0, 51, 4))
