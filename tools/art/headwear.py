"""Crowns, caps, helmets and hair ornaments. Each is a drawing, or a dict of drawings by the suffix of their sprite.

"_b" lies behind the head and "_u" beneath the rest. What is drawn for a suffix that ends in "_c" has its hue turned
at run time, so it uses only the dye's tones, silver, pearl and black.
"""
import hair
from ornaments import *
from pen import *

GAUZE, IRON = "#2e2e2e", "#9c9c9c"
DYE, DYE_PALE, DYE_DEEP, DYE_CLOTH = "#bd6470", "#ecc6cb", "#7c4450", "#5e484e"
BRIM = "M-35.5 73 Q0 59 35.5 73"


def dome(top, width=33):
    """The outline of a cap that sits on the brim."""
    return whole(f"M0 {top} C{width * .7} {top} 37 {top + (73 - top) * .3} 36 75 Q18 67.5 0 67.5")


def gloss(curve, width=3):
    return brush(curve, "#ffffff", width, opacity=.17)


def crown_of_cap(colour, top=17, width=21):
    """The raised back of a cap, which holds the knot."""
    outline = whole(f"M0 {top} C{width} {top} {width + 1} {top + 8} {width + 3} 54 L0 54")
    return solid(outline, colour, gloss(f"M{-width + 5} 40 Q{-width + 4} {top + 5} -4 {top + 4}"))


def soft_cap(colour, band=None, jewel=None, top=17, width=21):
    front = solid(dome(39), colour, gloss("M-28 60 Q-22 45 -4 43", 4) + cord(BRIM, band or light(colour, .1), 4))
    return crown_of_cap(colour, top, width) + front + (gem(0, 59, 3, jewel, SILVER) if jewel else "")


def wings(curve, width, peak=.7):
    return both(shape(tapered(curve, width, peak), "#3c3c3c", .9) + brush(curve, "#5c5c5c", width * .45, peak))


def square_cap(colour, band, top=16, flare=30):
    outline = whole(f"M0 {top} L{flare} {top + 4} Q{flare + 3} 46 36 75 Q18 67.5 0 67.5")
    seams = line(f"M0 {top} L0 66", dark(colour, .4), .8) + fill(f"M0 0 L50 0 L50 80 L0 80", "#000000", .1)
    return solid(outline, colour, seams + gloss(f"M{-flare + 6} {top + 9} L-27 60") + cord(BRIM, band, 5))


def coronet(metal, jewel=None, top=15, width=13, ribs=5):
    """A small crown round the knot."""
    outline = whole(f"M0 {top} C{width * .8} {top} {width + 3} {top + 8} {width} 45 Q6 47.5 0 47.5")
    ridges = "".join(line(f"M{x * .7} {top} Q{x * 1.25} {top + 10} {x} 46", dark(metal, .35), .8)
                     for x in spread(-width * .7, width * .7, ribs))
    drawing = solid(outline, metal, ridges) + cord(f"M{-width} 44 Q0 48 {width} 44", light(metal, .2), 2.6)
    return drawing + (at(0, 37, ruyi(light(metal, .3), jewel), scale=.85) if jewel else "")


def lotus_coronet(colour):
    return (coronet(dark(colour, .12), top=19, width=11) +
            at(0, 47, fan(leaf(24, 8, colour), -30, 30, 3) + fan(leaf(15, 6, light(colour)), -52, 52, 4)))


def crosspin(metal, reach=28):
    return both(cord(f"M12 35 L{reach} 35", metal, 1.7)) + at(reach, 35, ruyi(metal), 90, .5)


def chin_cords(colour):
    return both(cord("M22 36 C36 50 37 80 37.5 122", colour, .9) + tassel(37.5, 122, 14, colour))


def headband(colour, jewel=None, metal=GOLD):
    return cord("M-33 79 Q0 64 33 79", colour, 3.6) + (gem(0, 71.5, 2.4, jewel, metal) if jewel else "")


def ribbons(colour):
    return both(streamer("M20 60 C48 80 32 112 54 148", colour, 7))


def ridged_crown(ribs, colour=GAUZE):
    """The tall crown of the peers, whose ridges tell their rank."""
    outline = whole("M0 9 C16 9 27 13 27 26 L30 60 L0 60")
    ridges = "".join(cord(f"M{x * .8} 9 Q{x * 1.15} 20 {x} 60", GOLD, 1) for x in spread(-ribs * 2.9, ribs * 2.9, ribs))
    return both(cord("M26 38 L43 38", GOLD, 1.8) + pearl(44, 38, 2.2, GOLD)) + solid(outline, colour, ridges)


