#!/usr/bin/env python3
"""Authors the figures' rigs: the skeleton and per-clip bone keys in assets/animations/<figure>.json
(their lengths and events are kept as they are), the parts list in assets/art/rigs/<figure>.json and the
SVG parts in assets/art/rig/<figure>/.

Everything is in figure heights, x forward and y up from the feet; angles in degrees, counter-clockwise.
Parts are drawn in the rest pose (arms and legs hanging straight) and follow their bones from there.

    tools/rigs/make_rigs.py            # rewrites the files
    tools/rigs/make_rigs.py --check    # fails when a file differs from what it would write
"""
import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
OUTLINE = "#15151f"
SCALE = 100.0  # SVG units per figure height


def rnd(v):
    v = round(v, 3)
    return 0.0 if v == 0 else v


def shade(color, k):
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    if k <= 1:
        r, g, b = r * k, g * k, b * k
    else:
        t = min(k - 1, 1)
        r, g, b = r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t
    return "#%02x%02x%02x" % (int(round(r)), int(round(g)), int(round(b)))


# ---------------------------------------------------------------- shapes of a part, in rest figure space

class Part:
    def __init__(self, name, bone, order, outline=0.014):
        self.name, self.bone, self.order, self.outline = name, bone, order, outline
        self.shapes = []  # (kind, data, fill)

    def poly(self, pts, fill, stroke=True):
        self.shapes.append(("poly", [tuple(p) for p in pts], fill, stroke))
        return self

    def circle(self, c, r, fill, stroke=True):
        self.shapes.append(("circle", (c, r), fill, stroke))
        return self

    def ellipse(self, c, rx, ry, fill, stroke=True):
        self.shapes.append(("ellipse", (c, rx, ry), fill, stroke))
        return self

    def capsule(self, a, b, r, fill, stroke=True):
        self.shapes.append(("capsule", (a, b, r), fill, stroke))
        return self

    def bounds(self):
        xs, ys = [], []
        for kind, data, _, _ in self.shapes:
            if kind == "poly":
                xs += [p[0] for p in data]
                ys += [p[1] for p in data]
            elif kind == "circle":
                (cx, cy), r = data
                xs += [cx - r, cx + r]
                ys += [cy - r, cy + r]
            elif kind == "ellipse":
                (cx, cy), rx, ry = data
                xs += [cx - rx, cx + rx]
                ys += [cy - ry, cy + ry]
            else:
                a, b, r = data
                xs += [a[0] - r, a[0] + r, b[0] - r, b[0] + r]
                ys += [a[1] - r, a[1] + r, b[1] - r, b[1] + r]
        m = self.outline
        return min(xs) - m, max(ys) + m, max(xs) - min(xs) + 2 * m, max(ys) - min(ys) + 2 * m

    def svg(self):
        left, top, w, h = self.bounds()
        X = lambda x: "%g" % round((x - left) * SCALE, 2)
        Y = lambda y: "%g" % round((top - y) * SCALE, 2)
        sw = "%g" % round(self.outline * SCALE, 2)
        out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g">' %
               (round(w * SCALE, 2), round(h * SCALE, 2))]
        for kind, data, fill, stroke in self.shapes:
            st = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (OUTLINE, sw) if stroke else ""
            if kind == "poly":
                d = "M" + " L".join("%s %s" % (X(x), Y(y)) for x, y in data) + " Z"
                out.append('<path d="%s" fill="%s"%s/>' % (d, fill, st))
            elif kind == "circle":
                (cx, cy), r = data
                out.append('<circle cx="%s" cy="%s" r="%g" fill="%s"%s/>' %
                           (X(cx), Y(cy), round(r * SCALE, 2), fill, st))
            elif kind == "ellipse":
                (cx, cy), rx, ry = data
                out.append('<ellipse cx="%s" cy="%s" rx="%g" ry="%g" fill="%s"%s/>' %
                           (X(cx), Y(cy), round(rx * SCALE, 2), round(ry * SCALE, 2), fill, st))
            else:
                a, b, r = data
                line = '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke-linecap="round" ' % (
                    X(a[0]), Y(a[1]), X(b[0]), Y(b[1]))
                if stroke:
                    out.append(line + 'stroke="%s" stroke-width="%g"/>' %
                               (OUTLINE, round((2 * r + 2 * self.outline) * SCALE, 2)))
                out.append(line + 'stroke="%s" stroke-width="%g"/>' % (fill, round(2 * r * SCALE, 2)))
        out.append("</svg>")
        return "\n".join(out) + "\n"


# ---------------------------------------------------------------- skeletons

def bone(name, length, angle, parent=None, at=None):
    b = {"name": name}
    if parent:
        b["parent"] = parent
    b["length"] = rnd(length)
    b["angle"] = rnd(angle)
    if at is not None:
        b["x"], b["y"] = rnd(at[0]), rnd(at[1])
    return b


def rest_points(bones):
    """Start, tip and world angle of every bone at rest."""
    out = {}
    for b in bones:
        if "parent" in b:
            p = out[b["parent"]]
            if "x" in b:
                a = math.radians(p["angle"])
                sx = p["x"] + b["x"] * math.cos(a) - b["y"] * math.sin(a)
                sy = p["y"] + b["x"] * math.sin(a) + b["y"] * math.cos(a)
            else:
                sx, sy = p["tx"], p["ty"]
            ang = p["angle"] + b["angle"]
        else:
            sx, sy, ang = b.get("x", 0), b.get("y", 0), b["angle"]
        out[b["name"]] = {"x": sx, "y": sy, "angle": ang,
                          "tx": sx + b["length"] * math.cos(math.radians(ang)),
                          "ty": sy + b["length"] * math.sin(math.radians(ang))}
    return out


def humanoid_bones(p):
    hip, torso, neck = p["hip"], p["torso"], p["neck"]
    arm, fore = p["arm"], p["fore"]
    thigh, shin = hip * 0.52, hip * 0.48
    return [
        bone("pelvis", 0, 90, at=(0, hip)),
        bone("torso", torso, 0, "pelvis"),
        bone("head", neck, 0, "torso"),
        bone("armB", arm, 180, "torso", at=(torso * 0.9, -p["shoulderBack"])),
        bone("foreB", fore, 0, "armB"),
        bone("handB", 0.06, 0, "foreB"),
        bone("armF", arm, 180, "torso", at=(torso * 0.9, p["shoulderBack"] * 0.3)),
        bone("foreF", fore, 0, "armF"),
        bone("handF", 0.06, 0, "foreF"),
        bone("thighB", thigh, 180, "pelvis", at=(0, -0.02)),
        bone("shinB", shin, 0, "thighB"),
        bone("thighF", thigh, 180, "pelvis", at=(0, 0.02)),
        bone("shinF", shin, 0, "thighF"),
    ]


# ---------------------------------------------------------------- humanoid parts

def limb_parts(rest, p, side, order_upper, order_lower):
    """Upper and lower limb of one side ("B" behind, "F" in front)."""
    dark = 0.72 if side == "B" else 1.0
    parts = []
    arm, fore, hand = rest["arm" + side], rest["fore" + side], rest["hand" + side]
    aw = p["armW"]
    sleeve = shade(p["sleeve"], dark)
    upper = Part("arm-upper-" + side.lower(), "arm" + side, order_upper)
    upper.capsule((arm["x"], arm["y"]), (arm["tx"], arm["ty"]), aw, sleeve)
    if p.get("pauldron"):
        upper.ellipse((arm["x"], arm["y"] + 0.005), aw * 1.9, aw * 1.3, shade(p["pauldron"], dark))
    parts.append(upper)
    lower = Part("arm-lower-" + side.lower(), "fore" + side, order_lower)
    lower.capsule((fore["x"], fore["y"]), (fore["tx"], fore["ty"]), aw * 0.9, shade(p["forearm"], dark))
    if p.get("claws"):
        cx, cy = hand["x"], hand["y"]
        for dx in (-0.03, 0.0, 0.03):
            lower.poly([(cx + dx - 0.012, cy), (cx + dx + 0.012, cy), (cx + dx + 0.02, cy - 0.09)],
                       shade(p["claws"], dark))
    lower.circle((hand["x"], hand["y"] + 0.01), aw * p.get("fist", 1.15), shade(p["hand"], dark))
    parts.append(lower)
    return parts


def leg_parts(rest, p, side, order_upper, order_lower):
    dark = 0.72 if side == "B" else 1.0
    thigh, shin = rest["thigh" + side], rest["shin" + side]
    lw = p["legW"]
    upper = Part("leg-upper-" + side.lower(), "thigh" + side, order_upper)
    upper.capsule((thigh["x"], thigh["y"]), (thigh["tx"], thigh["ty"]), lw, shade(p["pants"], dark))
    lower = Part("leg-lower-" + side.lower(), "shin" + side, order_lower)
    lower.capsule((shin["x"], shin["y"]), (shin["tx"], shin["ty"] + lw * 0.6), lw * 0.92,
                  shade(p["pants"], dark * 0.92))
    fx, fy = shin["tx"], max(shin["ty"], 0.0)
    boot = p["boots"]
    lower.poly([(fx - lw * 1.1, fy + lw * 2.2), (fx + lw * 0.9, fy + lw * 2.2), (fx + lw * 2.6, fy + lw * 0.4),
                (fx + lw * 2.6, fy - 0.005), (fx - lw * 1.1, fy - 0.005)], shade(boot, dark))
    return [upper, lower]


