"""Heads and features. All adults share one skull, so any hair fits any head; jaws and features vary by table."""
from dataclasses import dataclass

from pen import *

SKIN, SHADE, CONTOUR = "#fac299", "#e8946d", "#9c5035"
LASH, BROW, IRIS, BEARD = "#24161a", "#33262a", "#74513c", "#625d5c"


@dataclass(frozen=True)
class Build:
    """The proportions of a woman, a man or a child."""
    skull: float  # half the width of the head
    crown: float  # the top of the skull
    neck: float
    shoulders: float  # as a share of a man's
    eye_x: float
    eye_y: float
    nose_y: float
    mouth_y: float
    tilt: float  # of the head, in degrees

    def tilted(self, drawing):
        """Leans a part of the head."""
        return at(0, 134, at(0, -134, drawing), self.tilt)

    def on_head(self, drawing):
        """Fits hair or headwear, which is drawn for a woman's skull."""
        tall = (self.eye_y - self.crown) / 52 if self.crown > 48 else 1
        return self.tilted(at(0, self.crown - 48 * tall, drawing, scale=self.skull / 31, scale_y=tall))

    def on_shoulders(self, drawing):
        """Fits a robe, which is drawn for a man's shoulders."""
        return at(0, 0, drawing, scale=self.shoulders, scale_y=1)


WOMAN = Build(31, 48, 11, .78, 14.2, 99, 113.5, 123, -3)
MAN = Build(32, 48, 14.5, 1, 14.6, 97, 114, 125, 0)
CHILD = Build(34, 53, 9.8, .68, 15.6, 107, 119, 127.5, 3)

# Half widths at the cheek and the jaw, the height of the jaw's angle, the chin's half width and its height.
WOMEN_JAWS = [(30.2, 22.5, 124, 6, 137.5), (29.8, 21, 124, 5, 138), (30.6, 24, 123.5, 7, 137),
              (29.8, 21.5, 125, 5.5, 139),
              (31.6, 26.5, 125, 10, 139.5)]
MEN_JAWS = [(31, 24.5, 126, 7, 141.5), (33, 29, 128, 12, 143.5), (32, 28.5, 127, 10, 141), (30, 22, 126, 7.5, 144),
            (31.6, 26, 127, 9, 142), (32.6, 27, 126, 11, 140), (30.6, 23.5, 126, 6.5, 141.5), (31, 25.5, 126, 7, 142),
            (30.6, 24, 127, 7, 142.5), (31.4, 25, 125, 7.5, 141)]
CHILD_JAW, BABY_JAW = (33.6, 25.5, 129, 8, 140), (35, 30, 131, 12, 142)


def head_outline(build, jaw):
    cheek, angle, angle_y, chin, chin_y = jaw
    skull, top = build.skull, build.crown
    cheek_y = build.eye_y + 8
    lean = (cheek - chin) * .2
    return whole(f"M0 {top} C20 {top} {skull} {top + 14} {skull} {top + 36} "
                 f"Q{skull} {cheek_y - 9} {cheek} {cheek_y} "
                 f"C{cheek - .6} {cheek_y + 6} {angle + lean * .8} {angle_y - 5} {angle} {angle_y} "
                 f"C{angle - lean * .8} {angle_y + 5} {chin + 5} {chin_y - 3.6} {chin} {chin_y - 1.1} "
                 f"Q{chin * .5} {chin_y} 0 {chin_y}")


