"""Outfits, drawn on a man's shoulders. Each is a drawing, or a dict of drawings by the suffix of their sprite.

What is drawn for "_c" is dyed at run time, so it uses only the dye's tones and neutral greys.
"""
from ornaments import *
from pen import *

SHOULDER = "M14.5 140 Q19 141 22 146 C32 154 53 157 65 166 C75 173 80 184 83 196"
TORSO = whole("M0 140 L" + SHOULDER[1:] + " L0 196")

SILK, HEMP, DYE_PALE, DYE_DEEP = "#944e52", "#8f6e64", "#dcbfb8", "#582f3a"
STEEL, LEATHER = "#9a9fa6", "#7a4e30"

# Necklines: the edge of the garment's right half, from the neck down.
CROSSED = "M17 136 C18 152 9 161 -2 170 L-34 198"
LOW = "M19 136 C22 156 12 169 0 180 L-20 198"
OPEN = "M22 136 C27 156 21 176 18 198"
WIDE = "M27 136 C38 158 34 178 30 198"
CLOSING = "M21 136 C26 158 12 180 0 198"
ROUND = "M17 136 C20 152 11 158 -1 158"


def half_of(edge):
    x, y = points(edge)[-1]
    return points(edge) + [(x, 200), (100, 200), (100, 130), (points(edge)[0][0], 130)]


def folds(colour):
    shade = dark(colour, .45)
    return (fill("M58 196 Q56 180 62 168 L90 160 L90 196", "#000000", .1) +
            brush("M62 167 Q55 180 56 197", shade, 1.3) +
            brush("M44 174 Q46 186 43 197", shade, .9, opacity=.6) +
            brush("M70 178 Q69 188 72 197", shade, .9, opacity=.6) +
            brush("M28 153 C40 160 54 161 65 169", "#ffffff", 3, opacity=.16))


def cloth(edge, colour, motif=None, thread=None):
    """The right half of a garment."""
    weave = brocade(motif, thread or light(colour, .3)) if motif else ""
    outline = line(SHOULDER, dark(colour, .65), 2)
    return clip(half_of(edge), clip(TORSO, fill(TORSO, colour) + weave + folds(colour) + outline))


def border(edge, colour, width, stitch=None):
    """The band along a neckline."""
    band = shape(strip(edge, 0, width), colour, .8)
    if stitch:
        band += line(offset(edge, .9), stitch, .7) + line(offset(edge, width - .9), stitch, .7)
        band += row(offset(edge, width / 2), 5 if edge == ROUND else 11, at(0, 0, floret(stitch), scale=width / 13))
    return (clip(TORSO, line(edge, "#000000", 3, .13) + band +
                 clip(strip(edge, 0, width), line(SHOULDER, dark(colour, .65), 2))))


def robe(edge, colour, trim=None, motif=None, thread=None, width=7, stitch=None):
    return both(cloth(edge, colour, motif, thread) + border(edge, trim or dark(colour, .22), width, stitch))


def dyed_coat(inner, edge, trim, motif, stitch=None, width=7, over=""):
    """A dyed coat whose border, and what is worn beneath it, keep their own colours."""
    return {"": inner + both(border(edge, trim, width, stitch)) + over,
            "_c": both(cloth(offset(edge, width), SILK, motif))}


def dyed(drawing):
    return {"_c": drawing}


def bodice(colour, sash, motif=floret):
    """A high-waisted skirt over a blouse."""
    skirt = whole("M0 176 Q24 176 46 180 L48 197 L0 197")
    knot = (both(streamer("M0 186 Q6 190 7 202", sash, 4) + at(0, 186, petal(9, 4, sash), 80)) +
            dot(0, 186, 2.2, sash, .5))
    return solid(skirt, colour, brocade(motif, light(colour, .45)) + cord("M-48 188 Q0 183 48 188", sash, 2.6)) + knot


def necklace(jewel=RED, metal=GOLD):
    return (cord("M-21 149 C-20 176 20 176 21 149", metal, 1.3) +
            both(beads("M20 156 Q17 165 8 169", 4, 1.5, (PEARL, jewel))) +
            dangle(0, 175, 9, jewel, metal, 3) + at(0, 171, ruyi(metal, jewel)))