def torso_part(rest, p):
    t = rest["torso"]
    hip, top = t["y"], t["ty"]
    wb, wt = p["waistW"], p["chestW"]
    part = Part("torso", "torso", 5)
    if p.get("robe"):
        # A robe falls from the chest to the shins and widens as it goes.
        part.poly([(-wt, top - 0.01), (wt * 1.05, top - 0.01), (wb * 1.9, 0.12), (-wb * 2.1, 0.12)], p["top"])
        part.poly([(-0.012, top - 0.02), (0.012, top - 0.02), (0.02, 0.13), (-0.02, 0.13)], p["accent"], False)
    else:
        part.poly([(-wb, hip - 0.03), (wb * 1.05, hip - 0.03), (wt * 1.08, top - 0.015), (wt * 0.4, top + 0.01),
                   (-wt * 0.5, top + 0.01), (-wt, top - 0.015)], p["top"])
        part.poly([(-wb * 1.02, hip - 0.035), (wb * 1.07, hip - 0.035), (wb * 1.07, hip + 0.02),
                   (-wb * 1.02, hip + 0.02)], p["belt"])
        if p.get("chest"):
            part.poly([(-wt * 0.55, top - 0.04), (wt * 0.75, top - 0.04), (wb * 0.7, hip + 0.06),
                       (-wb * 0.55, hip + 0.06)], p["chest"])
    if p.get("core"):
        part.circle((wt * 0.25, (hip + top) / 2 + 0.02), 0.03, p["core"])
    return part


def head_part(rest, p):
    h = rest["head"]
    r = p["headR"]
    cx, cy = h["x"] + 0.01, h["y"] + r * 0.95
    part = Part("head", "head", 9)
    style = p["headStyle"]
    skin = p["skin"]
    if style == "helmet" or style == "plume" or style == "crest":
        part.circle((cx, cy), r, p["helm"])
        part.poly([(cx + r * 0.15, cy + r * 0.1), (cx + r * 1.02, cy + r * 0.1), (cx + r * 1.02, cy - r * 0.3),
                   (cx + r * 0.15, cy - r * 0.3)], shade(p["helm"], 0.45))
        part.poly([(cx - r * 1.05, cy - r * 0.05), (cx + r * 1.05, cy - r * 0.05), (cx + r * 1.05, cy - r * 0.22),
                   (cx - r * 1.05, cy - r * 0.22)], shade(p["helm"], 1.25))
        if style == "plume":
            part.poly([(cx - r * 0.2, cy + r * 0.9), (cx + r * 0.3, cy + r * 1.0), (cx - r * 0.6, cy + r * 1.9),
                       (cx - r * 1.5, cy + r * 1.2)], p["accent"])
        if style == "crest":
            pts = [(cx + r * 0.85, cy + r * 0.55)]
            for i in range(7):
                a = math.radians(60 + i * 20)
                pts.append((cx + math.cos(a) * r * (1.9 if i % 2 == 0 else 1.6),
                            cy + math.sin(a) * r * (1.9 if i % 2 == 0 else 1.6) - r * 0.1))
            pts.append((cx - r * 1.0, cy + r * 0.3))
            pts.append((cx, cy + r * 0.9))
            part.poly(pts, p["accent"])
            part.poly([(cx + r * 0.4, cy + r * 0.85), (cx + r * 0.7, cy + r * 1.05), (cx + r * 0.2, cy + r * 1.5),
                       (cx - r * 0.3, cy + r * 1.1)], p["crest2"])
    elif style == "robot":
        part.poly([(cx - r, cy - r * 0.9), (cx + r, cy - r * 0.9), (cx + r * 1.05, cy + r * 0.9),
                   (cx - r * 0.95, cy + r * 0.9)], p["helm"])
        part.poly([(cx + r * 0.1, cy + r * 0.25), (cx + r * 1.0, cy + r * 0.25), (cx + r * 1.0, cy - r * 0.15),
                   (cx + r * 0.1, cy - r * 0.15)], shade(p["helm"], 0.4))
        part.circle((cx + r * 0.62, cy + r * 0.05), r * 0.2, p["eye"], False)
        part.capsule((cx - r * 0.3, cy + r * 0.9), (cx - r * 0.3, cy + r * 1.5), r * 0.08, p["helm"])
        part.circle((cx - r * 0.3, cy + r * 1.55), r * 0.18, p["accent"])
    else:
        if style == "hood" or style == "wizard":
            pass
        part.circle((cx, cy), r, skin)
        if style == "hood":
            part.poly([(cx - r * 1.25, cy - r * 0.9), (cx - r * 0.9, cy + r * 0.9), (cx - r * 0.1, cy + r * 1.45),
                       (cx + r * 0.8, cy + r * 0.9), (cx + r * 1.15, cy + r * 0.35), (cx + r * 0.2, cy + r * 0.55),
                       (cx - r * 0.35, cy - r * 0.2), (cx - r * 0.7, cy - r * 1.0)], p["hair"])
        elif style == "wizard":
            part.poly([(cx - r * 1.5, cy + r * 0.45), (cx + r * 1.4, cy + r * 0.45), (cx + r * 1.1, cy + r * 0.8),
                       (cx - r * 0.2, cy + r * 2.9), (cx - r * 1.2, cy + r * 0.8)], p["hair"])
            part.poly([(cx - r * 1.2, cy + r * 0.55), (cx + r * 1.15, cy + r * 0.55), (cx + r * 1.0, cy + r * 0.8),
                       (cx - r * 1.05, cy + r * 0.8)], p["accent"], False)
            part.poly([(cx + r * 0.2, cy - r * 0.3), (cx + r * 0.9, cy - r * 0.45), (cx + r * 0.3, cy - r * 1.5),
                       (cx - r * 0.3, cy - r * 1.1)], p["beard"])
        elif style == "spiky":
            pts = [(cx - r * 1.05, cy - r * 0.1)]
            for i in range(5):
                a = math.radians(200 - i * 40)
                pts += [(cx + math.cos(a) * r * 1.55, cy + math.sin(a) * r * 1.55 + r * 0.2),
                        (cx + math.cos(a - 0.35) * r * 0.95, cy + math.sin(a - 0.35) * r * 0.95 + r * 0.15)]
            pts += [(cx + r * 0.7, cy + r * 0.35)]
            part.poly(pts, p["hair"])
            part.poly([(cx - r * 1.02, cy + r * 0.3), (cx + r * 1.0, cy + r * 0.3), (cx + r * 1.0, cy + r * 0.05),
                       (cx - r * 1.02, cy + r * 0.05)], p["accent"])
            part.poly([(cx - r * 0.95, cy + r * 0.25), (cx - r * 1.8, cy + r * 0.1), (cx - r * 1.6, cy - r * 0.15),
                       (cx - r * 0.95, cy + r * 0.08)], p["accent"])
        elif style == "mask":
            part.poly([(cx - r * 1.0, cy + r * 0.1), (cx - r * 0.5, cy + r * 0.95), (cx + r * 0.6, cy + r * 0.9),
                       (cx + r * 1.05, cy + r * 0.35), (cx - r * 0.2, cy + r * 0.3)], p["hair"])
            part.poly([(cx + r * 0.05, cy - r * 0.05), (cx + r * 1.02, cy - r * 0.05), (cx + r * 0.95, cy - r * 0.6),
                       (cx + r * 0.1, cy - r * 0.75)], p["accent"])
            part.poly([(cx - r * 0.95, cy + r * 0.2), (cx - r * 1.7, cy - r * 0.2), (cx - r * 1.5, cy - r * 0.4),
                       (cx - r * 0.9, cy - r * 0.05)], p["accent"])
        elif style == "bald":
            part.ellipse((cx - r * 0.15, cy + r * 0.55), r * 0.7, r * 0.35, shade(skin, 1.15), False)
            part.poly([(cx + r * 0.2, cy - r * 0.35), (cx + r * 1.0, cy - r * 0.3), (cx + r * 0.9, cy - r * 0.75),
                       (cx + r * 0.3, cy - r * 0.8)], p["beard"])
        elif style in ("horns", "crown", "tusks"):
            part.poly([(cx - r * 0.9, cy + r * 0.45), (cx + r * 0.8, cy + r * 0.55), (cx + r * 0.3, cy + r * 1.0),
                       (cx - r * 0.5, cy + r * 1.0)], p["hair"])
        if style == "tusks":
            part.poly([(cx + r * 0.55, cy - r * 0.45), (cx + r * 0.75, cy - r * 0.45), (cx + r * 0.8, cy + r * 0.05)],
                      "#f4efe1")
            part.poly([(cx - r * 0.2, cy + r * 0.3), (cx - r * 0.9, cy + r * 0.2), (cx - r * 1.6, cy + r * 0.7)],
                      skin)
        if style == "horns":
            # One horn sweeps back over the head, the far one forward: curved, wide at the base.
            part.poly([(cx - r * 0.55, cy + r * 0.7), (cx + r * 0.05, cy + r * 0.9), (cx - r * 0.5, cy + r * 1.35),
                       (cx - r * 1.25, cy + r * 1.55), (cx - r * 0.95, cy + r * 1.2)], p["horn"])
            part.poly([(cx + r * 0.2, cy + r * 0.8), (cx + r * 0.75, cy + r * 0.6), (cx + r * 1.1, cy + r * 1.05),
                       (cx + r * 1.05, cy + r * 1.6), (cx + r * 0.8, cy + r * 1.1)], p["horn"])
        if style == "fins":
            pts = [(cx - r * 1.1, cy - r * 0.4)]
            for i in range(4):
                a = math.radians(200 - i * 40)
                pts += [(cx + math.cos(a) * r * 1.7, cy + math.sin(a) * r * 1.6),
                        (cx + math.cos(a - 0.35) * r * 1.0, cy + math.sin(a - 0.35) * r * 1.0)]
            part.poly(pts, p["hair"])
            part.poly([(cx + r * 0.3, cy - r * 0.35), (cx + r * 1.15, cy - r * 0.2), (cx + r * 1.1, cy - r * 0.6),
                       (cx + r * 0.5, cy - r * 0.85)], shade(skin, 0.75))
            for dx in (0.55, 0.8):
                part.poly([(cx + r * dx, cy - r * 0.35), (cx + r * (dx + 0.12), cy - r * 0.35),
                           (cx + r * (dx + 0.06), cy - r * 0.6)], "#f4efe1", False)
        if style == "crown":
            pts = [(cx - r * 0.9, cy + r * 0.6), (cx + r * 0.9, cy + r * 0.6)]
            for i in range(4, -1, -1):
                x = cx - r * 0.9 + i * r * 0.45
                pts += [(x, cy + r * (1.7 if i % 2 == 0 else 1.1))]
            part.poly(pts, p["accent"])
            part.circle((cx, cy + r * 0.95), r * 0.15, p["eye"], False)
        # The eye on the side the figure faces, so the facing reads at a glance.
        part.circle((cx + r * 0.5, cy + r * 0.05), r * 0.17, p.get("eye", OUTLINE), False)
    return part


