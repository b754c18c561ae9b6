"""Texture pictures: bricks, planks, grass, metal, water, foliage and the like.

Every pattern is a function (size, rng) -> Canvas of size x size pixels; colours and
details vary with the random generator, so two textures of one pattern differ.
"""

import math

from .raster import Canvas, ValueNoise, clamp, mix


def painted(size, px):
    """A size x size picture whose pixel (x, y) is px(x, y)."""
    c = Canvas(size, size)
    c.fill_fn(px)
    return c


def _tint(rng, base, spread=30):
    return tuple(clamp(c + rng.randint(-spread, spread)) for c in base)


def bricks(size, rng):
    brick = _tint(rng, (165, 70, 50))
    mortar = _tint(rng, (200, 195, 185), 10)
    noise = ValueNoise(rng, 16)
    rows = rng.choice((8, 10, 12))
    bh = size / rows
    bw = bh * 2.2

    def px(x, y):
        row = int(y / bh)
        off = (bw / 2) if row % 2 else 0
        col = int((x + off) / bw)
        in_y = y - row * bh
        in_x = (x + off) - col * bw
        n = noise.fractal(x / 6, y / 6)
        if in_y < 2 or in_x < 2:
            return mix(mortar, (150, 150, 145), n * 0.4)
        shade = 0.8 + 0.4 * ((row * 7 + col * 13) % 5) / 5
        return tuple(clamp(c * shade * (0.85 + 0.3 * n)) for c in brick)

    return painted(size, px)


def roof_tiles(size, rng):
    tile = _tint(rng, (140, 55, 40))
    rows = rng.choice((6, 8))
    th = size / rows

    def px(x, y):
        row = int(y / th)
        t = (y - row * th) / th
        off = (th / 2) if row % 2 else 0
        u = ((x + off) % (th * 0.9)) / (th * 0.9)
        curve = 0.75 + 0.25 * math.sin(u * math.pi)
        return tuple(clamp(c * curve * (0.65 + 0.45 * t)) for c in tile)

    return painted(size, px)


def planks(size, rng):
    wood = _tint(rng, (150, 105, 60), 25)
    noise = ValueNoise(rng, 8)
    count = rng.choice((4, 6, 8))
    pw = size / count

    def px(x, y):
        plank = int(x / pw)
        grain = math.sin((x * 0.9 + noise.fractal(x / 10, y / 40 + plank) * 14) * 1.3)
        shade = 0.75 + 0.15 * grain + 0.1 * ((plank * 5) % 3)
        if x - plank * pw < 1.5:
            shade = 0.35
        return tuple(clamp(c * shade) for c in wood)

    return painted(size, px)


def grass(size, rng):
    low, high = _tint(rng, (55, 100, 35), 15), _tint(rng, (120, 170, 70), 15)
    noise = ValueNoise(rng, 16)

    def px(x, y):
        n = noise.fractal(x / 5, y / 5, 4)
        blade = 0.5 + 0.5 * math.sin(x * 1.7 + y * 0.3 + n * 9)
        return mix(low, high, n * 0.7 + blade * 0.3)

    return painted(size, px)


def gravel(size, rng):
    base = _tint(rng, (125, 120, 112), 15)
    noise = ValueNoise(rng, 32)

    def px(x, y):
        n = noise.fractal(x / 2, y / 2, 3)
        speck = ((x * 73856093) ^ (y * 19349663) ^ rng_bits) & 255
        f = 0.55 + 0.7 * n + (0.2 if speck > 235 else 0)
        return tuple(clamp(c * f) for c in base)

    rng_bits = rng.getrandbits(16)
    return painted(size, px)


def cobbles(size, rng):
    stone = _tint(rng, (120, 115, 110), 20)
    cells = rng.choice((6, 8))
    cw = size / cells
    centres = {(i, j): (rng.random() * 0.5 + 0.25, rng.random() * 0.5 + 0.25,
                        0.75 + 0.35 * rng.random())
               for i in range(cells) for j in range(cells)}

    def px(x, y):
        gx, gy = x / cw, y / cw
        best, second, shade = 9.0, 9.0, 1.0
        for j in range(int(gy) - 1, int(gy) + 2):
            for i in range(int(gx) - 1, int(gx) + 2):
                cx, cy, s = centres[(i % cells, j % cells)]
                d = math.hypot(gx - (i + cx), gy - (j + cy))
                if d < best:
                    best, second, shade = d, best, s
                elif d < second:
                    second = d
        if second - best < 0.08:
            return (60, 58, 55)
        return tuple(clamp(c * shade * (1.1 - best * 0.5)) for c in stone)

    return painted(size, px)