def cloud_collar(colour, inlay, metal=GOLD):
    """The lobed cape of great ladies."""
    lobe = whole("M0 0 L9 0 C13 6 15 13 10 16 C10 22 3 21 0 26")
    piece = (shape(lobe, metal, .6) + at(0, 1, fill(lobe, colour), scale=.84) + at(0, 14, floret(inlay)) +
             pearl(0, 28, 1.6))
    lobes = "".join(at(x, y, piece, turn, scale) for x, y, turn, scale in ((24, 152, -58, 1.35), (14, 157, -30, 1.1)))
    return clip(TORSO, both(lobes)) + at(0, 159, piece) + both(border(ROUND, inlay, 4.5)) + gem(0, 161, 2.2, RED, metal)


def stole(colour, thread=GOLD):
    """The embroidered bands of a titled lady."""
    edge = "M30 140 C35 160 28 180 25 198"
    return both(border(edge, colour, 13, thread) + beads(offset(edge, 13)[7:], 10, 1))


def court_robe(colour, badge=None, motif=None, ground=NAVY):
    """The round-collared robe of office, with the square of rank."""
    drawing = robe(ROUND, colour, motif=motif, thread=light(colour, .16), width=5) + pearl(-21, 153, 1.4, GOLD)
    if badge:
        square = "M-21 170 L21 170 L21 198 L-21 198"
        waves = row("M-18 193 L18 193", 5, wave(light(ground, .5)))
        drawing += shape(square, ground, 1.4, GOLD) + clip(square, waves + dot(14, 175.5, 2.2, RED)) + at(0, 182, badge)
    return drawing


def shoulder_dragons(colour=GOLD, ground=None):
    return clip(TORSO, both(at(54, 177, dragon(colour, ground), 20, .92)))


def dragon_robe(colour, trim, thread=GOLD, ground=None):
    return (robe(ROUND, colour, trim, cloud, mix(colour, thread, .45), 6, GOLD) + shoulder_dragons(thread, ground) +
            at(0, 182, dragon(thread, ground), scale=1.05))


def plates(colour):
    plate = shape("M-2.6 -4 L2.6 -4 L2.6 2 Q0 5 -2.6 2", colour, .5) + line("M-1.2 -1 L-1.2 1.5", light(colour, .5), .6)
    return "".join(row(f"M{-88 + rank % 2 * 2.75} {y} L{88 + rank % 2 * 2.75} {y}", 33, plate)
                   for rank, y in enumerate(range(196, 146, -6)))


def armour(metal, scarf, trim, mirrors=0, pauldrons=True):
    cuirass = whole("M0 160 L24 150 L46 157 Q44 178 52 197 L0 197")
    drawing = robe(CROSSED, dark(scarf, .2)) + solid(cuirass, metal, plates(metal))
    drawing += both(cord("M33 153 Q31 166 33 176", LEATHER, 4) + gem(33, 174, 1.4, trim, trim))
    if pauldrons:
        for drop in (17, 8.5, 0):
            guard = at(drop * .55, drop, solid("M42 154 C58 151 76 160 80 175 Q60 168 45 174 Q40 164 42 154", metal,
                                               line("M80 174 Q60 167 45 173", trim, 4)))
            drawing += both(guard)
        drawing += both(at(58, 162, ruyi(trim, scarf), 20, .85))
    for x in {0: (), 1: (0,), 2: (-19, 19)}[mirrors]:
        drawing += (dot(x, 186, 11.5, trim, .7) + dot(x, 186, 8.5, "#e8ecf0", .6) +
                    brush(f"M{x - 6} 187 Q{x - 5} 180 {x + 1} 180", "#ffffff", 2))
    wrap = whole("M0 152 Q12 151 16 141 Q25 143 27 152 Q18 165 0 165")
    ends = both(shape(tapered("M0 162 Q7 167 10 178", 6), scarf))
    return (drawing + ends + solid(wrap, scarf, both(brush("M21 146 Q15 158 0 159", dark(scarf, .4), 1))) +
            dot(0, 163, 3.2, scarf, .7))


def steppe_coat(colour, pelt, trim, width=13, jewels=False):
    """The furred coat of the north; it closes to the left."""
    drawing = mirror(robe(CROSSED, colour, trim, lozenge, stitch=light(trim, .5)))
    if jewels:
        drawing += beads("M-20 156 C-16 188 16 188 20 156", 15, 2, (RED, JADE, GOLD)) + gem(0, 183, 3.4, JADE)
    return drawing + both(fur("M25 149 C38 156 36 174 30 198", width, pelt))