def weapon_part(rest, p):
    """The weapon in the front hand, drawn as the hanging arm holds it."""
    kind = p["weapon"]
    h = rest["handF"]
    x, y = h["x"], h["y"]
    metal, wood, acc = p["metal"], p["wood"], p["accent"]
    part = Part("weapon", "handF", 13 if kind not in ("shield",) else 13)
    if kind == "sword":
        part.poly([(x - 0.015, y + 0.02), (x + 0.015, y + 0.02), (x + 0.015, y - 0.03), (x - 0.015, y - 0.03)], wood)
        part.poly([(x - 0.05, y - 0.03), (x + 0.05, y - 0.03), (x + 0.05, y - 0.05), (x - 0.05, y - 0.05)], acc)
        part.poly([(x - 0.022, y - 0.05), (x + 0.022, y - 0.05), (x + 0.022, y - 0.36), (x, y - 0.41),
                   (x - 0.022, y - 0.36)], metal)
    elif kind == "greatsword":
        part.poly([(x - 0.018, y + 0.06), (x + 0.018, y + 0.06), (x + 0.018, y - 0.03), (x - 0.018, y - 0.03)], wood)
        part.poly([(x - 0.08, y - 0.03), (x + 0.08, y - 0.02), (x + 0.07, y - 0.06), (x - 0.07, y - 0.06)], acc)
        part.poly([(x - 0.04, y - 0.06), (x + 0.04, y - 0.06), (x + 0.045, y - 0.5), (x, y - 0.58),
                   (x - 0.045, y - 0.5)], metal)
        part.poly([(x - 0.012, y - 0.08), (x + 0.012, y - 0.08), (x, y - 0.5)], p.get("glow", acc), False)
    elif kind == "dagger":
        part.poly([(x - 0.012, y + 0.02), (x + 0.012, y + 0.02), (x + 0.012, y - 0.02), (x - 0.012, y - 0.02)], wood)
        part.poly([(x - 0.035, y - 0.02), (x + 0.035, y - 0.02), (x + 0.035, y - 0.035), (x - 0.035, y - 0.035)], acc)
        part.poly([(x - 0.016, y - 0.035), (x + 0.02, y - 0.035), (x + 0.008, y - 0.2), (x - 0.016, y - 0.16)], metal)
    elif kind == "axe" or kind == "bigaxe":
        big = kind == "bigaxe"
        L = 0.5 if big else 0.38
        part.capsule((x, y + 0.05), (x, y - L), 0.016, wood)
        hy = y - L + 0.04
        s = 1.35 if big else 1.0
        part.poly([(x + 0.01, hy + 0.05 * s), (x - 0.06 * s, hy + 0.11 * s), (x - 0.13 * s, hy + 0.03 * s),
                   (x - 0.13 * s, hy - 0.09 * s), (x - 0.06 * s, hy - 0.12 * s), (x + 0.01, hy - 0.05 * s)], metal)
        if big:
            part.poly([(x, hy + 0.04), (x + 0.09, hy + 0.08), (x + 0.09, hy - 0.06), (x, hy - 0.03)], metal)
    elif kind == "club":
        part.poly([(x - 0.02, y + 0.04), (x + 0.02, y + 0.04), (x + 0.06, y - 0.36), (x - 0.06, y - 0.36)], wood)
        part.circle((x, y - 0.36), 0.065, wood)
        for dy in (0.18, 0.27, 0.35):
            part.poly([(x + 0.04, y - dy), (x + 0.1, y - dy - 0.02), (x + 0.05, y - dy - 0.04)], metal)
    elif kind == "spear":
        part.capsule((x, y + 0.28), (x, y - 0.5), 0.013, wood)
        part.poly([(x - 0.03, y - 0.48), (x + 0.03, y - 0.48), (x, y - 0.64)], metal)
        part.poly([(x - 0.025, y - 0.46), (x + 0.025, y - 0.46), (x + 0.03, y - 0.42), (x - 0.03, y - 0.42)], acc)
    elif kind == "staff":
        part.capsule((x, y + 0.32), (x, y - 0.3), 0.014, wood)
        part.circle((x, y + 0.36), 0.05, p["glow"])
        part.poly([(x - 0.04, y + 0.3), (x + 0.04, y + 0.3), (x + 0.05, y + 0.4), (x, y + 0.33), (x - 0.05, y + 0.4)],
                  wood)
    elif kind == "scythe":
        part.capsule((x, y + 0.3), (x, y - 0.34), 0.015, wood)
        part.poly([(x - 0.01, y + 0.32), (x - 0.02, y + 0.26), (x + 0.2, y + 0.22), (x + 0.34, y + 0.1),
                   (x + 0.22, y + 0.26)], metal)
        part.circle((x, y - 0.36), 0.03, p["glow"])
    elif kind == "hammer":
        part.capsule((x, y + 0.02), (x, y - 0.3), 0.02, wood)
        part.poly([(x - 0.1, y - 0.26), (x + 0.1, y - 0.26), (x + 0.1, y - 0.4), (x - 0.1, y - 0.4)], metal)
        part.poly([(x - 0.1, y - 0.31), (x + 0.1, y - 0.31), (x + 0.1, y - 0.35), (x - 0.1, y - 0.35)], acc, False)
    elif kind == "bow":
        # Held across the arm: once the arm points forward the bow stands upright.
        pts = []
        for i in range(9):
            a = math.radians(-80 + i * 20)
            pts.append((x + math.sin(a) * 0.26, y - 0.02 - math.cos(a) * 0.08))
        inner = [(px, py + 0.03) for px, py in reversed(pts)]
        part.poly(pts + inner, wood)
        part.capsule((pts[0][0], pts[0][1] + 0.01), (pts[-1][0], pts[-1][1] + 0.01), 0.004, "#e8e0c8", False)
    elif kind == "gloves":
        part.circle((x, y + 0.005), p["armW"] * 1.45, acc)
        part.poly([(x - p["armW"] * 1.3, y + 0.03), (x + p["armW"] * 1.3, y + 0.03),
                   (x + p["armW"] * 1.2, y + 0.07), (x - p["armW"] * 1.2, y + 0.07)], "#f4efe1")
    return part


def back_item(rest, p):
    """What the back hand carries or the back wears: a shield, a quiver, a cape, a glove."""
    item = p.get("back")
    if not item:
        return None
    if item == "shield" or item == "towershield":
        h = rest["handB"]
        big = item == "towershield"
        w, hh = (0.17, 0.42) if big else (0.13, 0.3)
        x, y = h["x"] + 0.05, h["y"] + 0.02
        part = Part("shield", "handB", 12)
        part.poly([(x - w / 2, y + hh * 0.55), (x + w / 2, y + hh * 0.55), (x + w / 2, y - hh * 0.3),
                   (x, y - hh * 0.55), (x - w / 2, y - hh * 0.3)], p["shield"])
        part.poly([(x - w * 0.32, y + hh * 0.42), (x + w * 0.32, y + hh * 0.42), (x + w * 0.32, y - hh * 0.22),
                   (x, y - hh * 0.4), (x - w * 0.32, y - hh * 0.22)], p["shieldFace"])
        part.circle((x, y + hh * 0.05), w * 0.16, p["accent"])
        return part
    if item == "quiver":
        t = rest["torso"]
        part = Part("quiver", "torso", 1)
        x0, y0 = -p["chestW"] - 0.01, t["ty"] - 0.02
        part.poly([(x0 - 0.035, y0 + 0.02), (x0 + 0.03, y0 + 0.04), (x0 + 0.05, y0 - 0.2), (x0 - 0.01, y0 - 0.22)],
                  p["wood"])
        for i in range(3):
            part.poly([(x0 - 0.02 + i * 0.018, y0 + 0.02), (x0 - 0.01 + i * 0.018, y0 + 0.1),
                       (x0 + i * 0.018, y0 + 0.02)], "#f4efe1")
        return part
    if item == "cape":
        t = rest["torso"]
        part = Part("cape", "torso", 1)
        part.poly([(-p["chestW"] * 0.8, t["ty"]), (p["chestW"] * 0.4, t["ty"]), (-p["chestW"] * 0.2, 0.16),
                   (-p["chestW"] * 1.9, 0.12)], p["cape"])
        return part
    if item == "glove":
        h = rest["handB"]
        part = Part("glove-back", "handB", 2)
        part.circle((h["x"], h["y"] + 0.005), p["armW"] * 1.45, shade(p["accent"], 0.72))
        return part
    return None


def humanoid_parts(p, bones):
    rest = rest_points(bones)
    parts = []
    extra = back_item(rest, p)
    if extra is not None and extra.order < 5:
        parts.append(extra)
    parts += limb_parts(rest, p, "B", 2, 3)
    parts += leg_parts(rest, p, "B", 3, 4)
    parts += leg_parts(rest, p, "F", 6, 7)
    parts.append(torso_part(rest, p))
    parts.append(head_part(rest, p))
    if extra is not None and extra.order >= 5:
        parts.append(extra)
    parts += limb_parts(rest, p, "F", 10, 11)
    parts.append(weapon_part(rest, p))
    return parts


# ---------------------------------------------------------------- humanoid poses