def gold_front(jewel):
    outline = whole("M0 44 Q8 54 20 52 Q31 54 35 62 L36.5 76 Q18 67.5 0 67.5")
    return (solid(outline, GOLD, both(at(21, 61, cloud(dark(GOLD, .4), .8), 15, .8))) +
            gem(0, 58, 3.2, jewel, light(GOLD)))


def emperors_crown():
    cap = solid(whole("M0 20 L21 20 Q22 42 33 56 L36 75 Q18 67.5 0 67.5"), GAUZE,
                both(line("M10 20 Q11 44 16 66", GOLD, 1)) + cord(BRIM, GOLD, 5)) + at(0, 48, ruyi(GOLD, RED),
                                                                                       scale=1.2)
    board = (shape("M-38 9 L38 9 L47 18 L-47 18", GAUZE) + shape("M-47 18 L47 18 L47 22 L-47 22", RED) +
             line("M-47 18 L47 18", GOLD, 1))
    strings = "".join(line(f"M{x} 22 L{x} 70", GOLD, .5) + beads(f"M{x} 26 L{x} 70", 9, 1.35, (PEARL, RED, JADE))
                      for x in spread(-44, 44, 12))
    return {"_u": cap + board + strings, "_b": cord("M-52 40 L52 40", GOLD, 2.4) +
            both(cord("M39 40 L40 128", RED, 1.2) + tassel(40, 128, 16, RED))}


def helmet(metal, trim):
    guards = both(solid("M31 70 L39 68 Q44 94 50 116 Q41 122 32 118 Q33 94 31 70", dark(metal, .15),
                        "".join(line(f"M30 {y} L52 {y - 3}", dark(metal, .55), .8) for y in range(82, 120, 7))))
    bowl = whole("M0 27 C24 27 38 46 38.5 76 Q24 69 12 73 Q4 74 0 79")
    seams = (both(line("M0 27 Q20 40 21 70", dark(metal, .4), .8)) +
             brush("M-28 58 Q-24 40 -10 34", "#ffffff", 4, opacity=.4))
    rim = both(cord("M38 74 Q24 67 12 71 Q4 72 0 77", trim, 3))
    return (guards + solid(bowl, metal, seams) + rim + shape(whole("M0 14 L3 16 L11 20 L13 30 L0 29"), trim) +
            at(0, 59, ruyi(trim), scale=1.15))


def helmet_wings(metal):
    return both(at(35, 72, fan(leaf(24, 5, metal), -20, 20, 3), 35) + dot(36, 72, 4, metal, .6))


def crest(colour):
    return both(plume("M0 17 C8 2 24 10 25 34", colour, 9)) + plume("M0 19 Q-2 10 1 1", colour, 9)


def fur_hat(colour, pelt, top=16, finial=GOLD):
    cone = solid(whole(f"M0 {top} C14 {top + 2} 31 40 35 66 L0 66"), colour,
                 both(line(f"M0 {top} Q13 36 15 66", GOLD, .9)))
    return cone + gem(0, top - 1, 2.8, RED, finial) + fur("M-33 68 Q0 55 33 68", 15, pelt)


def turban(colour, jewel=None):
    folds = "".join(brush(f"M{-42 + i * 3} {68 - i * 10} Q0 {62 - i * 12} 38 {40 - i * 7}", dark(colour, .28), 1.1)
                    for i in range(4))
    wrap = (solid(whole("M0 19 C26 19 43 36 42 58 Q41 72 35 79 Q16 70 0 63"), colour,
                  folds + brush("M38 72 Q10 58 -14 34", dark(colour, .3), 1.3)))
    return wrap + (plume("M0 50 Q-3 26 9 6", PEARL, 8) + gem(0, 52, 4, jewel) if jewel else "")


def pointed_crown(jewel, height=24):
    points_ = "".join(at(x, 62 + abs(x) * .2, leaf(height - abs(x) * .2, 9, GOLD) + pearl(0, -height * .42, 2, jewel),
                         x * .4)
                      for x in (-28, 28, -15, 15, 0))
    return points_ + cord("M-34 71 Q0 56 34 71", GOLD, 5) + beads("M-31 69.5 Q0 57 31 69.5", 9, 1.5, (jewel, PEARL))