def body(build, jaw):
    """The head and neck, in the white under-robe that shows at every collar."""
    n, chin_y = build.neck, jaw[4]
    neck = whole(f"M0 115 L{n} 115 L{n} 141 Q{n + 1} 150 {n + 14} 156 L{n + 14} 180 L0 180")
    throat = fill(f"M-20 110 L20 110 L20 {chin_y - 3} Q8 {chin_y + 9} 0 {chin_y + 7} Q-9 {chin_y + 4} -20 {chin_y - 9}",
                  SHADE)
    lapel = shape("M15 140.5 L20 144 L44 160 L50 194 L-32 194 L-2 162 Q13 151 15 140.5", "#f4f1ee", .8, "#958a84")
    head = head_outline(build, jaw)
    lit = [(x * .97 - 2.2, y - 1) for x, y in head]
    return (shape(neck, SKIN, .9, CONTOUR) + clip(neck, throat) + build.on_shoulders(both(lapel)) +
            build.tilted(fill(head, mix(SKIN, SHADE, .6)) + clip(head, fill(lit, SKIN)) + line(head, CONTOUR, .95)))


def ears(build, pointed):
    rim = "M-1 -1 Q5 -6 11 -11 C10 0 6 12 -2 14" if pointed else "M-1 -1 C3 -7 7 -3 5.5 3 C4.5 8 2.5 14 -2 14"
    drawing = (fill(rim, mix(SKIN, SHADE, .35)) + line(rim, CONTOUR, .85) +
               brush("M.5 1 C4 -4 4 4 .5 8", CONTOUR, .9, opacity=.6))
    return both(at(build.skull - .3, build.eye_y - 1, drawing, 4, .95 if build is MAN else .8))


@dataclass(frozen=True)
class Eye:
    width: float  # half of it
    upper: float
    lower: float
    tilt: float  # how far the outer corner is raised
    peak: float = 0  # moves the lid's arch outward
    lash: float = 1.9
    wing: float = 2.5
    crease: float = 2
    iris: float = 4
    mark: str = ""  # "bags" or "mole"

    def upper_lid(self):
        w = self.width
        return (f"M{-w} 1.2 C{-w * .6 + self.peak} {-self.upper * 1.15} "
                f"{w * .4 + self.peak} {-self.upper * 1.3 - self.tilt * .4} {w} {-self.tilt}")

    def lower_lid(self):
        w = self.width
        return f"M{w} {-self.tilt} C{w * .6} {self.lower * 1.1} {-w * .2} {self.lower * 1.3} {-w} 1.2"

    def opening(self):
        return points(self.upper_lid()) + points(self.lower_lid())

    def lashes(self):
        lid = [(x, y - self.lash * .3) for x, y in points(self.upper_lid())]
        x, y = lid[-1]
        wing = points(f"M{x} {y} Q{x + self.wing * .5} {y + .3} {x + self.wing} {y - self.wing * .35}")[1:]
        return brush(lid + wing, LASH, self.lash * .92, .66)


WOMEN_EYES = [
    Eye(8, 4, 2.8, 1), Eye(8.6, 4.6, 3.2, 1.6, lash=2.3, iris=4.4), Eye(9, 3.6, 2.6, 2.8, 1, 2.3, 3.6),
    Eye(8.5, 4.9, 3.4, .4, -.6, 2.3, iris=4.6), Eye(6.6, 2.5, 1.8, .2, lash=1.4, wing=1, crease=0, iris=3.1),
    Eye(8.2, 3.3, 2.6, 2, crease=0), Eye(8, 4.3, 2.8, -.6, -1), Eye(7, 3.2, 2.6, -1.6, -1.5, 1.4, 1, 0, 3.2, "bags"),
    Eye(8.4, 3.2, 3, .8, crease=2.8), Eye(7.4, 2.1, 1.6, 3, 1, 1.5, 1.5, 0, 3.1),
    Eye(6.4, 4.3, 3.2, 0, lash=1.3, wing=.8, crease=0, iris=2.9), Eye(7.2, 2.2, 2.6, -.6, 0, 1.5, 1, 3, 3.2, "bags"),
    Eye(7.8, 4.6, 3, 1.2, crease=0, iris=4.3), Eye(9, 4.2, 2.4, 1.8, 1.4, 2.5, 3.4, iris=4.3, mark="mole"),
    Eye(8.8, 4.5, 2, .8, 0, 2.4, 3, iris=4.5), Eye(8.7, 5, 3.4, 2, .6, 2.4, 3, 2.2, 4.7),
    Eye(9.2, 3.7, 3, 2.2, -.6, 2.5, 4, 1.8, 4.2)]
