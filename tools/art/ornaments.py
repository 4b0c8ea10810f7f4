"""Jewels, flowers, fur and woven motifs. Unless it takes a place, each is drawn about the origin and points up."""
from pen import *


def pearl(x, y, radius=1.5, colour=PEARL):
    return dot(x, y, radius, colour, .45) + dot(x - radius * .3, y - radius * .3, radius * .33, light(colour, .7))


def gem(x, y, radius, colour, setting=GOLD):
    return dot(x, y, radius + 1.1, setting, .5) + pearl(x, y, radius, colour)


def beads(curve, count, radius=1.3, colours=(PEARL,)):
    return "".join(pearl(x, y, radius, colours[i % len(colours)]) for i, (x, y) in enumerate(along(curve, count)))


def leaf(length, width, colour):
    outline = whole(f"M0 0 C{width} {-length * .25} {width * .8} {-length * .7} 0 {-length}")
    return shape(outline, colour, .5) + line(f"M0 -1 L0 {-length * .7}", dark(colour, .3), .4)


def petal(length, width, colour):
    return shape(whole(f"M0 0 C{width} {-length * .35} {width * 1.1} {-length} 0 {-length}"), colour, .5,
                 dark(colour, .4))


def blossom(x, y, radius, colour, heart=GOLD):
    petals = fan(petal(radius, radius * .6, colour), -144, 144, 5)
    return at(x, y, petals + dot(0, 0, radius * .42, dark(colour, .15)) + dot(0, 0, radius * .24, heart), x * 7)


def peony(x, y, radius, colour, heart=GOLD, leaves=GREEN):
    drawing = "".join(at(0, 0, leaf(radius * 1.55, radius * .55, leaves), turn) for turn in (-50, 75, 150))
    for share, tone, count in ((1, light(colour, .35), 8), (.74, light(colour, .12), 6), (.46, dark(colour, .1), 5)):
        ring = fan(petal(radius * share, radius * share * .58, tone), 0, 360 - 360 / count, count)
        drawing += at(0, 0, ring, count * 17)
    return at(x, y, drawing + dot(0, 0, radius * .15, heart))


def dangle(x, y, length, colour=RED, metal=GOLD, strands=1):
    """Strings of pearls that end in drops."""
    drawing = ""
    for dx in spread(-1.7 * (strands - 1), 1.7 * (strands - 1), strands):
        end = length - abs(dx) * 1.6
        drawing += line(f"M{dx} 0 L{dx} {end}", dark(metal, .3), .6)
        drawing += beads(f"M{dx} 3 L{dx} {end - 3}", max(1, round(end / 5)), 1.05)
        drawing += at(dx, end - 1, petal(5.5, 2.3, colour), 180)
    if strands > 1:
        drawing += shape(whole(f"M0 -3 Q{strands * 1.6} -2 {strands * 1.9} 2 L0 1"), metal, .5)
    return at(x, y, drawing)


def tassel(x, y, length, colour):
    silk = shape(whole(f"M0 2 L1.4 2 L2.8 {length} L0 {length + .6}"), colour, .5)
    return at(x, y, silk + line(f"M0 4 L0 {length}", dark(colour), .4) + pearl(0, 1.5, 1.8, GOLD))


def cloud(colour, width=.9):
    """A lucky cloud, in line."""
    return line("M-9 3 Q-6 3 -5 1 C-8 -2 -3 -5 -1.5 -2.5 C0 -7 6 -5 4.5 -1.5 C9 -2 9 4 4 3 Q0 5 -2 2.5 Q-5 4.5 -9 3 "
                "M-.5 .5 C0 -2 3 -1 2 1", colour, width)


def ruyi(colour, jewel=None):
    """A cloud-headed plaque."""
    plaque = shape(whole("M0 -7 Q2 -4.5 4.5 -4.5 C9 -4.5 9.5 3 4.5 3.5 Q2 6 0 5"), colour, .6)
    curls = both(line("M3.5 1.5 C7 1 6 -3 3.5 -1.5", dark(colour, .35), .5))
    return plaque + curls + (pearl(0, 0, 2, jewel) if jewel else "")


def feather(length, metal, inlay):
    return petal(length, length * .2, metal) + at(0, -length * .5, petal(length * .43, length * .11, inlay))


def phoenix(metal=GOLD, inlay=AZURE, jewel=RED, plumes=7):
    """A phoenix from the front, with its tail spread."""
    tail = fan(feather(25, metal, inlay) + pearl(0, -26, 1.4), -plumes * 8, plumes * 8, plumes)
    wing = "".join(at(2, 1, leaf(length, 4, tone), turn) for turn, length, tone in (
        (108, 13, metal), (92, 18, light(metal)), (76, 22, metal), (62, 17, light(metal))))
    body = shape(whole("M0 -13 C4 -13 3 -8 2 -6 C6 -2 5 4 0 7"), light(metal, .3), .6)
    return tail + both(wing) + body + at(0, -12.5, fan(leaf(4.5, 1.5, jewel), -35, 35, 3)) + pearl(0, 0, 2.3, jewel)


def flying_phoenix(metal=GOLD, inlay=AZURE):
    """A phoenix from the side, looking right; its beak is at (12, -7)."""
    tail = at(-2, 0, fan(feather(17, metal, inlay), -28, 28, 3), -42)
    body = shape("M-5 1 C-1 -3 4 0 4.5 -5 C4.5 -10 9 -10 9.5 -8 L12.5 -7 L9 -5.5 C10 3 2 6 -5 1", light(metal), .6)
    return tail + body + at(3, 1, fan(leaf(11, 3, metal), -22, 22, 3), -35) + dot(7.3, -7.4, .6, INK)