def silver_horns():
    horns = (both(shape("M0 46 C26 46 48 34 46 5 C38 26 22 30 0 30", SILVER) +
                  beads("M8 38 Q32 36 42 19", 6, 1.2, (SILVER,))))
    band = solid(dome(40), SILVER, row("M-27 61 Q0 46 27 61", 7, blossom(0, 0, 4.6, PEARL, GREY)))
    drops = "".join(at(x, y, leaf(8, 2.2, PEARL), 180) for x, y in along("M-34 74 Q0 60 34 74", 15))
    return at(0, 40, fan(leaf(32, 4, PEARL), -24, 24, 5)) + horns + band + drops


def straw_hat():
    weave = "".join(line(f"M0 27 L{x} 76", dark(TAN, .2), .6) for x in range(-72, 73, 9))
    return {"_b": shape(oval(0, 71, 68, 13), dark(TAN, .4)), "_u": both(line("M32 70 Q33 112 24 128", BROWN, .9)),
            "": solid(whole("M0 26 Q30 50 68 69 Q34 66 0 66"), light(TAN, .3), weave) + pearl(0, 27, 2.6, TAN)}


def knot_cloth(colour):
    """A kerchief tied round the knot."""
    return (solid(whole("M0 18 C14 18 16 32 11 42 L16 47 L0 46"), colour,
                  both(brush("M4 21 Q9 30 5 41", dark(colour), 1))) +
            cord("M-11 41 Q0 44 11 41", light(colour, .4), 2))


def protectors_crown():
    front = hair.both(hair.side_lock(170, 6)) + hair.parted(drape=6, puff=0) + hair.both(hair.forelock(112))
    flames = at(0, 46, fan(leaf(30, 6, GOLD), -38, 38, 4))
    return {"": front + crosspin(GOLD, 33) + flames + coronet("#24222c", None, 12) + at(0, 47, leaf(27, 8, GOLD)) +
            pearl(0, 35, 2.8, RED),
            "_b": hair.curtain(44) + both(dangle(32, 36, 10, RED))}


