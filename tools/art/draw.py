"""Draws the sprites of one portrait atlas as a sheet:  draw.py ATLAS SHEET.svg NAMES.txt

The atlases are c1 (boys), c2 (girls), c3 (men), c4 (women) and faceico (the marks of the sexes).
"""
import sys
from pathlib import Path

import faces
import hair
import headwear
import robes
from faces import CHILD, MAN, WOMAN
from pen import *

SIDE, COLUMNS = 192, 16


def numbered(word, styles, fit=lambda drawing: drawing, suffix=""):
    """Names a list or a dict of styles; a style of several layers gives a sprite for each."""
    sprites = {}
    for number, style in styles.items() if isinstance(styles, dict) else enumerate(styles):
        for layer, drawing in style.items() if isinstance(style, dict) else [(suffix, style)]:
            sprites[f"{word}{number}{layer}"] = fit(drawing)
    return sprites


def face(build, jaws, eyes, brows, mouths):
    return (numbered("body", [faces.body(build, jaw) for jaw in jaws]) |
            numbered("ear", [faces.ears(build, pointed) for pointed in (False, True)], build.tilted) |
            numbered("eye", [faces.eyes(build, eye) for eye in eyes], build.tilted) |
            numbered("eyeb", [faces.irises(build, eye) for eye in eyes], build.tilted) |
            numbered("brow", [faces.brows(build, brow) for brow in brows], build.tilted) |
            numbered("mou", [faces.mouth(build, mouth) for mouth in mouths], build.tilted) |
            numbered("accf", [faces.scar(build, shaven) for shaven in (False, True)], build.tilted))


def grown(build, eyes, old_eyes, old_mouths):
    """What only adults have: painted eyes and the marks of age."""
    return (numbered("eyee", [faces.eyes(build, eye, painted=True) for eye in eyes], build.tilted) |
            numbered("olde", {style: faces.aged_eyes(build, style) for style in old_eyes}, build.tilted) |
            numbered("oldm", {style: faces.aged_mouth(build, style) for style in old_mouths}, build.tilted))


def dressed(build, front, locks, back, hats, outfits):
    return (numbered("fhair", front, build.on_head) | numbered("fhair_b", locks, build.on_head) |
            numbered("bhair", back, build.on_head) | numbered("acch", hats, build.on_head) |
            numbered("cloth", outfits, build.on_shoulders))


def children(girl):
    eyes, brows = (faces.GIRL_EYES, faces.GIRL_BROWS) if girl else (faces.BOY_EYES, faces.BOY_BROWS)
    front, back = (hair.girls_front(), hair.girls_back()) if girl else (hair.boys_front(), hair.boys_back())
    return (face(CHILD, [faces.CHILD_JAW], eyes, brows, faces.CHILD_MOUTHS) |
            dressed(CHILD, front, {}, back, {3: headwear.emperors_crown()}, robes.children(girl)) |
            numbered("babyear", [faces.ears(CHILD, pointed) for pointed in (False, True)], CHILD.tilted) |
            {"babybody": faces.baby(), "babyhair": CHILD.tilted(hair.baby_hair(girl)),
             "babyacch_b": headwear.baby_quilt(girl), "babycloth": CHILD.on_shoulders(robes.swaddling(girl))})


def men():
    return (face(MAN, faces.MEN_JAWS, faces.MEN_EYES, faces.MEN_BROWS, faces.MEN_MOUTHS) |
            grown(MAN, faces.MEN_EYES, (0, 1, 2), (0, 3, 11, 20, 21, 24)) |
            dressed(MAN, hair.men_front(), hair.men_locks(), hair.men_back(), headwear.men(), robes.men()) |
            numbered("bhair", hair.men_shoulder_locks(), MAN.on_head, "_b"))


def women():
    return (face(WOMAN, faces.WOMEN_JAWS, faces.WOMEN_EYES, faces.WOMEN_BROWS, faces.WOMEN_MOUTHS) |
            grown(WOMAN, faces.WOMEN_EYES, (0, 2), (0, 1)) |
            dressed(WOMAN, hair.women_front(), hair.women_locks(), hair.women_back(), headwear.women(), robes.women()))


def marks():
    """Small seals in the upper left corner."""
    def seal(colour, sign):
        return at(-83, 13, dot(0, 0, 8, colour) + line(sign, WHITE, 1.3))
    return {"faceico3": seal("#5b7f9e", data(oval(-1.2, 1.2, 2.9)) + "M1 -1 L4 -4 M1 -4 L4 -4 L4 -1"),
            "faceico4": seal("#c46a6c", data(oval(0, -2, 2.9)) + "M0 1 L0 5.6 M-2.3 3.4 L2.3 3.4")}


def sheet(drawings):
    cells = "".join(f'<svg x="{i % COLUMNS * SIDE}" y="{i // COLUMNS * SIDE}" width="{SIDE}" height="{SIDE}" '
                    f'viewBox="-96 0 192 192">{drawing}</svg>\n' for i, drawing in enumerate(drawings))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{COLUMNS * SIDE}" '
            f'height="{math.ceil(len(drawings) / COLUMNS) * SIDE}" stroke-linecap="round" stroke-linejoin="round">\n'
            f'{cells}</svg>\n')


ATLASES = {"c1": lambda: children(girl=False), "c2": lambda: children(girl=True), "c3": men, "c4": women,
           "faceico": marks}


def main(atlas, sheet_path, names_path):
    sprites = ATLASES[atlas]()
    prefix = "" if atlas == "faceico" else atlas + "_"
    Path(sheet_path).parent.mkdir(parents=True, exist_ok=True)
    Path(sheet_path).write_text(sheet(list(sprites.values())))
    Path(names_path).write_text("".join(f"{prefix}{name}\n" for name in sprites))


if __name__ == "__main__":
    main(*sys.argv[1:])