MEN_EYES = [
    Eye(6.4, 2.2, 1.7, 0, 0, 1.3, .6, 0, 2.7, "bags"), Eye(7, 2.7, 2.2, -1.8, -1.5, 1.3, .6, 0, 2.8),
    Eye(7.8, 3.2, 2.3, .6, 0, 1.6, 1, 0, 3.4), Eye(8, 2.7, 2.2, 1.8, 1, 1.7, 1, 0, 3.3),
    Eye(7.6, 3.9, 2.6, .4, 0, 1.6, 1, 1.8, 3.5), Eye(8.8, 3.1, 2.3, 2.2, 1, 2, 2, 1.7, 3.7),
    Eye(8.5, 3.8, 2.6, 1, 0, 1.9, 1.6, 1.8, 3.9), Eye(6.6, 4, 3.1, 0, 0, 1.3, .5, 0, 2.4, "bags"),
    Eye(8, 2.5, 2.6, .2, 0, 1.8, 1, 2.6, 3.4), Eye(8, 3.5, 2.5, 2, 2, 1.8, 1, 0, 3.1),
    Eye(7.2, 1.7, 1.3, 2.4, 1, 1.4, 1, 0, 2.7), Eye(7.8, 3.5, 2.2, -.7, -1, 1.6, 1, 1.8, 3.5),
    Eye(8.8, 3.6, 2, 1.3, .6, 2, 2.2, 1.8, 3.8, "mole"), Eye(8.2, 2.9, 1.8, .6, 0, 1.7, 1.4, 0, 3.5),
    Eye(8.3, 2.8, 2.5, 1.2, -1, 1.9, 1, 1.5, 3.3, "bags"), Eye(7.6, 3.4, 1.4, .4, 0, 1.7, 1.4, 0, 3.5),
    Eye(8.4, 3.2, 2.8, 2.6, 2, 1.8, 1.2, 1.4, 3.3), Eye(9, 2.9, 2.4, 1.6, -.8, 2.1, 2.2, 2, 3.7),
    Eye(7.8, 4, 2.8, 1.2, 0, 1.7, 1, 0, 3.8), Eye(8.6, 4.1, 2.8, .5, -.5, 2, 1.6, 1.8, 4.1),
    Eye(9, 3.3, 2.3, 2.8, 1.5, 2.1, 2.6, 1.6, 3.7), Eye(8.6, 3.6, 2.6, 1.6, .5, 2, 1.8, 0, 3.9),
    Eye(8, 3, 2.6, -.3, 0, 1.6, 1, 2.2, 3.4, "bags"), Eye(8.8, 3.5, 2.5, .2, -1, 2, 2, 2, 3.9)]
BOY_EYES = [Eye(8, 5.4, 4, .8, 0, 2, 1, 2, 5), Eye(8.3, 4.8, 3.6, 1.8, 1, 2.1, 1.4, 0, 4.8),
            Eye(7.2, 4.6, 3.4, -.6, -1, 1.8, .8, 0, 4.3), Eye(7.6, 4, 3.2, .4, 0, 1.9, 1, 0, 4.4),
            Eye(8, 4.2, 3.8, 1, -1, 2, 1, 2.2, 4.6), Eye(8.4, 4.6, 3.4, 2.4, 1.4, 2.1, 1.6, 1.8, 4.7),
            Eye(8, 6, 4.2, 0, 0, 2, 1, 2, 5.3)]
GIRL_EYES = [Eye(8, 5.4, 3.8, .8, 0, 2.2, 2, 0, 5), Eye(8.5, 6, 4.3, .6, 0, 2.4, 2.2, 2, 5.5),
             Eye(7.4, 4.6, 3.4, 0, 0, 2, 1.6, 0, 4.5), Eye(8.5, 5.8, 4, 1.4, .4, 2.4, 2.4, 2, 5.3),
             Eye(7.8, 4.2, 3.2, 2, 1, 2.1, 2, 0, 4.5), Eye(8.4, 5.4, 4.2, -.4, -.8, 2.4, 2.2, 2, 5.3)]