def oasis_coat(colour, lapel, jewel=None):
    """The wide-lapelled coat of the west."""
    flap = "M18 143 L45 166 L27 170 L3 192 Q20 166 18 143"
    drawing = robe(ROUND, WHITE, GOLD, width=3) + robe(CLOSING, colour, GOLD, medallion, mix(colour, GOLD, .7), 2)
    drawing += both(solid(flap, lapel, line(flap + "Z", GOLD, 3.5)) + gem(31, 162, 1.5, jewel or lapel))
    return drawing + (necklace(jewel) if jewel else "")


def southern_dress():
    rings = "".join(cord(f"M{-r} 148 C{-r - 3} {148 + r * 1.25} {r + 3} {148 + r * 1.25} {r} 148", SILVER, 2.2)
                    for r in (18, 23, 28))
    bells = "".join(at(x, y, leaf(8, 2.6, SILVER), 180) for x, y in along("M-24 167 Q0 186 24 167", 9))
    sleeves = both(border("M56 150 Q50 176 52 198", RED, 9, SKY) + border("M66 150 Q60 176 62 198", TEAL, 4))
    return robe(CROSSED, NAVY, RED, speck, stitch=WHITE) + sleeves + bells + rings


def monks_robe(colour, cope):
    sash = "M24 147 C36 155 54 156 66 165 C76 172 81 183 84 197 L-26 197 Q14 180 24 147"
    seams = "".join(line(f"M{x} 150 L{x - 26} 198 M-30 {x * .42 + 150} L90 {x * .42 + 160}", light(cope, .45), .9)
                    for x in range(30, 120, 20))
    return (robe(CROSSED, colour) + solid(sash, cope, seams) + line(oval(33, 170, 4), PEARL, 1.8) +
            beads("M-22 149 C-28 204 26 204 22 149", 23, 2.2, (BROWN,)))


def patch(x, y, colour):
    return (at(x, y, shape("M-6 -5 L6 -5 L6 5 L-6 5", colour, .6) +
               row("M-5 -5 L5 -5", 4, line("M0 -1.3 L0 1.3", dark(colour, .6), .5)), x))


def rags(colour):
    return robe(LOW, colour, width=5) + patch(44, 177, light(colour, .2)) + patch(-40, 184, dark(colour, .2))


def strap(colour):
    return clip(TORSO, cord("M44 152 Q10 178 -30 200", colour, 6))


def plain_outfits():
    pale, deep = mix(HEMP, "#ffffff", .5), dark(HEMP, .35)
    return {70: dyed(robe(CROSSED, HEMP, deep)), 71: dyed(robe(CROSSED, light(HEMP, .15), pale, speck)),
            72: dyed(robe(CROSSED, pale) + robe(OPEN, HEMP, width=5)),
            73: dyed(robe(ROUND, HEMP, pale, width=4) + patch(42, 180, pale)),
            74: dyed(robe(LOW, HEMP, pale, width=9) + strap(deep))}


def working_outfits():
    """Traders and servants of either sex."""
    return {115: dyed(robe(CROSSED, DYE_PALE, HEMP) + robe(WIDE, HEMP, width=4)),
            116: dyed(robe(CROSSED, HEMP, DYE_PALE, width=5)),
            117: dyed(robe(ROUND, HEMP, DYE_DEEP, width=4) +
                          row("M0 168 L0 188", 3, cord("M-4 0 L4 0", DYE_PALE, 1.2))),
            37: robe(CROSSED, "#4f7a78", WHITE, wave, "#628d8a"),
            38: robe(CROSSED, "#e9e6d6", GREEN, sprig, "#c3d0b4") + strap(TAN),
            103: monks_robe("#c9923f", "#a53a2a"), 110: southern_dress()}