def metal(size, rng):
    paint = _tint(rng, rng.choice(((40, 80, 140), (150, 30, 30), (40, 100, 60), (60, 60, 65))))
    rust = (130, 70, 35)
    noise = ValueNoise(rng, 16)
    step = size / 4

    def px(x, y):
        n = noise.fractal(x / 8, y / 8, 4)
        colour = mix(paint, rust, max(0.0, n - 0.62) * 2.5)
        ex, ey = x % step, y % step
        if ex < 1.5 or ey < 1.5:
            return tuple(clamp(c * 0.5) for c in colour)
        if math.hypot(ex - 6, ey - 6) < 2.2 or math.hypot(ex - step + 6, ey - 6) < 2.2:
            return tuple(clamp(c * 1.35 + 20) for c in colour)
        return tuple(clamp(c * (0.85 + 0.2 * (1 - ey / step))) for c in colour)

    return painted(size, px)


def facade(size, rng):
    wall = _tint(rng, rng.choice(((220, 205, 170), (190, 175, 160), (235, 225, 210))), 15)
    frame = _tint(rng, (240, 240, 235), 10)
    glass = _tint(rng, (70, 100, 130), 15)
    cols = rng.choice((3, 4))
    cell = size / cols

    def px(x, y):
        u, v = (x % cell) / cell, (y % cell) / cell
        if 0.25 < u < 0.75 and 0.2 < v < 0.8:
            if 0.3 < u < 0.7 and 0.25 < v < 0.75:
                if abs(u - 0.5) < 0.02 or abs(v - 0.45) < 0.02:
                    return frame
                return mix(glass, (170, 200, 220), (0.75 - v) * 0.8)
            return frame
        return tuple(clamp(c * (0.92 + 0.08 * math.sin(y * 0.7))) for c in wall)

    return painted(size, px)


def water(size, rng):
    deep, light = _tint(rng, (20, 70, 110), 15), _tint(rng, (90, 160, 190), 15)
    noise = ValueNoise(rng, 8)

    def px(x, y):
        t = 2 * math.pi / size
        w = math.sin(x * t * 3 + noise.fractal(x / 12, y / 12) * 5) * math.sin(y * t * 2)
        return mix(deep, light, 0.5 + 0.45 * w)

    return painted(size, px)