def men():
    cap = soft_cap(GAUZE, jewel=DYE)
    straight = both(shape("M20 50 L84 47 Q87 50 84 53 L20 54", "#3c3c3c"))
    royal = (crosspin(GOLD, 40) + ridged_crown(9) + soft_cap(GAUZE, GOLD, top=30) +
             at(0, 52, fan(leaf(22, 7, GOLD), -30, 30, 3)))
    return {
        2: chin_cords(RED) + crosspin(GOLD) + coronet(GOLD, RED, 12), 3: emperors_crown(),
        9: royal + gem(0, 52, 3.4, RED) + both(dangle(40, 38, 44, RED)),
        10: crosspin(GOLD) + lotus_coronet(GOLD) + pearl(0, 38, 2.6, RED) + headband(RED, PEARL),
        11: crosspin(JADE) + coronet(GOLD, JADE),
        12: {"": soft_cap(GAUZE, RED, top=19, width=16) + at(0, 56, ruyi(GOLD)), "_b": ribbons(RED)},
        13: {"": crosspin(GOLD) + coronet(GOLD), "_c": gem(0, 35, 3.6, DYE, SILVER) + chin_cords(DYE_DEEP)},
        14: {"_u_c": headband(DYE_DEEP), "": crosspin(SILVER) + lotus_coronet(SILVER) + gem(0, 71.5, 2.4, JADE)},
        15: {"": crosspin(GOLD) + lotus_coronet("#cfe4d2"), "_c": pearl(0, 39, 2.8, DYE)},
        16: {"_u_c": chin_cords(DYE), "": ridged_crown(7, CRIMSON) + gold_front(RED)},
        17: {"": ridged_crown(5) + gold_front(PEARL),
             "_c": pearl(0, 58, 3.2, DYE) + plume("M24 48 Q36 30 32 8", DYE, 6)},
        18: {"_u_c": chin_cords(DYE_DEEP), "": ridged_crown(3) + gold_front(JADE)},
        19: crosspin(GOLD, 31) + coronet(GAUZE, RED, 11, 15) + cord("M-15 44 Q0 48 15 44", GOLD, 2.6),
        20: {"_c": straight + cap}, 21: {"_c": wings("M22 55 L76 52", 17) + cap},
        22: {"_c": wings("M22 56 Q52 60 70 34", 11) + cap}, 23: {"_c": wings("M24 54 C52 52 50 86 58 112", 9) + cap},
        24: {"_c": wings("M22 55 L68 55", 21, .62) + soft_cap(GAUZE, DYE_CLOTH, top=14, width=19)},
        25: {"": straight + square_cap(GAUZE, "#444444", 15, 24), "_c": gem(0, 56, 3, DYE, SILVER)},
        26: {"": wings("M22 54 L74 48", 14) + soft_cap(GAUZE, GOLD), "_c": gem(0, 56, 3.2, DYE, SILVER)},
        27: {"_c": square_cap(GAUZE, DYE_DEEP)},
        28: {"": wings("M24 54 C48 56 42 90 52 118", 7) + soft_cap(GAUZE), "_c": peony(27, 46, 8, DYE, PEARL, GREY)},
        29: {"": square_cap("#44464e", WHITE, 18, 22), "_c": gem(0, 55, 3, DYE, SILVER)},
        30: {"_c": helmet(IRON, SILVER) + crest(DYE),
             "_b_c": both(streamer("M20 50 C56 60 48 110 62 150", DYE_DEEP, 12))},
        31: {"": helmet("#c89c48", "#f0d488") + helmet_wings("#f0d488"), "_c": crest(DYE)},
        32: {"": helmet("#b9bfc8", GOLD) + helmet_wings(SILVER), "_c": plume("M0 18 C4 -4 40 2 50 44", DYE, 13)},
        33: {"": helmet("#5a606a", "#b08a48"), "_c": plume("M0 19 Q-3 9 2 1", DYE, 10) + pearl(0, 59, 2.2, DYE)},
        36: protectors_crown(), 37: square_cap("#33484a", "#6f9a96", 17, 23) + gem(0, 56, 2.6, JADE, SILVER),
        38: crosspin(TAN) + lotus_coronet(CELADON),
        60: {"": crosspin(SILVER) + coronet(SILVER, top=18, width=12), "_c": gem(0, 35, 3.2, DYE, SILVER)},
        61: {"_c": knot_cloth(DYE_DEEP)}, 62: {"_c": knot_cloth(DYE_PALE), "_b_c": ribbons(DYE_PALE)},
        63: {"_c": headband(DYE_DEEP, PEARL, SILVER) + crosspin(SILVER) + coronet(DYE_DEEP, top=18, width=12)},
        64: {"": crosspin(JADE) + lotus_coronet(PEARL), "_c": pearl(0, 39, 2.4, DYE)},
        65: {"_c": square_cap(DYE_CLOTH, GAUZE, 17, 21) + gem(0, 56, 2.6, PEARL, SILVER), "_b_c": ribbons(DYE_CLOTH)},
        66: {"_c": crosspin(PEARL) + coronet(GAUZE, DYE, 17, 12)},
        80: {"_u": both(fur("M37 72 Q42 96 40 122", 11, "#efe8da")) + fur_hat(GOLD, "#efe8da", 12) +
                 at(0, 50, phoenix(GOLD, RED, JADE, 3), scale=.8)},
        81: both(hair.braid("M33 90 Q36 120 38 152", 6) + pearl(38, 154, 2.6, JADE)) + fur_hat(BLUE, "#d8c8aa", 18),
        82: plume("M4 22 Q24 2 46 10", PEARL, 8) + fur_hat(TEAL, "#efe8da"),
        83: {"_u": both(fur("M37 72 Q43 94 41 116", 12, "#8d8478")) + fur_hat("#747c88", "#8d8478", 15, SILVER)},
        90: {"_u": turban(CRIMSON) + pointed_crown(JADE, 32),
             "_b": both(streamer("M30 60 C56 76 44 120 60 156", WHITE, 15))},
        91: {"_u": turban(WHITE) + gem(0, 57, 3, TEAL)}, 92: {"_u": turban("#f0dca8", RED)},
        93: helmet("#b0763c", GOLD) + plume("M0 18 Q-4 4 14 2", TEAL, 8) + cord("M-37 62 Q0 44 37 62", WHITE, 6),
        100: {"": crosspin(JADE) + coronet(CELADON, top=19, width=11), "_b": ribbons(WHITE)},
        101: knot_cloth(CRIMSON) + blossom(15, 42, 6, PINK) + blossom(24, 48, 4.5, PEARL),
        102: headband(GOLD, RED) + lotus_coronet(RED) + plume("M2 22 Q22 0 48 14", JADE, 6),
        110: {"_u": turban(NAVY) + cord("M-38 68 Q0 48 38 68", RED, 3) +
                  row("M-32 65 Q0 51 32 65", 7, pearl(0, 0, 2.6, SILVER)) +
                    at(0, 52, fan(leaf(30, 5, SILVER), -26, 26, 3))},
        111: straw_hat(), 112: {"_c": soft_cap(DYE_CLOTH, GAUZE, PEARL, 19, 24)},
        113: {"_c": knot_cloth(DYE_CLOTH) + headband(DYE_CLOTH)},
        120: {"": square_cap(GAUZE, "#3f6468", 11, 19) + pearl(0, 57, 2.2, JADE),
              "_b": both(cord("M34 70 Q39 96 37 122", RED, 1) + tassel(37, 122, 13, RED))},
        121: {"_u": hair.fringe(16, 90, 4, 2.4, 4) + headband("#d6cfbe"),
              "_b": streamer("M32 78 Q50 90 48 124", "#d6cfbe", 6)}}