def butterfly(colour, metal=GOLD):
    wings = at(0, 0, petal(6, 3.4, light(colour, .3)), 130) + at(0, 0, petal(9.5, 5, colour), 55) + pearl(5, -3.5, 1)
    return both(wings + line("M0 -2 Q1 -7 3.5 -8", dark(metal), .5)) + cord("M0 -2.5 L0 3.5", metal, 1.1)


def comb(metal, inlay):
    back = shape(whole("M0 -9 C8 -9 14 -4 15 3 Q8 -1 0 -1"), metal, .6)
    return back + beads("M-10 -2 Q0 -8.5 10 -2", 5, 1.4, (inlay, PEARL))


def pin(x, y, turn, length, metal=GOLD, head=None):
    """A hairpin that stands out from (x, y)."""
    return at(x, y, cord(f"M0 0 L0 {-length}", metal, 1.2) + at(0, -length, head or pearl(0, 0, 2.2)), turn)


def streamer(curve, colour, width=5):
    """A loose ribbon."""
    return shape(tapered(curve, width, .75), colour, .6) + brush(curve, light(colour), width * .25, .7)


def plume(curve, colour, width=10):
    """A soft feather or a tuft of horsehair."""
    hairs = "".join(brush(offset(curve, lambda t: side * width * math.sin(t * math.pi)), tone, .9)
                    for side, tone in ((-.25, dark(colour)), (0, light(colour)), (.25, dark(colour))))
    return shape(tapered(curve, width, .45), colour, .7) + hairs


def fur(curve, width, colour):
    """A roll of fur."""
    spine = along(curve, 60)
    count = max(4, round(math.dist(spine[0], spine[1]) * 59 / 4.5))
    tufts = [(x, y, i * 37 % 70 - 35) for i, (x, y) in enumerate(along(curve, count))]
    reach = width / 2
    star = [((reach + (1.5 if i % 2 else -1)) * math.cos(a), (reach + (1.5 if i % 2 else -1)) * math.sin(a))
            for i, a in enumerate(spread(0, math.tau, 19))]
    edge = "".join(at(x, y, shape(star, colour, 1.4, dark(colour, .5)), turn) for x, y, turn in tufts)
    pelt = "".join(at(x, y, fill(star, dark(colour, .1)), turn) for x, y, turn in tufts)
    sheen = line([(x - .5, y - 1) for x, y in spine], colour, width * .72)
    hairs = "".join(at(x, y + turn * reach / 60, brush("M0 -2 Q1 0 0 3", dark(colour, .28), .7), turn)
                    for x, y, turn in tufts)
    return edge + pelt + sheen + hairs


# Woven motifs: each takes the colour of its thread.

def floret(colour):
    return fan(dot(0, -2.1, 1.45, colour), -144, 144, 5)


def sprig(colour):
    blades = at(0, 4, fan(fill(tapered("M0 0 Q1 -5 0 -11", 2.6), colour), -42, 42, 3), 20)
    return blades


def lozenge(colour):
    return line("M0 -4 L3.2 0 L0 4 L-3.2 0 L0 -4", colour, .7) + dot(0, 0, .8, colour)


def speck(colour):
    return line("M-1.3 0 L1.3 0 M0 -1.3 L0 1.3", colour, .7)


def wave(colour):
    return "".join(line(f"M{-r} 2 C{-r} {2 - r * 1.3} {r} {2 - r * 1.3} {r} 2", colour, .6) for r in (2, 4.2, 6.4))


def medallion(colour):
    return line(oval(0, 0, 6), colour, .7) + fan(fill(tapered("M0 -.5 L0 -5.2", 2.4, .65), colour), 0, 300, 6)


def brocade(motif, colour):
    """A motif repeated over the whole chest."""
    step = {cloud: 26, medallion: 24, sprig: 21, floret: 17, wave: 13, lozenge: 11, speck: 9}[motif]
    return "".join(at((column + rank % 2 / 2) * step, 153 + rank * step * .62, motif(colour))
                   for rank in range(int(70 / step) + 1) for column in range(-int(90 / step) - 1, int(90 / step) + 1))


def dragon(colour=GOLD, ground=None):
    """A coiled dragon in a ring of radius 14."""
    coil = "M0 -5 C11 -10 14 5 4 8 C-3 11 -12 7 -9 -1 Q-8 -5 -5 -8"
    head = shape("M3 -8 L-2 -6.5 L-5 -3 L-2 -2.5 L-3.5 0 L2 -1 L5 -4", colour, .4) + dot(0, -4.6, .7, INK)
    claws = "".join(at(x, y, fan(line("M0 0 L0 -3", colour, .7), -40, 40, 3), turn)
                    for x, y, turn in ((6, 1, -90), (-3, 6, 10), (8, 8, 140), (-10, 4, -110)))
    return ((dot(0, 0, 14, ground) if ground else "") + line(oval(0, 0, 14), colour, 1.1) + claws +
            shape(tapered(coil, 4.6, .25), colour, .4) + row(coil, 13, dot(0, 0, .45, dark(colour, .5))) +
            line("M2 -7 L5 -11.5 M0 -7 L1 -11.5", colour, .9) + head + dot(0, 2.6, 1.4, PEARL))


def crane(colour=PEARL):
    wing = at(1, 3, fan(leaf(13, 2.8, colour), -24, 24, 4), 68)
    neck = line("M0 3 C-4 -2 3 -4 0 -7.5", colour, 1.6) + line("M0 -7.5 L-4.5 -6.5", GOLD, .8)
    return both(wing) + fill(oval(0, 4, 3, 4), colour) + neck + dot(.2, -8, 1, RED)