STANCE = {"armF": 14, "foreF": 40, "armB": -8, "foreB": 30, "thighF": 8, "shinF": -6, "thighB": -8, "shinB": -6}
# Set per figure: how the weapon hand turns its weapon at ease, and how far the figure stoops.
FIGURE = {"grip": 0.0, "hunch": 0.0}


def pose(base=None, root=(0, 0), **turns):
    d = dict(STANCE if base is None else base)
    d["handF"] = FIGURE["grip"]
    d["torso"] = -FIGURE["hunch"]
    d["head"] = FIGURE["hunch"] * 0.7
    for k, v in turns.items():
        d[k] = d.get(k, 0) + v
    d["_root"] = root
    return d


def with_root(d, root):
    d = dict(d)
    d["_root"] = root
    return d


def humanoid_walk(length, p):
    keys = []
    n = 8
    for i in range(n + 1):
        u = i / n
        s, c = math.sin(2 * math.pi * u), math.cos(2 * math.pi * u)
        keys.append((u * length, pose(
            root=(0, -0.012 * abs(c)), torso=-6,
            thighF=-8 + 30 * s, shinF=6 - 40 * max(0.0, -s) - 6,
            thighB=8 - 30 * s, shinB=6 - 40 * max(0.0, s) - 6,
            armF=-14 - 26 * s, armB=8 + 26 * s, foreF=-10, foreB=0)))
    return keys


def humanoid_idle(length, p):
    keys = []
    for i in range(5):
        u = i / 4
        s = math.sin(2 * math.pi * u)
        keys.append((u * length, pose(root=(0, -0.006 * (1 - math.cos(2 * math.pi * u)) / 2), torso=1.5 * s,
                                      head=-1.5 * s, armF=3 * s, armB=-3 * s, foreF=4 * s)))
    return keys


ATTACKS = {
    # wind-up and impact of the weapon arm, per style
    "slash": (dict(armF=150, foreF=10, torso=8, armB=-20, handF=10), dict(armF=50, foreF=-40, torso=-14, armB=-40,
                                                                          thighF=18, thighB=-14, handF=0)),
    "thrust": (dict(armF=-30, foreF=70, torso=6, armB=10), dict(armF=76, foreF=-40, torso=-12, armB=-30,
                                                                 thighF=22, thighB=-16)),
    "bow": (dict(armF=76, foreF=-40, armB=75, foreB=60, torso=4), dict(armF=76, foreF=-40, armB=55, foreB=120,
                                                                       torso=2)),
    "cast": (dict(armF=150, foreF=-20, armB=120, foreB=-20, torso=10, head=8),
             dict(armF=76, foreF=-38, armB=60, foreB=-20, torso=-12, head=-4, thighF=12, thighB=-10)),
    "slam": (dict(armF=160, foreF=0, armB=160, foreB=-10, torso=12, head=6),
             dict(armF=30, foreF=-30, armB=20, foreB=-20, torso=-30, thighF=30, shinF=-30, thighB=-20)),
    "bash": (dict(armB=40, foreB=10, armF=-20, torso=10), dict(armB=70, foreB=-40, armF=-30, torso=-18, thighF=26,
                                                                 thighB=-20)),
    "claw": (dict(armF=120, foreF=40, armB=-40, torso=10), dict(armF=40, foreF=-30, armB=-20, torso=-20, thighF=18,
                                                                  thighB=-14)),
}


def humanoid_attack(clip, p, style, lunge=0.06, hold_until=None):
    L = clip["length"]
    times = {e["name"]: e["time"] for e in clip.get("events", [])}
    hit = times.get("box_enable", times.get("skill_enable", L * 0.4))
    off = times.get("box_disable", times.get("skill_disable", min(L, hit + 0.15)))
    if hold_until is not None:
        off = hold_until
    wind, strike = ATTACKS[style]
    # The weapon points where the blow goes, not where it rests.
    wind = dict(wind, handF=wind.get("handF", 0) - FIGURE["grip"])
    strike = dict(strike, handF=strike.get("handF", 0) - FIGURE["grip"])
    wind_t = max(0.02, hit * 0.62)
    keys = [(0, pose()), (wind_t, pose(root=(-0.02, -0.01), **wind)),
            (hit, pose(root=(lunge, 0), **strike)), (max(hit, min(off, L)), pose(root=(lunge, 0), **strike))]
    rec = min(L, off + (L - off) * 0.55)
    if rec > keys[-1][0]:
        keys.append((rec, pose(root=(lunge * 0.4, 0), **{k: v * 0.3 for k, v in strike.items()})))
    if L > keys[-1][0]:
        keys.append((L, pose()))
    return keys


def humanoid_hit(length, p):
    return [(0, pose()), (length * 0.18, pose(root=(-0.05, 0), torso=18, head=12, armF=40, armB=-30, foreF=20,
                                              thighF=12, thighB=-10)),
            (length * 0.65, pose(root=(-0.02, 0), torso=5, head=3, armF=10)), (length, pose())]


def humanoid_die(length, p):
    hip = p["hip"]
    lie = -(hip - 0.075)
    keys = [(0, pose()),
            (length * 0.2, pose(root=(-0.03, -0.06), torso=16, head=14, thighF=24, shinF=-50, thighB=10, shinB=-40,
                                armF=50, armB=60))]
    # Toppling backwards about the feet: the hips stay above the ground all the way down.
    for i, tilt in enumerate((25, 50, 70)):
        t = length * (0.3 + 0.1 * i)
        height = hip * 0.92 * math.cos(math.radians(tilt))
        keys.append((t, with_root(dict(pelvis=tilt, torso=10 - 3 * i, head=12, armF=60 - 10 * i, armB=70 - 20 * i,
                                       thighF=10, shinF=-20 + 5 * i, thighB=0, shinB=-15 + 5 * i),
                                  (-hip * 0.5 * math.sin(math.radians(tilt)), max(lie, height - hip)))))
    keys += [(length * 0.6, with_root(dict(pelvis=88, torso=2, head=8, armF=30, foreF=10, armB=10, foreB=5,
                                           thighF=-2, shinF=2, thighB=0, shinB=0), (-0.12, lie))),
             (length, with_root(dict(pelvis=90, torso=0, head=6, armF=22, foreF=4, armB=6, foreB=0,
                                     thighF=-1, shinF=0, thighB=0, shinB=0), (-0.13, lie - 0.005)))]
    return keys


def humanoid_roar(clip, p):
    L = clip["length"]
    up = pose(root=(0, 0.01), armF=140, foreF=-20, armB=150, foreB=-10, torso=14, head=18)
    return [(0, pose()), (L * 0.25, pose(torso=-16, head=-10, armF=30, armB=20, thighF=14, shinF=-24)),
            (L * 0.45, up), (L * 0.7, pose(root=(0, 0.01), armF=150, foreF=-10, armB=160, torso=10, head=14)),
            (L, pose())]