def earrings(colour, metal=GOLD):
    return (both(line("M32 110 L32 117", dark(metal, .2), .7) + pearl(32, 111, 1.1, metal) +
                 at(32, 116, petal(6, 2.6, colour), 180)))


def swaying_pin(colour, metal=GOLD, length=30, head=None):
    """A pin on the right whose pendants swing with each step."""
    return (cord("M28 55 L47 45", metal, 1.3) + dangle(49, 50, length, colour, metal, 3) +
            at(48, 45, head or ruyi(metal, colour), 20, .85))


def phoenix_pin(inlay, jewel, metal=GOLD, length=40):
    return dangle(52, 45, length, jewel, metal, 3) + at(39, 50, flying_phoenix(metal, inlay), scale=1.05)


def spray(colour, heart=GOLD, leaves=GREEN):
    """Small flowers over the right temple."""
    greenery = at(33, 58, leaf(13, 4, leaves), 120) + at(24, 47, leaf(12, 4, leaves), 25)
    return (greenery + blossom(19, 45, 4.6, light(colour, .4), heart) + blossom(36, 64, 4.8, light(colour, .4), heart) +
            blossom(29, 53, 7, colour, heart))


def pin_fan(metal, head=None, count=3):
    return "".join(pin(26 + i * 3, 50 + i * 5, 42 + i * 20, 20, metal, head) for i in range(count))


def forehead_chain(jewel, metal=GOLD):
    return (both(beads("M0 62 Q16 72 31 66", 9, 1.05)) + gem(0, 63, 1.8, jewel, metal) +
            at(0, 66, petal(7, 2.8, jewel), 180))


def phoenix_crown(ground, inlay, jewel, wings_=3):
    flap = shape(tapered("M0 0 Q16 5 33 -2", 10, .7), ground, 1.1, GOLD) + beads("M9 2 Q19 3.5 28 0", 4, 1.2)
    flaps = both("".join(at(30, 58 + i * 5, flap, -18 + i * 22) for i in range(wings_)))
    outline = whole("M0 17 C26 17 42 34 38 68 Q20 57 0 57")
    clouds = "".join(row(f"M{-w} {y + 7} Q0 {y - 7} {w} {y + 7}", count, at(0, 0, ruyi(inlay, PEARL), scale=.6))
                     for w, y, count in ((22, 25, 5), (32, 37, 7), (33, 48, 7)))
    rim = cord("M-37 67 Q0 49 37 67", GOLD, 4) + beads("M-35 66 Q0 50 35 66", 13, 1.5, (PEARL, jewel))
    return (flaps + solid(outline, ground, clouds) + rim +
            both(dangle(48, 36, 76, jewel, strands=2) + at(34, 42, flying_phoenix(GOLD, inlay), scale=1.15)) +
            at(0, 40, phoenix(GOLD, inlay, jewel), scale=1.2) + dangle(0, 58, 9, jewel) + earrings(PEARL))


def veil(colour):
    outline = whole("M0 34 C30 34 44 56 46 90 Q50 140 66 176 L0 176")
    return (solid(outline, colour, both(line("M44 80 Q48 140 64 176", GOLD, 3) +
                                        brush("M38 100 Q40 140 50 170", dark(colour), 1.2))))