def eyes(build, eye, painted=False):
    """The whites and lids, and the colour of the cheeks, which no skin tint may drain."""
    w = eye.width
    drawing = glow(2, -2.5, w + 3, 6, "#c8705c", .26)
    if painted:
        drawing += glow(w * .7, -3.5, 9, 6, "#d8344a", .55)
    drawing += fill(eye.opening(), "#fdfaf6") + clip(eye.opening(), line(eye.upper_lid(), "#c9b8b8", 3))
    drawing += brush(eye.lower_lid(), "#6e4038", .9, .25, .85) + eye.lashes()
    if eye.crease:
        drawing += brush([(x + .4, y - eye.crease - .6) for x, y in points(eye.upper_lid())[2:]], "#7a4436", .7,
                         opacity=.7)
    if eye.mark == "bags":
        drawing += brush(f"M{-w + 2} {eye.lower + 1} Q0 {eye.lower + 4.5} {w - 1} {eye.lower + .5}", "#7a4436", .7,
                         opacity=.45)
    cheek = glow(18.5, build.eye_y + 13, 11.5, 8.5, "#f46c6c", {MAN: .1, WOMAN: .27, CHILD: .33}[build])
    face = glow(0, build.eye_y + 6, 31, 38, "#ffa877", .26) + both(cheek + at(build.eye_x, build.eye_y, drawing))
    if eye.mark == "mole":
        face += dot(build.eye_x + 6, build.eye_y + 7, .7, "#4a2c28")
    if painted and build is WOMAN:
        face += (at(0, 83, fan(fill(tapered("M0 -.6 L0 -6", 2.6, .6), "#c92c3a"), -58, 58, 3) +
                    dot(0, 1.2, .9, "#c92c3a")))
    return face


def irises(build, eye):
    """The glints are holes, through which the untinted white shows."""
    r, y = eye.iris, (eye.lower - eye.upper) * .35
    ball = (dot(-.2, y, r, dark(IRIS, .65)) + dot(-.2, y + .2, r - .6, dark(IRIS, .2)) +
            glow(-.2, y + r * .6, r * .8, r * .5, "#a87c5c", .9) + dot(-.2, y - .1, r * .46, "#120c0c") +
            line(eye.upper_lid(), "#120c0c", 3.2, .5))

    def one(side):
        glint = oval(-.2 - side * r * .38, y - min(r * .3, eye.upper * .22), r * .23)
        return at(side * build.eye_x, build.eye_y, clip(eye.opening(), ball, [glint]) + eye.lashes(), scale=side)
    return one(-1) + one(1)


# Length, rise of the outer end, arch, thickness, and where along it the brow is thickest.
WOMEN_BROWS = [(18, -.8, 2.8, 1.7, .4), (17, .6, 1.6, 1.9, .35), (15, -2.6, 1, 2.6, .3), (16, 1.4, 2.2, 1.6, .4),
               (18, .4, 2, 1.7, .5), (18, -1.4, 3, 1.5, .4), (11, 1.2, 1.2, 3, .35), (17, -1.8, 1.6, 1.6, .3),
               (17, 2.6, 1.6, 1.9, .5), (18, .3, 1.5, 3.2, .3)]
MEN_BROWS = [(17, -3.5, 1.5, 3.6, .6), (18, 1, 1.6, 2.6, .3), (12, 1, 1, 3.8, .4), (20, 4, 1.2, 2.8, .6),
             (20, 3, 2.6, 3.6, .6), (19, 2, 1.4, 2.3, .3), (18, -.3, 2.6, 2.4, .4), (20, 3.4, 2.2, 2.3, .55),
             (20, 5.5, -.5, 4.4, .7), (16, -1.5, 3.4, 1.5, .5), (20, 1.6, 1.2, 3.5, .25)]