def hero_clips(clips, p):
    out = {}
    for name, clip in clips.items():
        L = clip["length"]
        ev = {e["name"]: e["time"] for e in clip.get("events", [])}
        if name == "idle":
            out[name] = humanoid_idle(L, p)
        elif name == "move":
            out[name] = humanoid_walk(L, p)
        elif name == "start":
            out[name] = [(0, pose(root=(0, -0.1), thighF=60, shinF=-100, thighB=40, shinB=-90, torso=-20, armF=-20,
                                  armB=-30)),
                         (L * 0.5, pose(root=(0, -0.04), thighF=30, shinF=-50, thighB=20, shinB=-40, torso=-8)),
                         (L * 0.8, pose(armF=60, foreF=40, armB=40, foreB=60)), (L, pose())]
        elif name in ("punch1", "punch2", "punch3"):
            hit = ev["box_enable"]
            if name == "punch1":
                strike = dict(armF=78, foreF=-40, torso=-10, armB=-10, thighF=14, thighB=-10)
            elif name == "punch2":
                strike = dict(armB=86, foreB=-30, armF=-30, torso=-16, thighF=18, thighB=-14)
            else:
                strike = dict(armF=150, foreF=-30, torso=8, armB=-30, thighF=10, thighB=-10)
            out[name] = [(0, pose()), (hit * 0.5, pose(root=(-0.01, -0.01), armF=-10, armB=-10, foreF=20, torso=4)),
                         (hit, pose(root=(0.04, 0.02 if name == "punch3" else 0), **strike)),
                         (ev["box_disable"], pose(root=(0.04, 0), **strike)), (L, pose())]
        elif name == "punchCombo":
            a, b = ev["box_enable"], [e["time"] for e in clip["events"] if e["name"] == "box_enable"][1]
            s1 = dict(armF=78, foreF=-40, torso=-10, thighF=14, thighB=-10)
            s2 = dict(armB=86, foreB=-30, armF=-30, torso=-16, thighF=18, thighB=-14)
            out[name] = [(0, pose()), (a * 0.6, pose(armF=-10, foreF=30)), (a, pose(root=(0.04, 0), **s1)),
                         ((a + b) / 2, pose(root=(0.05, 0), armF=10, armB=-10)), (b, pose(root=(0.08, 0), **s2)),
                         (min(L, b + 0.15), pose(root=(0.08, 0), **s2)), (L, pose())]
        elif name == "jump":
            out[name] = [(0, pose(root=(0, -0.05), thighF=40, shinF=-70, thighB=30, shinB=-60, armF=-30, armB=-30)),
                         (L * 0.25, pose(armF=150, foreF=-20, armB=140, thighF=10, thighB=-20, shinB=-30)),
                         (L * 0.55, pose(thighF=80, shinF=-110, thighB=60, shinB=-110, armF=70, armB=50, torso=-10)),
                         (L, pose(thighF=20, shinF=-30, thighB=10, shinB=-30, armF=40, armB=30))]
        elif name in ("sortRotation", "longRotation"):
            turns = 2 if name == "sortRotation" else 12
            steps = turns * 4
            keys = []
            for i in range(steps + 1):
                u = i / steps
                spin = 360 * turns * u
                keys.append((u * L, pose(armF=-14 + 90 + spin, foreF=-40, armB=8 - 90 + spin, foreB=-30,
                                         torso=-6 * math.sin(math.radians(spin)), thighF=16, thighB=-16,
                                         root=(0, 0.02 * abs(math.sin(math.radians(spin)))))))
            keys[0] = (0, pose())
            keys[-1] = (L, pose())
            out[name] = keys
        elif name == "skill1":
            keys = [(0, pose())]
            for i in range(5):
                t = 0.15 + i * 0.2
                s = (dict(armF=78, foreF=-40, armB=-10) if i % 2 == 0 else dict(armB=86, foreB=-30, armF=-30))
                keys += [(t, pose(root=(0.03, 0), torso=-12, thighF=16, thighB=-12, **s)),
                         (t + 0.1, pose(root=(0.02, 0), torso=-6, thighF=16, thighB=-12))]
            keys.append((L, pose()))
            out[name] = keys
        elif name == "skill2":
            out[name] = [(0, pose()), (L * 0.3, pose(root=(0, -0.08), thighF=50, shinF=-80, thighB=30, shinB=-70,
                                                      armF=-30, foreF=90, torso=-10)),
                         (L * 0.5, pose(root=(0.05, 0.12), armF=170, foreF=-10, armB=-30, torso=10, thighF=40,
                                        shinF=-60, thighB=-20)),
                         (L * 0.8, pose(root=(0.05, 0.04), armF=120, armB=-20)), (L, pose())]
        elif name == "skill3":
            out[name] = [(0, pose()), (L * 0.25, pose(root=(0, -0.07), thighF=45, shinF=-80, thighB=30, shinB=-70,
                                                       torso=-12)),
                         (L * 0.5, pose(root=(0, 0.22), armF=165, armB=165, foreF=-10, foreB=-10, thighF=60,
                                        shinF=-100, thighB=40, shinB=-90, torso=8)),
                         (L * 0.65, pose(root=(0.02, -0.06), armF=40, armB=40, foreF=-40, foreB=-40, torso=-35,
                                         thighF=50, shinF=-80, thighB=-10, shinB=-50)),
                         (L * 0.85, pose(root=(0.02, -0.05), armF=40, armB=40, foreF=-40, foreB=-40, torso=-30,
                                         thighF=50, shinF=-80, thighB=-10, shinB=-50)),
                         (L, pose())]
        elif name == "skill4":
            out[name] = [(0, pose()), (L * 0.35, pose(root=(-0.03, -0.03), armF=-40, armB=-50, foreF=110, foreB=110,
                                                       torso=12, thighF=20, shinF=-30)),
                         (L * 0.5, pose(root=(0.05, 0), armF=76, armB=70, foreF=-38, foreB=-30, torso=-14,
                                        thighF=24, thighB=-20)),
                         (L * 0.85, pose(root=(0.05, 0), armF=76, armB=70, foreF=-38, foreB=-30, torso=-14,
                                         thighF=24, thighB=-20)),
                         (L, pose())]
        elif name == "powerUp":
            out[name] = [(0, pose()), (L * 0.3, pose(root=(0, -0.06), thighF=30, shinF=-50, thighB=20, shinB=-40,
                                                      armF=40, foreF=100, armB=40, foreB=100, torso=-10, head=-10)),
                         (L * 0.6, pose(root=(0, 0.02), armF=160, foreF=-30, armB=165, foreB=-30, torso=8, head=14)),
                         (L * 0.85, pose(root=(0, 0.02), armF=150, foreF=-40, armB=155, foreB=-40, torso=6,
                                         head=12)),
                         (L, pose())]
        elif name == "hit":
            out[name] = humanoid_hit(L, p)
        elif name == "dead":
            out[name] = humanoid_die(L, p)
        else:
            raise SystemExit("hero: no pose for clip " + name)
    return out


def enemy_clips(figure, clips, p):
    out = {}
    for name, clip in clips.items():
        L = clip["length"]
        if name == "idle":
            out[name] = humanoid_idle(L, p)
        elif name == "move":
            out[name] = humanoid_walk(L, p)
        elif name == "hit":
            out[name] = humanoid_hit(L, p)
        elif name == "die":
            out[name] = humanoid_die(L, p)
        elif name in p["skills"]:
            style = p["skills"][name]
            if style == "roar":
                out[name] = humanoid_roar(clip, p)
            elif style == "charge":
                times = {e["name"]: e["time"] for e in clip["events"]}
                keys = humanoid_attack(clip, p, "thrust", lunge=0.05)
                # Runs forward with the weapon held out the whole time its box is on.
                keys = [k for k in keys if k[0] <= times["box_enable"]]
                strike = ATTACKS["thrust"][1]
                for i in range(1, 5):
                    t = times["box_enable"] + (times["box_disable"] - times["box_enable"]) * i / 4
                    s = math.sin(math.pi * i / 2)
                    keys.append((t, pose(root=(0.05 + 0.02 * i, 0.01 * abs(s)), **dict(strike, thighF=30 * s,
                                                                                         thighB=-30 * s))))
                keys += [(times["done"], pose(root=(0.06, 0), armF=20)), (L, pose())]
                out[name] = keys
            else:
                out[name] = humanoid_attack(clip, p, style)
        else:
            raise SystemExit(figure + ": no pose for clip " + name)
    return out


# ---------------------------------------------------------------- four legs

def beast_bones(p):
    h = p["legs"]
    body = p["body"]
    return [
        bone("body", body, 0, at=(-body / 2, h)),
        bone("neck", p["neck"], 35, "body"),
        bone("head", p["head"], -45, "neck"),
        bone("jaw", p["head"] * 0.8, -10, "head", at=(0.0, -0.02)),
        bone("tail", p["tail"], 165, "body", at=(0, 0.02)),
        bone("hindB", h * 0.5, -60, "body", at=(0.03, -0.02)),
        bone("hindLowB", h * 0.58, -50, "hindB"),
        bone("foreB", h * 0.5, -90, "body", at=(body - 0.03, -0.02)),
        bone("foreLowB", h * 0.55, 0, "foreB"),
        bone("hindF", h * 0.5, -60, "body", at=(0.05, -0.03)),
        bone("hindLowF", h * 0.58, -50, "hindF"),
        bone("foreF", h * 0.5, -90, "body", at=(body - 0.01, -0.03)),
        bone("foreLowF", h * 0.55, 0, "foreF"),
    ]


def beast_parts(p, bones):
    rest = rest_points(bones)
    parts = []
    fur, belly, dark = p["fur"], p["belly"], shade(p["fur"], 0.7)
    w = p["legW"]

    def leg(side, order):
        up, low = rest[("hind" if "hind" in side else "fore") + side[-1]], None
        return up

    for name, order, col in (("hindB", 2, dark), ("foreB", 2, dark)):
        up = rest[name]
        low = rest[name.replace("B", "LowB")]
        a = Part("leg-" + name.lower(), name, order).capsule((up["x"], up["y"]), (up["tx"], up["ty"]), w * 1.2, col)
        b = Part("leg-low-" + name.lower(), name.replace("B", "LowB"), order + 1)
        b.capsule((low["x"], low["y"]), (low["tx"], low["ty"] + 0.02), w * 0.8, col)
        b.ellipse((low["tx"] + 0.02, low["ty"] + 0.015), w * 1.3, w * 0.7, shade(col, 0.8))
        parts += [a, b]
    t = rest["tail"]
    tail = Part("tail", "tail", 1)
    tail.poly([(t["x"], t["y"] + 0.035), (t["x"], t["y"] - 0.035), (t["tx"] + 0.02, t["ty"] - 0.05),
               (t["tx"] - 0.03, t["ty"] + 0.01)], fur)
    parts.append(tail)
    bd = rest["body"]
    body = Part("body", "body", 5)
    body.ellipse(((bd["x"] + bd["tx"]) / 2, bd["y"]), p["body"] * 0.62, p["bodyH"], fur)
    body.ellipse(((bd["x"] + bd["tx"]) / 2 + 0.02, bd["y"] - p["bodyH"] * 0.45), p["body"] * 0.45,
                 p["bodyH"] * 0.45, belly, False)
    if p.get("mane"):
        body.poly([(bd["tx"] - 0.12, bd["y"] + p["bodyH"]), (bd["tx"] + 0.08, bd["y"] + p["bodyH"] * 1.3),
                   (bd["tx"] + 0.1, bd["y"] - p["bodyH"] * 0.4), (bd["tx"] - 0.05, bd["y"] - p["bodyH"] * 0.2)],
                  p["mane"])
    parts.append(body)
    n = rest["neck"]
    neck = Part("neck", "neck", 6).capsule((n["x"], n["y"]), (n["tx"], n["ty"]), p["bodyH"] * 0.62, fur)
    parts.append(neck)
    hd, jw = rest["head"], rest["jaw"]
    jaw = Part("jaw", "jaw", 7)
    jaw.poly([(jw["x"], jw["y"] + 0.015), (jw["tx"], jw["ty"] + 0.01), (jw["tx"] - 0.01, jw["ty"] - 0.02),
              (jw["x"] + 0.01, jw["y"] - 0.035)], shade(fur, 0.85))
    jaw.poly([(jw["x"] + 0.04, jw["y"] + 0.01), (jw["tx"] - 0.01, jw["ty"] + 0.012), (jw["tx"] - 0.03, jw["ty"] + 0.03)],
             "#f4efe1", False)
    parts.append(jaw)
    head = Part("head", "head", 8)
    hx, hy = hd["x"], hd["y"]
    head.poly([(hx - 0.06, hy + 0.05), (hx + 0.03, hy + 0.06), (hd["tx"] + 0.02, hd["ty"] + 0.02),
               (hd["tx"] + 0.02, hd["ty"] - 0.01), (hx + 0.02, hy - 0.05), (hx - 0.06, hy - 0.04)], fur)
    head.poly([(hx - 0.05, hy + 0.04), (hx - 0.01, hy + 0.05), (hx - 0.04, hy + 0.13)], dark)
    head.circle((hd["tx"] + 0.015, hd["ty"] + 0.005), 0.018, OUTLINE, False)
    head.circle((hx + 0.02, hy + 0.02), 0.014, p["eye"], False)
    parts.append(head)
    for name, order in (("hindF", 9), ("foreF", 9)):
        up = rest[name]
        low = rest[name.replace("F", "LowF")]
        a = Part("leg-" + name.lower(), name, order).capsule((up["x"], up["y"]), (up["tx"], up["ty"]), w * 1.2, fur)
        b = Part("leg-low-" + name.lower(), name.replace("F", "LowF"), order + 1)
        b.capsule((low["x"], low["y"]), (low["tx"], low["ty"] + 0.02), w * 0.8, fur)
        b.ellipse((low["tx"] + 0.02, low["ty"] + 0.015), w * 1.3, w * 0.7, shade(fur, 0.8))
        parts += [a, b]
    return parts