def men():
    white, red = robe(CROSSED, WHITE, width=4), robe(CROSSED, RED, GOLD, width=4)
    ivory, ink = robe(CROSSED, "#e8dcc0", TAN, lozenge, "#d4c39c"), robe(CROSSED, NAVY, SKY, width=4)
    return plain_outfits() | working_outfits() | {
        2: white + robe(CLOSING, RED, CRIMSON, medallion, GOLD, 9, GOLD),
        3: dragon_robe(YELLOW, RED, "#b5401f", light(YELLOW, .3)),
        9: dragon_robe("#dd8a35", CRIMSON, light(GOLD, .5), "#b8562a"), 10: dragon_robe(RED, NAVY),
        11: red + robe(OPEN, TEAL, NAVY, cloud, GOLD, 8, GOLD),
        12: robe(ROUND, NAVY, RED, wave, width=5) + strap(LEATHER) + gem(12, 175, 3, GOLD),
        13: dyed(robe(CROSSED, DYE_PALE, width=4) + robe(CLOSING, SILK, DYE_DEEP, cloud, None, 9, DYE_PALE)),
        14: dyed_coat(ivory, OPEN, GOLD, medallion, CRIMSON, 8),
        15: dyed_coat(robe(ROUND, WHITE, GOLD, width=4), CLOSING, BLACK, cloud, GOLD, 9),
        16: red + robe(OPEN, "#4a2a62", GOLD, cloud, "#7a5590", 9, CRIMSON) + shoulder_dragons(),
        17: white + robe(CLOSING, CRIMSON, BLACK, medallion, GOLD, 10, GOLD),
        18: red + robe(OPEN, NAVY, BLUE, cloud, GOLD, 9, GOLD),
        19: ivory + robe(OPEN, "#2c5c50", BLACK, medallion, "#8fae82", 8, GOLD),
        20: court_robe(PURPLE, crane(GOLD), cloud), 21: court_robe("#7c4484", crane(JADE)),
        22: court_robe("#a82a2c", crane(SKY), cloud),
        23: court_robe("#c64f3c", crane()), 24: court_robe(GREEN, crane(TAN), ground="#26443c"),
        25: court_robe("#4a7d9e"),
        26: court_robe("#4e2a66", crane(), medallion, CRIMSON) + both(border(ROUND, GOLD, 5, CRIMSON)),
        27: white + robe(CLOSING, SKY, NAVY, cloud, WHITE, 9), 28: white + robe(OPEN, CELADON, TEAL, sprig, "#7fa890"),
        29: robe(CROSSED, WHITE, ROSE) + robe(WIDE, LILAC, PURPLE, wave),
        30: armour("#d2a548", RED, "#f0d488", 2), 31: armour("#b9bfc8", CRIMSON, GOLD, 2),
        32: armour("#747c88", BLUE, SILVER, 1),
        33: armour("#86664a", "#a5483a", STEEL, pauldrons=False),
        36: robe(CROSSED, CRIMSON, BLACK, stitch=GOLD) + robe(OPEN, "#24222c", BLACK, cloud, "#5c4c38", 8, GOLD) +
            shoulder_dragons() +
            both(fur("M27 149 Q44 153 60 160", 12, "#4a4650")),
        60: dyed_coat(white, OPEN, WHITE, sprig, GREY), 61: dyed_coat(ivory, WIDE, BLACK, medallion),
        62: dyed_coat(white, ROUND, GOLD, medallion, width=4), 63: dyed_coat(ink, OPEN, SILVER, wave, NAVY),
        64: dyed_coat(white, CLOSING, NAVY, lozenge, SKY),
        65: dyed(robe(CROSSED, SILK, DYE_PALE, cloud, width=9, stitch=SILK)),
        66: dyed_coat(robe(CROSSED, WHITE, SKY, sprig, SKY), WIDE, WHITE, None, width=5),
        67: dyed_coat(robe(CROSSED, BLACK, RED), OPEN, TAN, cloud, BROWN),
        68: dyed_coat(ivory, WIDE, BROWN, lozenge, over=both(fur("M23 147 C31 160 28 178 25 198", 10, WHITE))),
        80: steppe_coat(CRIMSON, "#efe8da", GOLD, 19, True), 81: steppe_coat(BLUE, "#d8c8aa", RED),
        82: steppe_coat(TEAL, "#efe8da", GOLD, 15, True),
        83: armour(LEATHER, NAVY, STEEL, 1, False) + both(fur("M27 149 Q48 154 68 167", 16, "#8d8478")),
        90: oasis_coat(CRIMSON, NAVY, JADE), 91: oasis_coat(TEAL, OCHRE), 92: oasis_coat(WHITE, CRIMSON, AZURE),
        93: armour("#b0763c", TEAL, GOLD, 1),
        100: robe(CROSSED, WHITE, CELADON) + robe(WIDE, "#dfe8e0", JADE, sprig, CELADON, 5),
        101: white + robe(LOW, PEACH, CRIMSON, floret, WHITE),
        102: robe(CROSSED, RED, GOLD, wave) + both(border(WIDE, JADE, 11, WHITE)),
        111: dyed(robe(CROSSED, HEMP, DYE_DEEP) + strap(DYE_PALE)),
        112: dyed(robe(ROUND, SILK, DYE_DEEP, medallion, width=5)),
        113: dyed(robe(CROSSED, DYE_PALE) + robe(OPEN, SILK, DYE_DEEP, lozenge)),
        120: robe(ROUND, "#3f6468", "#27403f", wave, "#4f7679", 5) + pearl(-21, 153, 1.4, JADE),
        121: rags("#d6cfbe") + row("M-22 152 C-14 180 14 180 22 152", 13, line(oval(0, 0, 2.4), "#55585e", 1.3))}