BOY_BROWS = [(14, 2, 1.2, 2.4, .4), (14, .5, 1.8, 2.2, .35), (15, 2.6, 1.6, 2.7, .55), (12, -1.5, 1.4, 2.4, .35)]
GIRL_BROWS = [(14, 1.5, 1.6, 1.5, .4), (14, -.3, 2.4, 1.5, .4), (11, .5, 1.6, 2, .35), (13, -1.8, 1.4, 1.7, .35)]


def brows(build, style):
    length, rise, arch, thickness, peak = style
    stroke = f"M0 0 Q{length * .58} {-rise * .6 - arch * 1.7} {length} {-rise}"
    height = {MAN: 7.5, WOMAN: 9.6, CHILD: 11.2}[build]
    return both(at(build.eye_x - (9 if build is MAN else 7.8), build.eye_y - height,
                   brush(stroke, BROW, thickness, peak, .92)))


# Half width, smile, upper and lower lip, the nose's half width, and a trait.
WOMEN_MOUTHS = [(8.5, -1.2, 2.4, 3.6, 4.6, ""), (6.2, .2, 1.9, 3, 3, ""), (7, 1.2, 1.6, 2.6, 3.2, ""),
                (6.4, 1, 2.1, 3.3, 2.8, ""), (9, .2, 3, 4.2, 5, "open"), (5.4, 0, 2.2, 3.2, 3, ""),
                (7, -.5, 1.5, 2.4, 3.3, ""), (7.2, 1.8, 1.5, 2.8, 3.2, "open"), (6.6, .4, 1.4, 2.2, 3.5, ""),
                (6, -.6, 2, 3, 3, ""), (7, .6, 2.2, 3.2, 3.5, "mole"), (5.6, .8, 2.3, 3.4, 2.7, ""),
                (6.8, 1.6, 1.9, 3.1, 2.8, ""), (7.6, -1.6, 1, 1.6, 4.4, "mole"), (6.6, .9, 1.7, 2.8, 3.2, "smirk"),
                (5.8, .3, 1.8, 2.8, 3, "open"), (6.6, .6, 2.3, 3.5, 2.9, "")]
MEN_MOUTHS = [(10, -1.6, 2, 3.4, 6, ""), (9, -.6, 1.4, 2.6, 5.6, "moustache"), (10, 1, 2, 3.2, 6, "open"),
              (6, -1, 1.4, 2.4, 5, "whiskers"), (8, .5, 1.3, 2.5, 3.9, ""), (8, -.5, 1.2, 2.2, 4.4, "moustache"),
              (7.5, 0, 1.4, 2.6, 3.8, ""), (9.5, -2, 1, 2, 5.6, "mole"), (8.5, -.4, 1.3, 2.4, 4.8, "goatee"),
              (8.5, 1.4, 1.2, 2.4, 4.5, ""), (7, -.8, 1.3, 2.4, 4.4, ""), (8, 1.2, 1.3, 2.6, 3.8, ""),
              (7.8, .6, 1.3, 2.5, 3.7, "smirk"), (7.2, -.3, 1.2, 2.3, 3.7, ""), (8.4, .9, 1.1, 2.2, 3.9, ""),
              (7.4, .3, 1.5, 2.8, 3.6, ""), (8.4, 1.8, 1.1, 2.4, 4.3, "open"), (8.8, 0, 1.6, 2.8, 4.8, ""),
              (8.2, -.5, 1.3, 2.5, 3.9, ""), (9, .4, 2.4, 3.8, 6.2, "smirk"), (8.2, .4, 1.2, 2.4, 4.5, "goatee"),
              (7.6, 1.4, 1.4, 2.6, 3.7, ""), (8, .1, 1.1, 2.2, 3.8, "smirk"), (7, .6, 1.2, 2.2, 4.4, ""),
              (9, -1, 1.3, 2.4, 5, "")]