def bpose(root=(0, 0), **t):
    d = dict(t)
    d["_root"] = root
    return d


def beast_clips(clips, p):
    out = {}
    for name, clip in clips.items():
        L = clip["length"]
        ev = {e["name"]: e["time"] for e in clip.get("events", [])}
        if name == "idle":
            out[name] = [(u * L, bpose(root=(0, -0.005 * (1 - math.cos(2 * math.pi * u)) / 2),
                                       tail=12 * math.sin(2 * math.pi * u), neck=2 * math.sin(2 * math.pi * u),
                                       jaw=-6 - 4 * math.sin(2 * math.pi * u)))
                         for u in (0, 0.25, 0.5, 0.75, 1)]
        elif name == "move":
            keys = []
            for i in range(9):
                u = i / 8
                s, c = math.sin(2 * math.pi * u), math.cos(2 * math.pi * u)
                keys.append((u * L, bpose(root=(0, 0.02 * abs(s)), body=3 * c, neck=-8 - 4 * c, tail=10 * s - 15,
                                          hindB=-35 * s, hindLowB=-20 * max(0, s), hindF=-28 * s + 6,
                                          hindLowF=-20 * max(0, s),
                                          foreB=35 * s, foreLowB=20 * max(0, -s) * -1, foreF=28 * s - 6,
                                          foreLowF=-20 * max(0, -s))))
            out[name] = keys
        elif name == "attack":
            hit = ev["box_enable"]
            crouch = bpose(root=(-0.04, -0.04), body=6, neck=-10, head=10, hindB=20, hindLowB=-30, hindF=20,
                           hindLowF=-30, foreB=-20, foreF=-20, foreLowB=30, foreLowF=30)
            lunge = bpose(root=(0.16, 0.06), body=-8, neck=-20, head=-10, jaw=-30, hindB=-40, hindF=-35,
                          foreB=50, foreF=45, foreLowB=-20, foreLowF=-20, tail=20)
            out[name] = [(0, bpose()), (hit * 0.6, crouch), (hit, lunge), (ev["box_disable"], dict(lunge, jaw=0)),
                         (ev["done"], bpose(root=(0.05, 0))), (L, bpose())]
        elif name == "hit":
            out[name] = [(0, bpose()), (L * 0.2, bpose(root=(-0.06, 0.02), body=12, neck=25, head=10, jaw=-20,
                                                       foreB=-20, foreF=-25, tail=-20)),
                         (L * 0.7, bpose(root=(-0.02, 0), body=3, neck=5)), (L, bpose())]
        elif name == "die":
            low = -(p["legs"] - 0.12)
            # Down on its belly, legs stretched out along the ground.
            out[name] = [(0, bpose()), (L * 0.3, bpose(root=(-0.03, low * 0.4), body=8, neck=20, head=10,
                                                       hindB=40, hindLowB=-30, hindF=40, hindLowF=-30, foreB=-30,
                                                       foreF=-30, foreLowB=40, foreLowF=40)),
                         (L * 0.65, bpose(root=(-0.05, low), body=-2, neck=-30, head=15, jaw=-20, tail=-30,
                                          hindB=58, hindLowB=50, hindF=62, hindLowF=50, foreB=88, foreF=92)),
                         (L, bpose(root=(-0.05, low), body=-2, neck=-32, head=16, jaw=-22, tail=-32, hindB=60,
                                   hindLowB=50, hindF=64, hindLowF=50, foreB=90, foreF=94))]
        else:
            raise SystemExit("four legs: no pose for clip " + name)
    return out


# ---------------------------------------------------------------- wings

def winged_bones(p):
    y = p["bodyY"]
    return [
        bone("body", p["body"], p["bodyAngle"], at=(0, y)),
        bone("head", p["head"], p["headAngle"], "body"),
        bone("jaw", p["head"] * 0.7, -25, "head", at=(0.0, -0.01)),
        bone("tail", p["tail"], 180, "body", at=(0, 0)),
        bone("wingB", p["wing"], p["wingAngle"], "body", at=(p["body"] * 0.7, -0.02)),
        bone("wingTipB", p["wing"] * 0.9, -40, "wingB"),
        bone("wingF", p["wing"], p["wingAngle"], "body", at=(p["body"] * 0.7, 0.02)),
        bone("wingTipF", p["wing"] * 0.9, -40, "wingF"),
        bone("legB", p["leg"], 180 - p["bodyAngle"] - 90 + 0, "body", at=(0.02, -0.03)),
        bone("legF", p["leg"], 180 - p["bodyAngle"] - 90 + 10, "body", at=(0.05, 0.02)),
    ]


def winged_parts(p, bones):
    rest = rest_points(bones)
    parts = []
    skin, memb, dark = p["skin"], p["membrane"], shade(p["skin"], 0.7)

    def wing(side, order, k):
        w, t = rest["wing" + side], rest["wingTip" + side]
        span = p["wing"]

        def trailing(bone_, depth):
            # The side of the arm the membrane hangs from: turned a quarter back from its direction.
            a = math.radians(bone_["angle"] + 90)
            return math.cos(a) * depth, math.sin(a) * depth

        mx, my = trailing(w, span * 0.75)
        arm = Part("wing-" + side.lower(), "wing" + side, order)
        arm.poly([(w["x"], w["y"]), (w["tx"], w["ty"]), (w["tx"] + mx, w["ty"] + my),
                  (w["x"] + mx * 0.35, w["y"] + my * 0.35)], shade(memb, k))
        arm.capsule((w["x"], w["y"]), (w["tx"], w["ty"]), 0.016, shade(skin, k))
        tip = Part("wing-tip-" + side.lower(), "wingTip" + side, order + 1)
        tx, ty = trailing(t, span * 0.75)
        pts = [(t["x"], t["y"]), (t["tx"], t["ty"])]
        # A scalloped trailing edge between the fingers.
        for i in range(1, 4):
            u = 1 - i / 4
            deep = 0.55 if i % 2 else 0.9
            pts.append((t["x"] + (t["tx"] - t["x"]) * u + tx * deep, t["y"] + (t["ty"] - t["y"]) * u + ty * deep))
        pts.append((t["x"] + tx, t["y"] + ty))
        tip.poly(pts, shade(memb, k))
        tip.capsule((t["x"], t["y"]), (t["tx"], t["ty"]), 0.012, shade(skin, k))
        return [arm, tip]

    parts += wing("B", 1, 0.7)
    tl = rest["tail"]
    tail = Part("tail", "tail", 3)
    a = math.radians(tl["angle"])
    nx, ny = -math.sin(a) * p["tailW"], math.cos(a) * p["tailW"]
    mx, my = (tl["x"] + tl["tx"]) / 2, (tl["y"] + tl["ty"]) / 2
    tail.poly([(tl["x"] + nx, tl["y"] + ny), (mx + nx * 0.5, my + ny * 0.5), (tl["tx"], tl["ty"]),
               (mx - nx * 0.5, my - ny * 0.5), (tl["x"] - nx, tl["y"] - ny)], skin)
    if p.get("tailTip"):
        tail.poly([(tl["tx"] + 0.02, tl["ty"] + 0.04), (tl["tx"] - 0.06, tl["ty"]), (tl["tx"] + 0.02, tl["ty"] - 0.04)],
                  p["tailTip"])
    parts.append(tail)
    for side, order in (("B", 2), ("F", 7)):
        l = rest["leg" + side]
        leg = Part("leg-" + side.lower(), "leg" + side, order)
        leg.capsule((l["x"], l["y"]), (l["tx"], l["ty"]), 0.018, dark if side == "B" else skin)
        leg.poly([(l["tx"] - 0.02, l["ty"]), (l["tx"] + 0.04, l["ty"] - 0.02), (l["tx"] - 0.01, l["ty"] - 0.03)],
                 p["claw"])
        parts.append(leg)
    b = rest["body"]
    body = Part("body", "body", 4)
    cx, cy = (b["x"] + b["tx"]) / 2, (b["y"] + b["ty"]) / 2
    body.ellipse((cx, cy), p["bodyW"], p["bodyH"], skin)
    body.ellipse((cx + 0.02, cy - p["bodyH"] * 0.3), p["bodyW"] * 0.6, p["bodyH"] * 0.5, p["belly"], False)
    parts.append(body)
    hd, jw = rest["head"], rest["jaw"]
    jaw = Part("jaw", "jaw", 5)
    jaw.poly([(jw["x"], jw["y"] + 0.01), (jw["tx"], jw["ty"]), (jw["x"] + 0.01, jw["y"] - 0.03)], shade(skin, 0.85))
    parts.append(jaw)
    head = Part("head", "head", 6)
    r = p["headR"]
    hx, hy = hd["x"] + (hd["tx"] - hd["x"]) * 0.35, hd["y"] + (hd["ty"] - hd["y"]) * 0.35
    if p.get("snout"):
        # A long head along its bone: wide at the skull, narrow at the nose.
        a = math.radians(hd["angle"])
        ux, uy = math.cos(a), math.sin(a)
        nx, ny = -uy, ux
        L = p["head"]
        sx, sy = hd["x"], hd["y"]
        pt = lambda f, w: (sx + ux * L * f + nx * w, sy + uy * L * f + ny * w)
        head.poly([pt(-0.1, r * 0.9), pt(0.45, r * 0.75), pt(1.0, r * 0.35), pt(1.0, -r * 0.3), pt(0.35, -r * 0.8),
                   pt(-0.1, -r * 0.8)], skin)
        head.poly([pt(0.05, r * 0.75), pt(0.25, r * 0.8), pt(-0.35, r * 1.9)], p.get("earColor", skin))
        head.circle(pt(0.3, r * 0.25), r * 0.22, p["eye"], False)
        head.circle(pt(0.9, r * 0.1), r * 0.1, OUTLINE, False)
        parts.append(head)
        parts += wing("F", 8, 1.0)
        return parts
    for ear in p.get("ears", []):
        head.poly([(hx + ear[0] * r, hy + r * 0.5), (hx + ear[1] * r, hy + r * 0.6), (hx + ear[2] * r, hy + r * ear[3])],
                  p.get("earColor", skin))
    head.circle((hx + r * 0.45, hy + r * 0.2), r * 0.22, p["eye"], False)
    parts.append(head)
    parts += wing("F", 8, 1.0)
    return parts