def asphalt(size, rng):
    base = _tint(rng, (70, 70, 72), 8)
    noise = ValueNoise(rng, 32)
    dash = rng.choice((True, False))

    def px(x, y):
        n = noise.fractal(x / 2, y / 2, 2)
        if abs(x - size / 2) < size / 40 and (not dash or (y // (size // 4)) % 2 == 0):
            return (235, 235, 225)
        return tuple(clamp(c * (0.8 + 0.4 * n)) for c in base)

    return painted(size, px)


def foliage(size, rng):
    """Leaves on a transparent ground (for alpha-tested textures)."""
    c = Canvas(size, size, (40, 70, 30, 0))
    green = _tint(rng, (60, 120, 40), 20)
    for _ in range(size // 2):
        x, y = rng.random() * size, rng.random() * size
        r = size / 18 * (0.6 + rng.random())
        shade = 0.7 + 0.5 * rng.random()
        c.ellipse(x, y, r, r * 0.6, tuple(clamp(v * shade) for v in green) + (255,))
    return c


def fence(size, rng):
    """Vertical boards with transparent gaps."""
    wood = _tint(rng, (120, 85, 50), 20)
    boards = rng.choice((5, 6, 8))
    bw = size / boards
    c = Canvas(size, size, (0, 0, 0, 0))
    for b in range(boards):
        x0 = b * bw + bw * 0.12
        x1 = (b + 1) * bw - bw * 0.12
        shade = 0.8 + 0.3 * rng.random()
        colour = tuple(clamp(v * shade) for v in wood) + (255,)
        c.polygon([(x0, size * 0.08), ((x0 + x1) / 2, 0), (x1, size * 0.08), (x1, size),
                   (x0, size)], colour)
    c.rect(0, size * 0.25, size, size * 0.32, wood + (255,))
    c.rect(0, size * 0.72, size, size * 0.79, wood + (255,))
    return c


def signal_plate(size, rng):
    c = Canvas(size, size, (25, 25, 28, 255))
    lamps = rng.choice((((220, 40, 30), (240, 200, 40), (40, 200, 80)),
                        ((220, 40, 30), (40, 200, 80)), ((240, 240, 230), (220, 40, 30))))
    n = len(lamps)
    for i, colour in enumerate(lamps):
        cy = size * (i + 0.5) / n
        c.ellipse(size / 2, cy, size * 0.3, size * 0.3 / max(1, n / 2.2), (10, 10, 10))
        c.ellipse(size / 2, cy, size * 0.2, size * 0.2 / max(1, n / 2.2), colour)
    c.rect(0, 0, size, 3, (200, 200, 200))
    c.rect(0, size - 3, size, size, (200, 200, 200))
    return c


def normal_map(size, rng):
    """A bump pattern stored as a tangent-space normal map."""
    noise = ValueNoise(rng, 8)
    scale = size / 8

    def height(x, y):
        return noise.fractal(x / scale, y / scale, 3)

    def px(x, y):
        dx = (height(x + 1, y) - height(x - 1, y)) * 6
        dy = (height(x, y + 1) - height(x, y - 1)) * 6
        length = math.sqrt(dx * dx + dy * dy + 1)
        return (clamp((-dx / length * 0.5 + 0.5) * 255), clamp((-dy / length * 0.5 + 0.5) * 255),
                clamp((1 / length * 0.5 + 0.5) * 255))

    return painted(size, px)


def sky(size, rng):
    top, horizon = _tint(rng, (60, 110, 190), 15), _tint(rng, (200, 220, 240), 10)
    noise = ValueNoise(rng, 8)

    def px(x, y):
        base = mix(top, horizon, y / size)
        cloud = max(0.0, noise.fractal(x / 16, y / 8, 4) - 0.55) * 2.5
        return mix(base, (250, 250, 250), min(1.0, cloud))

    return painted(size, px)


def concrete(size, rng):
    base = _tint(rng, (165, 162, 155), 12)
    noise = ValueNoise(rng, 16)
    seam = size // rng.choice((2, 4))

    def px(x, y):
        if x % seam == 0 or y % seam == 0:
            return tuple(clamp(c * 0.6) for c in base)
        n = noise.fractal(x / 4, y / 4, 4)
        return tuple(clamp(c * (0.85 + 0.3 * n)) for c in base)

    return painted(size, px)


def track(size, rng):
    """Sleepers and two rails seen from above, on ballast."""
    c = gravel(size, rng)
    sleeper = _tint(rng, rng.choice(((95, 70, 50), (150, 150, 145))), 10)
    count = rng.choice((4, 5))
    for i in range(count):
        y = (i + 0.5) * size / count
        c.rect(size * 0.12, y - size * 0.05, size * 0.88, y + size * 0.05, sleeper)
    for rx in (0.3, 0.7):
        c.rect(size * rx - size * 0.025, 0, size * rx + size * 0.025, size, (110, 105, 100))
        c.rect(size * rx - size * 0.01, 0, size * rx + size * 0.01, size, (200, 200, 205))
    return c


def livery(size, rng):
    """A painted vehicle side: a base colour with stripes and a dark window band."""
    body = _tint(rng, rng.choice(((160, 30, 30), (30, 80, 150), (40, 110, 60), (210, 170, 40))))
    stripe = _tint(rng, (235, 235, 230), 10)
    c = Canvas(size, size, body)
    c.rect(0, size * 0.2, size, size * 0.42, (35, 40, 50))
    for i in range(4):
        x = i * size / 4 + size * 0.03
        c.rect(x, size * 0.22, x + size * 0.18, size * 0.4, (120, 150, 175))
    c.rect(0, size * 0.6, size, size * 0.66, stripe)
    c.rect(0, size * 0.9, size, size, (40, 40, 40))
    return c


def corrugated(size, rng):
    colour = _tint(rng, rng.choice(((180, 60, 40), (40, 90, 150), (200, 150, 30), (90, 95, 90))))
    period = size / rng.choice((12, 16))

    def px(x, y):
        return tuple(clamp(c * (0.7 + 0.3 * math.sin(2 * math.pi * x / period))) for c in colour)

    return painted(size, px)


def rock(size, rng):
    base = _tint(rng, (130, 120, 105), 15)
    noise = ValueNoise(rng, 8)

    def px(x, y):
        n = noise.fractal(x / 10, y / 10, 5)
        crack = abs(math.sin(n * 18))
        return tuple(clamp(c * (0.5 + 0.7 * n) * (0.6 if crack < 0.08 else 1.0)) for c in base)

    return painted(size, px)


def stripes(size, rng):
    """Diagonal warning stripes."""
    a = _tint(rng, (230, 190, 30), 10)
    b = (30, 30, 30)
    width = size / rng.choice((4, 6))

    def px(x, y):
        return a if int((x + y) / width) % 2 == 0 else b

    return painted(size, px)


def height_field(size, rng):
    noise = ValueNoise(rng, 8)

    def px(x, y):
        v = clamp(noise.fractal(x / (size / 8), y / (size / 8), 5) * 255)
        return (v, v, v)

    return painted(size, px)


PATTERNS = {
    "bricks": bricks, "roof": roof_tiles, "planks": planks, "grass": grass,
    "gravel": gravel, "cobbles": cobbles, "metal": metal, "facade": facade,
    "water": water, "asphalt": asphalt, "foliage": foliage, "fence": fence,
    "signal": signal_plate, "normal": normal_map, "sky": sky, "concrete": concrete,
    "track": track, "livery": livery, "corrugated": corrugated, "rock": rock,
    "stripes": stripes, "height": height_field,
}