CHILD_MOUTHS = [(5.4, 1.4, .9, 2, 2.4, ""), (4, -.2, 1, 2, 2.4, ""), (5.4, 1.8, .7, 1.8, 2.4, "open"),
                (4.6, .9, 1, 2.1, 2.2, "")]


def nose(build, width):
    y = build.nose_y
    drawing = fill(f"M{-width} {y - .6} Q0 {y + 4} {width} {y - .6} Q0 {y + .8} {-width} {y - .6}", SHADE)
    drawing += both(brush(f"M.8 {y + .7} Q{width * .6} {y - .8} {width} {y - .2}", CONTOUR, .9))
    if build is not CHILD:
        bridge = f"M3.6 {build.eye_y - 4} C1.2 {build.eye_y + 3} 2.4 {y - 8} {width} {y - 2}"
        drawing += brush(bridge, SHADE, 2.2 if build is MAN else 1.5, .6)
    if width > 4:
        drawing += both(brush(f"M{width - .6} {y - 4} Q{width + 1.6} {y - 1} {width - .2} {y + .2}", CONTOUR, .7,
                              opacity=.7))
    return drawing + glow(-.5, y - 3, 2, 2.4, "#ffffff", .4)


def moustache(colour, reach, droop, thickness):
    y = MAN.mouth_y
    return both(brush(f"M.6 {y - 5.5} C6 {y - 6} {reach - 1} {y - 4} {reach} {y + droop}", colour, thickness, .3))


def beard(width, length, colour=BEARD):
    y = MAN.mouth_y + 6
    outline = whole(f"M0 {y + 2} Q{width * .6} {y + 3} {width} {y + 3 - width * .45} "
                    f"C{width + 2} {y + length * .45} {width * .4} {y + length * .75} 0 {y + length}")
    hairs = "".join(brush(f"M{x} {y + 2} Q{x * 1.15} {y + length * .5} {x * .15} {y + length * .92}", light(colour, .4),
                          .6)
                    for x in spread(-width * .7, width * .7, int(width / 2) + 2))
    return shape(outline, colour, .5) + clip(outline, hairs) + brush(f"M0 {y - 2} L0 {y + 6}", colour, 3.4, .3)


def chin_tuft(colour):
    return "".join(brush(f"M{x} 135 Q{x} 141 {x * .3} {149 - abs(x) * 1.6}", colour, 1.7, .35)
                   for x in spread(-3.2, 3.2, 5))


def mouth(build, style):
    """The nose comes with the mouth."""
    w, smile, upper, lower, nose_width, trait = style
    lip = {WOMAN: "#dc2f38", MAN: "#dc8f7c", CHILD: "#ec8f7c"}[build]
    left, right = -smile, -smile - (1.4 if trait == "smirk" else 0)
    gap = 2 if trait == "open" else 0
    parting = f"M{-w} {left} Q{-w * .5} .3 -1.6 0 Q0 .9 1.6 0 Q{w * .5} .3 {w} {right}"
    top = (f"M{w} {right} Q{w * .5} {-upper * .6} 1.9 {-upper} L0 {-upper + .8} "
           f"L-1.9 {-upper} Q{-w * .5} {-upper * .6} {-w} {left}")
    drawing = fill(f"M{-w} {left} C{-w * .5} {lower * 1.4 + gap} {w * .5} {lower * 1.4 + gap} {w} {right} L0 -.5",
                   light(lip, .12))
    if gap:
        drawing += shape(f"M{-w + 1} {left} Q0 {gap * 2.4} {w - 1} {right} L0 -.5", "#fbf3ee", .5, dark(lip, .4))
    drawing += fill(points(parting) + points(top), dark(lip, .08)) + brush(parting, dark(lip, .55), 1.1)
    drawing += dot(-w, left, .5, CONTOUR) + dot(w, right, .5, CONTOUR)
    drawing += glow(-1, gap + lower * .55, 2.6, .9, "#ffffff", .5)
    drawing += brush(f"M-3.5 {lower + gap + 1.8} Q0 {lower + gap + 2.8} 3.5 {lower + gap + 1.8}", SHADE, 1.3)
    extra = {"mole": dot(w + 2.5, build.mouth_y + 4, .8, "#5a3830"),
             "moustache": moustache("#383030", 11, 1, 2.6), "whiskers": moustache("#383030", 13, 6, 1.5),
             "goatee": moustache("#383030", 10.5, 1, 1.8) + chin_tuft("#383030")}
    return (nose(build, nose_width) + at(0, build.mouth_y, drawing, scale=1.06 if build is WOMAN else 1) +
            extra.get(trait, ""))