def wpose(root=(0, 0), flap=0.0, **t):
    d = {"wingB": 20 * flap, "wingF": 20 * flap, "wingTipB": 20 * flap, "wingTipF": 20 * flap}
    for k, v in t.items():
        d[k] = d.get(k, 0) + v
    d["_root"] = root
    return d


def flap_cycle(L, flaps, root=(0, 0), bob=0.03, **t):
    keys = []
    n = flaps * 4
    for i in range(n + 1):
        u = i / n
        s = math.sin(2 * math.pi * flaps * u)
        keys.append((u * L, wpose(root=(root[0], root[1] + bob * s), flap=2.2 * s - 0.4, legB=6 * s, legF=-6 * s,
                                  tail=8 * s, **t)))
    return keys


def winged_clips(clips, p):
    out = {}
    for name, clip in clips.items():
        L = clip["length"]
        ev = {e["name"]: e["time"] for e in clip.get("events", [])}
        if name in ("idle", "fly"):
            out[name] = flap_cycle(L, p["flaps"])
        elif name == "move":
            out[name] = flap_cycle(L, max(1, round(p["flaps"] * 0.8)), body=-12, head=8)
        elif name == "attack":
            hit = ev.get("box_enable", L * 0.45)
            off = ev.get("box_disable", min(L, hit + 0.12))
            out[name] = [(0, wpose()), (hit * 0.6, wpose(root=(-0.05, 0.08), flap=2.0, body=14, head=-10, jaw=10)),
                         (hit, wpose(root=(0.18, -0.1), flap=-2.4, body=-25, head=5, jaw=-30, legF=-50, legB=-40)),
                         (off, wpose(root=(0.18, -0.1), flap=-1.5, body=-22, head=5, jaw=-5, legF=-40, legB=-30)),
                         (L, wpose())]
        elif name == "hit":
            out[name] = [(0, wpose()), (L * 0.2, wpose(root=(-0.08, 0.04), flap=2.6, body=30, head=20, jaw=-20)),
                         (L * 0.7, wpose(root=(-0.02, 0), flap=0.5, body=6)), (L, wpose())]
        elif name == "die":
            low = -(p["bodyY"] - 0.12)
            flat = -p["bodyAngle"]
            # Drops out of the air and lies flat, wings folded over it.
            out[name] = [(0, wpose()), (L * 0.3, wpose(root=(-0.04, low * 0.3), flap=2.8, body=flat * 0.3, head=20,
                                                       jaw=-25)),
                         (L * 0.7, wpose(root=(-0.08, low), body=flat, head=-10, jaw=-25, legF=60, legB=50,
                                         tail=-10, wingB=95, wingF=100, wingTipB=40, wingTipF=40)),
                         (L, wpose(root=(-0.08, low), body=flat, head=-12, jaw=-25, legF=62, legB=52, tail=-10,
                                   wingB=98, wingF=104, wingTipB=42, wingTipF=42))]
        else:
            raise SystemExit("wings: no pose for clip " + name)
    return out


# ---------------------------------------------------------------- the cast

SKIN = "#f2c79b"


def person(**kw):
    p = dict(hip=0.46, torso=0.28, neck=0.07, arm=0.16, fore=0.15, shoulderBack=0.01, armW=0.034, legW=0.04,
             waistW=0.075, chestW=0.1, headR=0.1, skin=SKIN, hand=SKIN, forearm=SKIN, sleeve="#888888",
             pants="#4a4a5a", boots="#3a2a20", top="#888888", belt="#3a2a20", hair="#2a2018", accent="#f5c542",
             metal="#c8d0dc", wood="#7a5230", helm="#aab3c2", eye=OUTLINE, beard="#5a3a2a", horn="#e8e0c8",
             headStyle="hood", weapon="sword", skills={"attack": "slash"})
    p.update(kw)
    return p


HUMANOIDS = {
    "hero": person(top="#2f6fd6", sleeve="#2f6fd6", pants="#233a78", boots="#1c2030", belt="#d93a3a",
                   hair="#1c1c28", accent="#d93a3a", headStyle="spiky", weapon="gloves", back="glove",
                   chest="#3f86f0", chestW=0.105, waistW=0.07, skills={}),
    "archer": person(top="#3b5e22", sleeve="#4a6b2a", pants="#5a4a2a", boots="#3a2a1a", hair="#2e7d32",
                     accent="#f5c542", headStyle="hood", weapon="bow", back="quiver", chestW=0.085, waistW=0.065,
                     armW=0.028, legW=0.034, headR=0.092, wood="#8b5a2b", skills={"attack": "bow"}),
    "bandit": person(top="#232838", sleeve="#2c3246", pants="#3a3040", boots="#1a1a20", hair="#232838",
                     accent="#8b1e1e", skin="#e0ab7c", hand="#e0ab7c", forearm="#e0ab7c", headStyle="mask",
                     weapon="dagger", back="cape", cape="#6b4a2a", chest="#6b4a2a", skills={"attack": "thrust"}),
    "brute": person(hip=0.42, torso=0.3, chestW=0.18, waistW=0.13, armW=0.068, legW=0.07, headR=0.095, hunch=8,
                    arm=0.17, fore=0.16, skin="#b58a6a", hand="#b58a6a", forearm="#b58a6a", sleeve="#b58a6a",
                    top="#b58a6a", chest="#7a4a2a", pants="#5a3a2a", boots="#2a1a12", belt="#232838",
                    beard="#3a2a1a", headStyle="bald", weapon="club", fist=1.2, skills={"attack": "slash"}),
    "mage": person(top="#6b3fa0", sleeve="#4a2a78", pants="#3a2f6b", boots="#2a1f4a", hair="#3a2f6b",
                   accent="#f5c542", beard="#d8d8e0", robe=True, headStyle="wizard", weapon="staff",
                   glow="#3dd6e0", chestW=0.09, waistW=0.07, armW=0.03, eye=OUTLINE, grip=-54,
                   skills={"attack": "cast"}),
    "mutant": person(hip=0.44, torso=0.27, chestW=0.13, waistW=0.09, armW=0.048, legW=0.05, headR=0.09,
                     arm=0.19, fore=0.18, skin="#8ab04a", hand="#b9e06a", forearm="#8ab04a", sleeve="#8ab04a",
                     top="#8ab04a", chest="#4a6b2a", pants="#3a5a2a", boots="#2a3a1a", hair="#4a6b2a",
                     eye="#f5c542", horn="#b9e06a", headStyle="horns", weapon="gloves", accent="#b9e06a",
                     claws="#f4efe1", fist=1.4, hunch=10, skills={"attack": "claw"}),
    "orc": person(hip=0.44, chestW=0.16, waistW=0.125, armW=0.06, legW=0.062, headR=0.11, hunch=6, skin="#7a9a4a",
                  hand="#7a9a4a", forearm="#7a9a4a", sleeve="#7a9a4a", top="#5a3a2a", chest="#4a2e20",
                  pants="#4a3a2a", boots="#2a1a12", hair="#2a2a18", eye="#f5c542", headStyle="tusks",
                  weapon="axe", metal="#b8c0c8", belt="#8b5a2b", pauldron="#6b4a2a", skills={"attack": "slash"}),
    "shieldman": person(top="#3d5a8a", sleeve="#aab3c2", pants="#2b4a7a", boots="#4a5068", helm="#aab3c2",
                        accent="#f5c542", chest="#aab3c2", forearm="#aab3c2", hand="#8a93a2",
                        headStyle="helmet", weapon="sword", back="shield", shield="#2b4a7a",
                        shieldFace="#aab3c2", skills={"attack": "slash"}),
    "shieldman-boss": person(hip=0.44, chestW=0.14, waistW=0.105, armW=0.046, legW=0.05, headR=0.1,
                             top="#2b3f7a", sleeve="#6b7486", pants="#232838", boots="#232838", helm="#6b7486",
                             accent="#f5c542", chest="#6b7486", forearm="#6b7486", hand="#4a5068",
                             pauldron="#f5c542", headStyle="crest", crest2="#d93a3a", weapon="hammer", back="towershield",
                             shield="#2b3f7a", shieldFace="#f5c542", metal="#aab3c2",
                             skills={"attack": "slash", "skill": "bash"}),
    "spear-knight": person(top="#7a3a3a", sleeve="#aab3c2", pants="#5a2a2a", boots="#3a2a2a", helm="#aab3c2",
                           accent="#d93a3a", chest="#aab3c2", forearm="#aab3c2", hand="#8a93a2",
                           headStyle="plume", weapon="spear", pauldron="#aab3c2", grip=-54,
                           skills={"attack": "thrust", "skill": "charge", "skill2": "slash", "skill3": "cast"}),
    "swamp-beast": person(hip=0.4, torso=0.3, chestW=0.18, waistW=0.13, armW=0.064, legW=0.068, headR=0.1,
                          arm=0.21, fore=0.2, skin="#4a7a5a", hand="#8ab04a", forearm="#4a7a5a", sleeve="#4a7a5a",
                          top="#4a7a5a", chest="#2a5a3a", pants="#2a4a3a", boots="#1e3a2a", hair="#2a5a3a",
                          eye="#e0e04a", horn="#8ab04a", headStyle="fins", weapon="gloves", accent="#8ab04a", hunch=18,
                          claws="#e0e04a", fist=1.4, belt="#2a4a3a", skills={"attack": "claw", "skill": "slam"}),
    "tyrant": person(hip=0.45, chestW=0.15, waistW=0.11, armW=0.048, legW=0.052, headR=0.1, skin="#b56a4a",
                     hand="#b56a4a", forearm="#5a1e1e", sleeve="#5a1e1e", top="#5a1e1e", chest="#4a1e1e",
                     pants="#3a1414", boots="#2a1010", hair="#2a1010", eye="#ff6a3a", horn="#f4efe1",
                     accent="#ff6a3a", headStyle="horns", weapon="greatsword", glow="#ff6a3a", metal="#c0b8b0",
                     pauldron="#4a1e1e", back="cape", cape="#8b1e1e",
                     skills={"attack": "slash", "skill": "slam", "skill2": "slash"}),
    "warlord": person(hip=0.45, chestW=0.15, waistW=0.11, armW=0.048, legW=0.052, headR=0.1, skin="#e0ab7c",
                      hand="#e0ab7c", forearm="#8b5a2b", sleeve="#6b4a2a", top="#8b5a2b", chest="#6b4a2a",
                      pants="#4a3a2a", boots="#2a1a12", hair="#4a2a18", beard="#4a2a18", eye=OUTLINE,
                      accent="#f5c542", headStyle="crown", weapon="bigaxe", pauldron="#f5c542", back="cape",
                      cape="#8b1e1e", skills={"attack": "slash", "skill": "slash", "skill2": "slam",
                                              "skill3": "roar"}),
    "chaos-boss": person(hip=0.45, chestW=0.15, waistW=0.1, armW=0.045, legW=0.05, headR=0.1, skin="#6b2a5a",
                         hand="#6b2a5a", forearm="#3a0e2a", sleeve="#3a0e2a", top="#3a0e2a", chest="#6b2a5a",
                         pants="#2a0a20", boots="#1a0614", hair="#1a0614", eye="#ff4d6a", horn="#f4efe1",
                         accent="#ff4d6a", core="#ff4d6a", headStyle="horns", weapon="scythe", glow="#ff4d6a",
                         metal="#d8d0e0", wood="#2a0a20", pauldron="#f5c542", back="cape", cape="#6b2a5a",
                         skills={"attack": "slash", "skill": "cast"}),
    "automaton": person(hip=0.45, chestW=0.14, waistW=0.1, armW=0.045, legW=0.05, headR=0.095, skin="#6b7486",
                        hand="#4a5068", forearm="#6b7486", sleeve="#aab3c2", top="#6b7486", chest="#aab3c2",
                        pants="#4a5068", boots="#3a3f52", helm="#aab3c2", eye="#3dd6e0", accent="#e04a3f",
                        core="#e04a3f", headStyle="robot", weapon="hammer", metal="#6b7486", wood="#4a5068",
                        pauldron="#6b7486", belt="#3a3f52", skills={"attack": "slam", "skill": "slam"}),
}