def tall_hat(colour, top, width):
    """The flared felt hat of northern ladies, which holds any knot."""
    outline = whole(f"M0 {top} Q{width * .7} {top} {width} {top + 8} Q{width - 5} 44 35 66 L0 66")
    trim = (cord(f"M-50 {top + 17} Q0 {top - 3} 50 {top + 17}", GOLD, 3) +
            row("M-24 42 Q0 35 24 42", 3, ruyi(GOLD, JADE)))
    return solid(outline, colour, trim) + fur("M-33 68 Q0 55 33 68", 14, PEARL)


def bead_falls():
    return both("".join(beads(f"M{x} 72 L{x + 2} {end}", (end - 70) // 4, 1.7, (RED, RED, JADE, SILVER)) for x,
                        end in ((33, 138), (37, 130), (41, 120))))


def women():
    flowers, silver_pin, drops = spray(DYE, PEARL, GREY), swaying_pin(DYE, SILVER), earrings(DYE, SILVER)
    big, silver_comb = peony(28, 49, 12, DYE, PEARL, GREY), at(0, 47, comb(SILVER, DYE))
    gold_comb, pearls = at(0, 47, comb(GOLD, RED)), beads("M-30 58 Q0 34 30 58", 15, 1.5)
    silver_phoenix = at(0, 44, phoenix(SILVER, DYE, DYE_DEEP, 5), scale=.9)
    halo = both(pin_fan(SILVER, blossom(0, 0, 4, DYE, PEARL)))
    return {
        0: phoenix_crown("#2a2440", TEAL, RED, 2), 3: phoenix_crown(NAVY, AZURE, RED),
        1: both(pin_fan(GOLD, pearl(0, 0, 2.6, JADE), 2)) + at(0, 47, comb(GOLD, JADE), scale=1.3) +
            cord("M-32 72 Q0 50 32 72", "#4a3656", 4) + gem(0, 61, 2.6, JADE) + earrings(JADE),
        2: both(phoenix_pin(RED, RED, length=46) + blossom(23, 51, 6, RED)) +
            at(0, 44, phoenix(GOLD, RED, RED), scale=1.15) + dangle(0, 51, 12) + earrings(RED),
        4: both(pin_fan(GOLD) + phoenix_pin(ROSE, ROSE)) + peony(0, 35, 15, ROSE) + forehead_chain(RED) +
            earrings(ROSE),
        5: mirror(swaying_pin(ROSE)) + peony(28, 48, 12, ROSE) + gold_comb + earrings(ROSE),
        6: both(swaying_pin(JADE)) + at(0, 47, comb(GOLD, JADE), scale=1.2) + earrings(JADE),
        7: phoenix_pin(LILAC, PURPLE) + mirror(spray(LILAC)) + forehead_chain(PURPLE) + earrings(LILAC),
        8: both(pin_fan(GOLD, butterfly(AZURE), 2)) + pearls + at(0, 43, ruyi(GOLD, AZURE), scale=1.3) +
            earrings(AZURE),
        9: both(pin_fan(GOLD) + swaying_pin(RED, length=44)) + at(0, 44, phoenix(), scale=1.1) + earrings(PEARL),
        10: both(swaying_pin(ROSE, head=butterfly(ROSE)) + blossom(24, 50, 6, PINK)) +
            at(0, 45, phoenix(GOLD, ROSE, RED, 3), scale=.85) + forehead_chain(RED) + earrings(PEARL),
        11: both(phoenix_pin(TEAL, RED, length=28)) + at(0, 47, comb(GOLD, TEAL), scale=1.25) + earrings(RED),
        12: both(streamer("M30 54 Q44 66 42 96", ROSE, 4) + blossom(29, 53, 5.5, PINK)),
        13: {"": both(swaying_pin(PEARL)) + gold_comb + earrings(PEARL), "_c": flowers},
        14: {"_c": both(silver_pin) + silver_phoenix + drops},
        15: {"_c": mirror(pin_fan(SILVER)) + silver_pin + big + forehead_chain(DYE, SILVER) + drops},
        16: {"_c": both(phoenix_pin(DYE, DYE, SILVER)) + silver_phoenix + drops,
             "_b_c": both(streamer("M28 50 C52 70 44 110 56 150", DYE, 7))},
        17: {"_c": peony(0, 38, 13, DYE, PEARL, GREY) + both(blossom(22, 48, 6, DYE_PALE, PEARL)) + drops,
             "_b_c": halo},
        18: {"_c": both(flowers) + pearls + forehead_chain(DYE, SILVER) + drops},
        19: {"_c": phoenix_pin(DYE, DYE, SILVER) + mirror(big) + silver_comb + drops},
        37: at(0, 47, comb(SILVER, JADE)) + pin(27, 52, 60, 20, JADE) + earrings(JADE, SILVER),
        38: streamer("M28 54 Q46 70 42 110", CELADON, 5) + cord("M-31 62 Q0 34 31 62", CELADON, 4) +
            blossom(29, 57, 5, PEARL),
        40: {"": at(0, 45, phoenix(plumes=5), scale=.95) + earrings(PEARL),
             "_c": both(blossom(25, 52, 6.5, DYE, PEARL)),
             "_b": both(pin_fan(GOLD)), "_b_c": both(dangle(48, 52, 40, DYE, SILVER, 2))},
        41: {"_c": halo + at(0, 47, comb(SILVER, DYE), scale=1.3) + drops},
        42: {"_c": mirror(silver_pin) + big + pearls + drops},
        43: {"_c": both(silver_pin) + silver_comb + drops},
        44: {"_c": cord("M-32 72 Q0 50 32 72", DYE_DEEP, 4) + gem(0, 61, 2.6, PEARL, SILVER) +
                 both(pin_fan(SILVER, count=2)) + drops},
        50: {"_c": silver_comb + drops}, 51: {"_c": silver_pin + drops},
        52: {"_c": mirror(flowers) + pin(27, 52, 60, 20, SILVER) + drops},
        53: {"_c": pin_fan(SILVER, blossom(0, 0, 4, DYE, PEARL), 2) + drops},
        54: {"": gold_comb + earrings(PEARL), "_c": blossom(29, 54, 7, DYE, PEARL)},
        60: {"": mirror(swaying_pin(PEARL)) + earrings(PEARL), "_c": flowers},
        61: {"": pearls + earrings(JADE), "_c": mirror(big)},
        62: {"": forehead_chain(RED) + pin_fan(GOLD, count=2),
             "_c": at(-28, 51, butterfly(DYE, SILVER), -30, 1.2) + drops},
        63: {"_c": both(streamer("M31 56 Q48 74 44 116", DYE_PALE, 5) + flowers)},
        64: {"_c": swaying_pin(DYE, SILVER, head=butterfly(DYE, SILVER)) + mirror(flowers) + drops},
        81: bead_falls() + tall_hat(RED, 11, 36), 84: bead_falls() + tall_hat(NAVY, 5, 42) + both(dangle(43, 16, 34)),
        91: {"_u": cord("M-33 66 Q0 40 33 66", GOLD, 3) + forehead_chain(JADE) +
                 both(dangle(35, 68, 26, JADE, strands=2)), "_b": veil(ROSE)},
        94: {"_u": at(0, -5, pointed_crown(RED, 28)) + both(dangle(36, 68, 44, RED, strands=3)), "_b": veil("#8a5aa0")},
        100: {"": spray(PEARL) + mirror(pin(27, 52, 60, 22, JADE)) + earrings(JADE),
              "_b": both(streamer("M26 50 C52 70 42 110 54 150", SKY, 6))},
        101: {"_u": mirror(swaying_pin(RED)) + peony(27, 47, 14, RED) + earrings(RED)},
        102: both(pin_fan(GOLD, leaf(9, 4, GOLD))) + at(0, 48, fan(leaf(19, 7, GOLD), -56, 56, 5)) +
            pearl(0, 42, 2.6, RED) + forehead_chain(RED) + earrings(JADE),
        110: {"_u": silver_horns() + earrings(SILVER, SILVER)},
        111: {"": pin(27, 52, 60, 22, TAN), "_c": cord("M-32 64 Q0 34 32 64", DYE_DEEP, 6)},
        112: {"": gold_comb + earrings(GOLD), "_c": mirror(flowers)},
        113: {"": both(pin_fan(GOLD, count=2)) + earrings(JADE), "_c": at(0, 44, ruyi(DYE, PEARL), scale=1.3)}}


def baby_quilt(girl):
    """The padded hood behind a baby's head."""
    colour = PINK if girl else "#f0c765"
    hood = whole("M0 34 C34 36 52 66 52 104 Q52 140 66 196 L0 196")
    return (solid(hood, colour, line(hood, ROSE if girl else RED, 9) + row(hood, 34, floret(WHITE)) +
                  fill(oval(0, 106, 42, 56), dark(colour, .14))))
