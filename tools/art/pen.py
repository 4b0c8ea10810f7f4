"""The drawing tools. A drawing is a string of SVG, and drawings are stacked by adding them.

A portrait is 192 units square: x runs from -96 to 96 with the nose at 0, and y runs down from 0. A curve is either
SVG path data of absolute M, L, Q and C steps, or a list of points.
"""
import functools
import itertools
import math
import re

INK = "#2a1a1c"
GOLD, SILVER, PEARL, WHITE = "#e2b34f", "#d5d5d5", "#fbf8f2", "#f6f1e6"
RED, CRIMSON, ROSE, PINK, PEACH = "#bd3329", "#8c2230", "#d9707c", "#f2b8bd", "#f0b48e"
YELLOW, OCHRE, BROWN, TAN = "#ecbb3c", "#c98a3a", "#6f4a32", "#b89468"
JADE, GREEN, TEAL, CELADON = "#6fb79a", "#3f7558", "#2a7d86", "#b4d2c0"
AZURE, BLUE, NAVY, SKY = "#3d9cc4", "#3a5f9c", "#25345c", "#b5d0e2"
PURPLE, LILAC, BLACK, GREY = "#653a7c", "#b9a0cf", "#2b2b2b", "#8c8c8c"

_ids = itertools.count()


def mix(a, b, share):
    """The colour that lies a share of the way from a to b."""
    return "#" + "".join(
        f"{round(int(a[i:i + 2], 16) * (1 - share) + int(b[i:i + 2], 16) * share):02x}" for i in (1, 3, 5))


def dark(colour, share=.25):
    return mix(colour, "#101010", share)


def light(colour, share=.25):
    return mix(colour, "#ffffff", share)


def spread(first, last, count):
    """Evenly spaced numbers, both ends included."""
    return [first + (last - first) * i / (count - 1) for i in range(count)] if count > 1 else [(first + last) / 2]


def between(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


@functools.cache
def _flatten(data):
    result = []
    for step, numbers in re.findall(r"([MLQC])([^MLQCZ]*)", data):
        values = [float(n) for n in numbers.split()]
        controls = result[-1:] + list(zip(values[::2], values[1::2]))
        for t in [1] if step == "M" else spread(0, 1, 13)[1:]:
            level = controls
            while len(level) > 1:
                level = [between(a, b, t) for a, b in zip(level, level[1:])]
            result.append(level[0])
    return result


def points(curve):
    return _flatten(curve) if isinstance(curve, str) else curve


def along(curve, count):
    """Points at equal distances along a curve."""
    line = points(curve)
    reach = [0, *itertools.accumulate(math.dist(a, b) for a, b in zip(line, line[1:]))]
    result, i = [], 0
    for goal in spread(0, reach[-1], count):
        while i < len(line) - 2 and reach[i + 1] < goal:
            i += 1
        result.append(between(line[i], line[i + 1], (goal - reach[i]) / (reach[i + 1] - reach[i] or 1)))
    return result


def offset(curve, distance):
    """A curve moved to the right of its downward direction; the distance may be a function of the share gone."""
    line = along(curve, 28)
    result = []
    for i, (x, y) in enumerate(line):
        (ax, ay), (bx, by) = line[max(i - 1, 0)], line[min(i + 1, 27)]
        scale = (distance(i / 27) if callable(distance) else distance) / (math.hypot(bx - ax, by - ay) or 1)
        result.append((x + (by - ay) * scale, y - (bx - ax) * scale))
    return result


def flipped(curve):
    return [(-x, y) for x, y in points(curve)]


def whole(half):
    """The outline whose right half is given."""
    return points(half) + flipped(half)[::-1]


def across(half):
    """The line from left to right whose right half, from the middle outward, is given."""
    return flipped(half)[:0:-1] + points(half)


def strip(curve, near, far):
    """The outline of the area between two offsets of a curve."""
    return offset(curve, near) + offset(curve, far)[::-1]


def oval(x, y, rx, ry=None):
    return [(x + rx * math.cos(a), y + (ry or rx) * math.sin(a)) for a in spread(0, math.tau, 33)]


def data(curve):
    return curve if isinstance(curve, str) else "M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in curve)


def fill(curve, colour, opacity=1):
    return f'<path d="{data(curve)}Z" fill="{colour}" fill-opacity="{opacity}"/>'


def line(curve, colour, width=.8, opacity=1):
    return f'<path d="{data(curve)}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}"/>'


def shape(curve, colour, width=.8, edge=None):
    """A filled outline with an edge of its own colour, darkened."""
    return f'<path d="{data(curve)}Z" fill="{colour}" stroke="{edge or dark(colour, .55)}" stroke-width="{width}"/>'


def dot(x, y, radius, colour, edge=0):
    rim = f' stroke="{dark(colour, .5)}" stroke-width="{edge}"' if edge else ""
    return f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{radius:.2f}" fill="{colour}"{rim}/>'


def tapered(curve, width, peak=.5):
    """The outline of a brush stroke that is widest at a share of its length and runs out at both ends."""
    def half(t):
        return width / 2 * math.sin(math.pi / 2 * (t / peak if t < peak else (1 - t) / (1 - peak))) ** .8
    return strip(curve, half, lambda t: -half(t))


def brush(curve, colour, width=1, peak=.5, opacity=1):
    return fill(tapered(curve, width, peak), colour, opacity)


def cord(curve, colour, width=1.5):
    """A line with edges."""
    return line(curve, dark(colour, .55), width + 1) + line(curve, colour, width)


def glow(x, y, rx, ry, colour, opacity):
    """A soft spot of colour."""
    name = f"g{next(_ids)}"
    stops = "".join(f'<stop offset="{place}" stop-color="{colour}" stop-opacity="{opacity * share}"/>'
                    for place, share in ((0, 1), (.5, .6), (1, 0)))
    return (f'<radialGradient id="{name}">{stops}</radialGradient>'
            f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="url(#{name})"/>')


def clip(curve, drawing, holes=()):
    """What of a drawing lies inside an outline and outside the holes."""
    name = f"c{next(_ids)}"
    outline = "".join(data(part) + "Z" for part in (curve, *holes))
    return (f'<clipPath id="{name}"><path d="{outline}" clip-rule="evenodd"/></clipPath>'
            f'<g clip-path="url(#{name})">{drawing}</g>')


def solid(curve, colour, inside="", width=.9):
    """A shape with a drawing on it, lit from the upper left."""
    outline = points(curve)
    lit = [(x - 3, y - 1.5) for x, y in outline]
    shadow = f'<path d="M-200 -200H200V300H-200Z{data(lit)}Z" fill-rule="evenodd" fill-opacity=".16"/>'
    return (fill(outline, colour) + clip(outline, inside + shadow) +
            line(outline + outline[:1], dark(colour, .6), width))


def at(x, y, drawing, turn=0, scale=1, scale_y=None):
    """A drawing made about the origin, put in its place."""
    return (f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.1f}) scale({scale} {scale_y or abs(scale)})">'
            f'{drawing}</g>')


def mirror(drawing):
    return at(0, 0, drawing, scale=-1)


def both(drawing):
    """A drawing of the right side, and its mirror image."""
    return mirror(drawing) + drawing


def row(curve, count, drawing):
    """Copies of a drawing along a curve."""
    return "".join(at(x, y, drawing) for x, y in along(curve, count))


def fan(drawing, first, last, count):
    """Copies of a drawing turned about the origin, the outermost at the back."""
    return "".join(at(0, 0, drawing, turn) for turn in sorted(spread(first, last, count), key=abs, reverse=True))