def wrinkle(curve, width=.8):
    return brush(curve, "#6e3c2c", width, opacity=.48)


def aged_eyes(build, style):
    lines = wrinkle("M-6 4 Q0 8.5 7 4.5") + wrinkle("M10 0 L14 1.5", .6) + wrinkle("M9.5 2 L12.5 5", .6)
    if style == 0:
        lines += wrinkle("M-7 5 Q-3 11 4 11", .6)
    brow = wrinkle("M-14 77 Q0 74.5 14 77") + (wrinkle("M-10 81 Q0 79 10 81", .6) if style != 1 else "")
    furrow = both(wrinkle("M2.4 84 Q1.6 87 2.6 91")) if style == 2 else ""
    return both(at(build.eye_x, build.eye_y, lines)) + (brow + furrow if build is MAN or style == 0 else "")


def aged_mouth(build, style):
    y = build.nose_y
    lines = both(wrinkle(f"M6 {y - 2} Q12 {y + 3} 12.5 {y + 11}", 1))
    if build is WOMAN:
        return lines + (both(wrinkle(f"M9 {y + 12} Q10.5 {y + 15} 9.5 {y + 18}")) if style == 0 else "")
    return lines + {
        0: both(wrinkle("M24 110 Q22 119 17.5 126")),
        3: moustache(BEARD, 13, 4, 3.4),
        11: beard(7, 27) + moustache(BEARD, 12, 4, 2.8),
        20: beard(13, 25) + moustache(BEARD, 12.5, 5, 3.8),
        21: beard(10, 44, "#9c9896") + moustache("#9c9896", 14, 20, 3.4),
        24: beard(19, 38) + moustache(dark(BEARD, .15), 16, 8, 5)}[style]


def scar(build, shaven):
    """An old cut across the cheek; a shaven head shows where it began."""
    cut = "M25 -1 Q21 12 13 21"
    drawing = brush(cut, "#b0554e", 2.2, opacity=.8) + row("M23.5 4 L16 17", 4, line("M-2 -1 L2 1", "#8c3f3a", .6, .8))
    if shaven:
        drawing += brush("M17 -38 Q23 -26 24 -14", "#b0554e", 2, opacity=.8)
    return at(0, build.eye_y, drawing)


def baby():
    """A baby's face is all of one piece."""
    eye = dot(0, 0, 4.6, "#2c1c1a") + dot(0, 1.4, 2.6, "#523630") + brush("M-6 -1 Q0 -8.5 6.5 -1", LASH, 1.5)
    eyes_and_brows = both(at(15.5, 112, eye + brush("M-4 -11 Q1 -13.5 5 -11", CONTOUR, 1.3)))
    glints = dot(-17, 110.4, 1.3, "#ffffff") + dot(14, 110.4, 1.3, "#ffffff")
    smile = shape("M-3.6 127 Q0 128.5 3.6 127 C3 133 -3 133 -3.6 127", "#dd6f62", .7, CONTOUR)
    cheeks = both(glow(22, 123, 11, 8, "#f46c6c", .5))
    features = cheeks + eyes_and_brows + glints + nose(CHILD, 2.2) + smile + dot(0, 97, 1.7, "#d8342c")
    return body(CHILD, BABY_JAW) + CHILD.tilted(features)