def women():
    def gown(colour, trim):
        return robe(CROSSED, colour, trim, width=4)

    def blouse(colour, skirt, sash):
        return robe(CROSSED, colour, light(skirt, .4), width=3) + bodice(skirt, sash)

    def all_dyed(edge, motif, skirted=False, deep=False):
        inner = robe(CROSSED, DYE_PALE, SILK, width=3) + (bodice(DYE_DEEP, DYE_PALE) if skirted else "")
        return dyed(inner + robe(edge, light(SILK, 0 if deep else .18), DYE_DEEP if deep else DYE_PALE, motif, None, 8,
                                 DYE_PALE if deep else SILK))
    return plain_outfits() | working_outfits() | {
        0: robe(ROUND, "#2a2440", motif=cloud, thread=GOLD) + stole(NAVY) + cloud_collar(CRIMSON, GOLD),
        1: gown(WHITE, TAN) + robe(OPEN, "#5a4468", BROWN, medallion, TAN, 9, GOLD) +
            beads("M-17 152 C-16 190 16 190 17 152", 19, 1.7, (JADE,)),
        2: blouse(WHITE, GOLD, RED) + robe(WIDE, RED, CRIMSON, cloud, GOLD, 9, GOLD) + necklace(),
        3: robe(ROUND, RED, motif=medallion, thread=GOLD) + stole(NAVY) + cloud_collar(NAVY, AZURE),
        4: robe(ROUND, "#9c2f5c", motif=cloud, thread=GOLD) + cloud_collar(WHITE, ROSE),
        5: blouse(WHITE, ROSE, JADE) + robe(WIDE, PINK, ROSE, floret, WHITE, 7, GOLD) + necklace(JADE),
        6: blouse(WHITE, TEAL, GOLD) + robe(WIDE, CELADON, TEAL, sprig, WHITE, 7, GOLD) + necklace(),
        7: gown(WHITE, PINK) + robe(CLOSING, LILAC, PURPLE, cloud, WHITE, 8, GOLD) + necklace(LILAC),
        8: blouse(WHITE, BLUE, PEACH) + robe(WIDE, SKY, BLUE, floret, WHITE, 7, GOLD) + necklace(AZURE),
        9: robe(ROUND, "#dd8a35", motif=cloud, thread=light(GOLD, .5)) + cloud_collar(CRIMSON, PEARL),
        10: blouse(WHITE, RED, GOLD) + robe(WIDE, "#f3d58a", RED, floret, ROSE, 8, GOLD) + necklace(),
        11: gown(RED, GOLD) + robe(OPEN, TEAL, NAVY, medallion, GOLD, 8, GOLD) + necklace(),
        12: robe(CROSSED, "#f4d3cc", ROSE, width=5) + bodice("#8fbcab", ROSE, speck),
        13: all_dyed(WIDE, cloud, True, True),
        14: dyed_coat(blouse(WHITE, GOLD, RED), WIDE, GOLD, floret, CRIMSON, over=necklace()),
        15: dyed_coat(gown(WHITE, GOLD), OPEN, NAVY, medallion, GOLD, 9, necklace(JADE)),
        16: all_dyed(CLOSING, medallion, deep=True),
        17: dyed_coat(gown(CRIMSON, GOLD), OPEN, GOLD, cloud, NAVY, 10, necklace(AZURE)),
        18: dyed_coat(gown(WHITE, PINK), WIDE, WHITE, sprig,
                      over=necklace() + both(fur("M24 148 C33 160 30 178 27 198", 10, PEARL))),
        19: gown(WHITE, GOLD) + robe(OPEN, CRIMSON, GOLD, medallion, ROSE, 4) + stole(NAVY) + necklace(JADE),
        40: dyed_coat(gown(RED, GOLD), OPEN, NAVY, medallion, GOLD, 13),
        41: dyed_coat(gown(WHITE, JADE), OPEN, GOLD, cloud, BROWN, 8, necklace(JADE)),
        42: all_dyed(OPEN, medallion, deep=True), 43: all_dyed(CLOSING, cloud, deep=True),
        44: all_dyed(WIDE, wave, True, True),
        50: all_dyed(OPEN, sprig), 51: dyed_coat(gown(WHITE, CELADON), OPEN, WHITE, floret, JADE),
        52: all_dyed(LOW, lozenge),
        53: all_dyed(CLOSING, floret), 54: all_dyed(WIDE, speck, True),
        60: all_dyed(WIDE, floret, True), 61: dyed_coat(blouse(WHITE, PINK, ROSE), WIDE, WHITE, sprig, ROSE),
        62: dyed_coat(blouse(WHITE, CELADON, TEAL), WIDE, "#f3d58a", floret, WHITE, 6), 63: all_dyed(LOW, sprig),
        64: dyed(robe(CROSSED, DYE_PALE, SILK, floret, "#ffffff", 5) + bodice(SILK, DYE_DEEP)),
        81: steppe_coat(RED, PEARL, TEAL, 11, True), 84: steppe_coat(NAVY, PEARL, GOLD, 17, True),
        91: oasis_coat(JADE, ROSE, RED), 94: robe(ROUND, PURPLE, motif=medallion, thread=GOLD) +
            cloud_collar(TEAL, GOLD),
        100: blouse(WHITE, SKY, BLUE) + robe(WIDE, "#e4eee8", JADE, sprig, CELADON, 5),
        101: blouse(WHITE, CRIMSON, GOLD) + robe(WIDE, PEACH, ROSE, floret, WHITE, 6),
        102: blouse("#f6dfae", RED, JADE) + both(border("M40 140 C56 160 40 176 50 198", JADE, 12, WHITE)) + necklace(),
        103: robe(CROSSED, "#9a9c9e", "#74777c") + beads("M-22 149 C-28 204 26 204 22 149", 23, 2.2, (BROWN,)),
        111: dyed_coat(gown("#e8dcc0", TAN), OPEN, BROWN, speck),
        112: dyed_coat(gown(WHITE, RED), ROUND, GOLD, medallion, width=4),
        113: dyed_coat(gown(WHITE, TEAL), CLOSING, BLACK, lozenge, TAN)}