BEASTS = {
    "wolf": dict(legs=0.46, body=0.5, bodyH=0.12, neck=0.14, head=0.2, tail=0.28, legW=0.03, fur="#8a95a8",
                 belly="#c0c8d8", mane="#5a6578", eye="#f5c542"),
}

WINGED = {
    "bat": dict(tailW=0.03, bodyY=0.55, body=0.18, bodyAngle=80, head=0.16, headAngle=10, tail=0.06, wing=0.38,
                wingAngle=60, leg=0.1, bodyW=0.1, bodyH=0.13, headR=0.09, skin="#5a4a6b", membrane="#3a2f50",
                belly="#4a3a60", eye="#e04a3f", claw="#d8d0e0", ears=[(-0.8, -0.1, -0.7, 1.9), (0.0, 0.6, 0.5, 1.8)],
                earColor="#4a3a60", flaps=3),
    "wyvern": dict(bodyY=0.5, body=0.44, bodyAngle=15, head=0.3, headAngle=30, tail=0.55, wing=0.46,
                   wingAngle=85, leg=0.24, bodyW=0.28, bodyH=0.16, headR=0.075, tailW=0.07, skin="#2a6a5a", membrane="#3a8a7a",
                   belly="#f5c542", eye="#f5c542", claw="#f4efe1", snout=True, tailTip="#f5c542",
                   ears=[(-1.0, -0.4, -1.8, 1.6)], earColor="#f4efe1", flaps=2),
    "pet": dict(tailW=0.03, bodyY=0.5, body=0.16, bodyAngle=75, head=0.16, headAngle=15, tail=0.16, wing=0.26,
                wingAngle=70, leg=0.08, bodyW=0.1, bodyH=0.12, headR=0.1, skin="#f5c542", membrane="#b48ce0",
                belly="#fff1b0", eye="#2a1f4a", claw="#e07a3a", tailTip="#b48ce0",
                ears=[(-0.6, 0.0, -0.6, 1.9)], earColor="#e07a3a", flaps=3),
}


# ---------------------------------------------------------------- writing

def keys_json(keys, bones):
    names = [b["name"] for b in bones]
    out = []
    for t, d in keys:
        turns = {n: rnd(d[n]) for n in names if n in d and rnd(d[n]) != 0}
        k = {"time": rnd(t)}
        if turns:
            k["bones"] = turns
        root = d.get("_root", (0, 0))
        if rnd(root[0]) != 0 or rnd(root[1]) != 0:
            k["root"] = [rnd(root[0]), rnd(root[1])]
        out.append(k)
    return out


def dump(value, indent=0, inline=False):
    """Two-space JSON like the authored files, one line per bone and key."""
    pad = "  " * indent
    if inline or not isinstance(value, (dict, list)):
        return json.dumps(value, separators=(", ", ": "))
    if isinstance(value, list):
        if not value:
            return "[]"
        flat = all(isinstance(v, dict) and ("bones" in v or "root" in v or "length" in v or "time" in v)
                   and not any(isinstance(x, dict) and "events" in x for x in v.values()) for v in value)
        items = [("  " * (indent + 1)) + dump(v, indent + 1, "art" in v or flat and (
            "bones" in v or "name" in v and "length" in v or "root" in v or set(v) == {"time"})) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    items = [("  " * (indent + 1)) + json.dumps(k) + ": " + dump(v, indent + 1) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


def write(path, text, check, changed):
    old = open(path).read() if os.path.exists(path) else None
    if old == text:
        return
    changed.append(os.path.relpath(path, ROOT))
    if not check:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)


def figure(name, bones, parts, clip_keys, shadow, check, changed):
    anim_path = os.path.join(ASSETS, "animations", name + ".json")
    data = json.load(open(anim_path))
    clips = data["clips"]
    new = {"skeleton": {"bones": bones}, "clips": {}}
    for clip, body in clips.items():
        body = {k: v for k, v in body.items() if k != "keys"}
        body["keys"] = keys_json(clip_keys[clip], bones)
        new["clips"][clip] = body
    write(anim_path, dump(new), check, changed)
    rig = {"figure": name, "shadow": shadow, "parts": []}
    for part in sorted(parts, key=lambda q: q.order):
        left, top, w, h = part.bounds()
        start = next(b for b in rest_points(bones).items() if b[0] == part.bone)[1]
        rig["parts"].append({"name": part.name, "art": "rig/%s/%s" % (name, part.name), "bone": part.bone,
                             "pivot": [rnd((start["x"] - left) / w), rnd((top - start["y"]) / h)],
                             "offset": [0.0, 0.0], "size": [rnd(w), rnd(h)], "order": part.order})
        write(os.path.join(ASSETS, "art", "rig", name, part.name + ".svg"), part.svg(), check, changed)
    write(os.path.join(ASSETS, "art", "rigs", name + ".json"), dump(rig) + "\n", check, changed)


def main():
    check = "--check" in sys.argv
    changed = []
    for name, p in HUMANOIDS.items():
        FIGURE["grip"] = p.get("grip", 0.0)
        FIGURE["hunch"] = p.get("hunch", 0.0)
        bones = humanoid_bones(p)
        clips = json.load(open(os.path.join(ASSETS, "animations", name + ".json")))["clips"]
        keys = hero_clips(clips, p) if name == "hero" else enemy_clips(name, clips, p)
        shadow = p["chestW"] * 3.2
        figure(name, bones, humanoid_parts(p, bones), keys, rnd(shadow), check, changed)
    for name, p in BEASTS.items():
        bones = beast_bones(p)
        clips = json.load(open(os.path.join(ASSETS, "animations", name + ".json")))["clips"]
        figure(name, bones, beast_parts(p, bones), beast_clips(clips, p), 0.8, check, changed)
    for name, p in WINGED.items():
        bones = winged_bones(p)
        clips = json.load(open(os.path.join(ASSETS, "animations", name + ".json")))["clips"]
        figure(name, bones, winged_parts(p, bones), winged_clips(clips, p), 0.35, check, changed)
    if check and changed:
        print("out of date: " + " ".join(changed))
        sys.exit(1)
    for path in changed:
        print("wrote " + path)


if __name__ == "__main__":
    main()
