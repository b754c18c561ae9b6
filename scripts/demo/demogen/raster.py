"""A small RGBA canvas with the drawing operations the demo pictures need.

Pure Python and deterministic: every random choice goes through a random.Random
passed in by the caller.
"""

import math


def clamp(v):
    """An integer colour channel in 0..255."""
    if v < 0:
        return 0
    if v > 255:
        return 255
    return int(v)


def mix(a, b, t):
    """The colour t of the way from a to b (tuples of equal length)."""
    return tuple(clamp(x + (y - x) * t) for x, y in zip(a, b))


class Canvas:
    """Width x height pixels, rows top to bottom, 4 bytes each (R, G, B, A)."""

    def __init__(self, width, height, colour=(0, 0, 0, 255)):
        self.width = width
        self.height = height
        pixel = bytes(rgba(colour))
        self.data = bytearray(pixel * (width * height))

    def get(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.data[i:i + 4])

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 4
            self.data[i:i + 4] = bytes(rgba(colour))

    def blend(self, x, y, colour, alpha):
        """Puts colour over the pixel with the given coverage 0..1."""
        if alpha <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        i = (y * self.width + x) * 4
        d = self.data
        for c in range(3):
            d[i + c] = clamp(d[i + c] + (colour[c] - d[i + c]) * alpha)
        if len(colour) > 3:
            d[i + 3] = clamp(d[i + 3] + (colour[3] - d[i + 3]) * alpha)

    def fill_fn(self, fn):
        """Sets every pixel to fn(x, y) -> (r, g, b[, a]), integer channels 0..255."""
        out = bytearray()
        for y in range(self.height):
            for x in range(self.width):
                colour = fn(x, y)
                out += bytes(colour)
                if len(colour) == 3:
                    out.append(255)
        self.data = out

    def vertical_gradient(self, top, bottom, y0=0, y1=None):
        y1 = self.height if y1 is None else y1
        span = max(1, y1 - y0 - 1)
        for y in range(max(0, y0), min(self.height, y1)):
            row = bytes(rgba(mix(top, bottom, (y - y0) / span))) * self.width
            start = y * self.width * 4
            self.data[start:start + len(row)] = row

    def rect(self, x0, y0, x1, y1, colour):
        """Fills [x0, x1) x [y0, y1)."""
        x0, x1 = max(0, int(x0)), min(self.width, int(x1))
        y0, y1 = max(0, int(y0)), min(self.height, int(y1))
        if x0 >= x1:
            return
        row = bytes(rgba(colour)) * (x1 - x0)
        for y in range(y0, y1):
            start = (y * self.width + x0) * 4
            self.data[start:start + len(row)] = row

    def polygon(self, points, colour):
        """Fills a polygon by scanlines at pixel centres (even-odd rule)."""
        if not points:
            return
        ys = [p[1] for p in points]
        top = max(0, int(math.floor(min(ys))))
        bottom = min(self.height - 1, int(math.ceil(max(ys))))
        n = len(points)
        for y in range(top, bottom + 1):
            cy = y + 0.5
            xs = []
            for i in range(n):
                ax, ay = points[i]
                bx, by = points[(i + 1) % n]
                if (ay <= cy < by) or (by <= cy < ay):
                    xs.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                x0 = int(math.ceil(xs[i] - 0.5))
                x1 = int(math.floor(xs[i + 1] - 0.5)) + 1
                self.rect(x0, y, x1, y + 1, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        """Fills an ellipse with a one-pixel soft edge."""
        if rx <= 0 or ry <= 0:
            return
        for y in range(max(0, int(cy - ry - 1)), min(self.height, int(cy + ry + 2))):
            for x in range(max(0, int(cx - rx - 1)), min(self.width, int(cx + rx + 2))):
                dx = (x + 0.5 - cx) / rx
                dy = (y + 0.5 - cy) / ry
                dist = math.sqrt(dx * dx + dy * dy)
                cover = (1.0 - dist) * min(rx, ry) + 0.5
                if cover >= 1:
                    self.put(x, y, colour)
                elif cover > 0:
                    self.blend(x, y, colour, cover)

    def line(self, x0, y0, x1, y1, colour, width=1.0):
        """A thick straight line drawn as a quadrilateral."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        if length == 0:
            return
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                      (x0 - nx, y0 - ny)], colour)

    def half(self):
        """The picture at half size (box filter); odd sizes round down, at least 1."""
        w, h = max(1, self.width // 2), max(1, self.height // 2)
        out = Canvas(w, h)
        src, sw = self.data, self.width
        for y in range(h):
            y0 = min(2 * y, self.height - 1)
            y1 = min(2 * y + 1, self.height - 1)
            for x in range(w):
                x0 = min(2 * x, self.width - 1)
                x1 = min(2 * x + 1, self.width - 1)
                o = (y * w + x) * 4
                for c in range(4):
                    s = (src[(y0 * sw + x0) * 4 + c] + src[(y0 * sw + x1) * 4 + c] +
                         src[(y1 * sw + x0) * 4 + c] + src[(y1 * sw + x1) * 4 + c])
                    out.data[o + c] = (s + 2) // 4
        return out


def rgba(colour):
    if len(colour) == 4:
        return tuple(clamp(c) for c in colour)
    return (clamp(colour[0]), clamp(colour[1]), clamp(colour[2]), 255)


class ValueNoise:
    """Smooth two-dimensional value noise on a repeating lattice."""

    def __init__(self, rng, period=16):
        self.period = period
        self.values = [rng.random() for _ in range(period * period)]

    def at(self, x, y):
        p = self.period
        x0, y0 = math.floor(x), math.floor(y)
        fx, fy = x - x0, y - y0
        fx = fx * fx * (3 - 2 * fx)
        fy = fy * fy * (3 - 2 * fy)
        v = self.values
        a = v[(y0 % p) * p + (x0 % p)]
        b = v[(y0 % p) * p + ((x0 + 1) % p)]
        c = v[((y0 + 1) % p) * p + (x0 % p)]
        d = v[((y0 + 1) % p) * p + ((x0 + 1) % p)]
        top = a + (b - a) * fx
        low = c + (d - c) * fx
        return top + (low - top) * fy

    def fractal(self, x, y, octaves=3):
        """Sum of octaves, scaled to 0..1."""
        total, amp, norm = 0.0, 1.0, 0.0
        for _ in range(octaves):
            total += self.at(x, y) * amp
            norm += amp
            x, y, amp = x * 2, y * 2, amp / 2
        return total / norm