def locket():
    """The silver lock that keeps a child safe."""
    return (cord("M-20 149 C-18 174 18 174 20 149", SILVER, 1.3) + row("M-5 178 L5 178", 3, pearl(0, 0, 1.5, SILVER)) +
            at(0, 171, ruyi(SILVER, RED)))


def children(girl):
    """Children of rank wear their elders' robes in small."""
    elders = men()
    white = robe(CROSSED, WHITE, PINK if girl else SKY, width=4)
    outfits = {number: elders[number] for number in (2, 3, 9, 10, 16, 17, 18, 19, 81, 91, 103, 110, 120)}
    outfits |= plain_outfits() | {
        13: white + robe(OPEN, BLUE, GOLD, cloud, SKY, 6) + locket(), 122: rags("#7c7668"),
        60: dyed(robe(CROSSED, SILK, DYE_PALE, floret if girl else cloud, width=8, stitch=SILK)),
        61: dyed_coat(white, OPEN, WHITE, floret if girl else lozenge, ROSE if girl else BLUE, over=locket()),
        62: dyed_coat(white, ROUND, GOLD, medallion, width=5), 63: dyed_coat(white, CLOSING, "#f3d58a", sprig, RED),
        64: dyed_coat(white, WIDE, WHITE, wave, over=both(fur("M23 147 C31 160 28 178 25 198", 10, PEARL)))}
    if girl:
        outfits |= {2: robe(ROUND, RED, motif=cloud, thread=GOLD) + cloud_collar("#f6e6c4", ROSE),
                    10: robe(CROSSED, "#f3d58a", RED, floret, ROSE, 8, GOLD) + necklace(),
                    11: robe(CROSSED, CELADON, TEAL, floret, WHITE, 8, GOLD) + necklace(),
                    13: white + robe(OPEN, PINK, ROSE, floret, WHITE, 7, GOLD) + locket(),
                    81: steppe_coat(RED, PEARL, TEAL, 11, True), 91: oasis_coat(JADE, ROSE, RED)}
    return outfits


def swaddling(girl):
    return robe(CROSSED, ROSE if girl else RED, "#f3d58a", floret if girl else cloud, GOLD, 8) + locket()
