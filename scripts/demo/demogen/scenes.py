"""Catalogue pictures: a simple drawing of a model of each kind (a house, a
locomotive, a signal, ...) on sky and ground. Drawn in proportions of the picture, so
the small and the large picture of a model show the same scene."""

from .raster import Canvas, clamp


def _colour(rng, choices, spread=20):
    base = rng.choice(choices)
    return tuple(clamp(c + rng.randint(-spread, spread)) for c in base)


def _dark(colour, f=0.6):
    return tuple(clamp(c * f) for c in colour)


class _Scene:
    """Helpers that take coordinates as fractions of the picture."""

    def __init__(self, canvas):
        self.c = canvas
        self.w, self.h = canvas.width, canvas.height

    def rect(self, x0, y0, x1, y1, colour):
        self.c.rect(x0 * self.w, y0 * self.h, x1 * self.w, y1 * self.h, colour)

    def poly(self, points, colour):
        self.c.polygon([(x * self.w, y * self.h) for x, y in points], colour)

    def circle(self, x, y, r, colour):
        self.c.ellipse(x * self.w, y * self.h, r * self.h, r * self.h, colour)

    def oval(self, x, y, rx, ry, colour):
        self.c.ellipse(x * self.w, y * self.h, rx * self.w, ry * self.h, colour)

    def line(self, x0, y0, x1, y1, colour, width):
        self.c.line(x0 * self.w, y0 * self.h, x1 * self.w, y1 * self.h, colour, width * self.h)


def _backdrop(s, rng, horizon=0.62, ground=None):
    sky_top = _colour(rng, ((70, 120, 200), (100, 150, 215), (150, 170, 200)))
    s.c.vertical_gradient(sky_top, (225, 235, 245), 0, int(horizon * s.h))
    ground = ground or _colour(rng, ((80, 140, 60), (110, 150, 70), (95, 125, 60)))
    s.c.vertical_gradient(_dark(ground, 0.85), ground, int(horizon * s.h), s.h)
    for _ in range(rng.randint(1, 3)):
        x, y = rng.uniform(0.1, 0.9), rng.uniform(0.08, 0.3)
        for k in range(3):
            s.oval(x + (k - 1) * 0.05, y + (0.01 if k != 1 else 0), 0.06, 0.045, (248, 248, 250))


def _window_row(s, x0, x1, y0, y1, count, glass, frame):
    width = (x1 - x0) / count
    for i in range(count):
        wx = x0 + i * width + width * 0.2
        s.rect(wx - 0.006, y0 - 0.01, wx + width * 0.6 + 0.006, y1 + 0.01, frame)
        s.rect(wx, y0, wx + width * 0.6, y1, glass)


def house(s, rng):
    _backdrop(s, rng)
    wall = _colour(rng, ((225, 210, 175), (200, 120, 90), (235, 230, 220), (190, 180, 160)))
    roof = _colour(rng, ((150, 55, 40), (70, 70, 80), (120, 80, 50)))
    x0, x1 = rng.uniform(0.2, 0.3), rng.uniform(0.7, 0.8)
    top = rng.uniform(0.35, 0.45)
    s.rect(x0, top, x1, 0.82, wall)
    s.poly([(x0 - 0.04, top), ((x0 + x1) / 2, top - 0.22), (x1 + 0.04, top)], roof)
    floors = 2 if top < 0.42 else 1
    for f in range(floors):
        y = top + 0.06 + f * 0.18
        _window_row(s, x0, x1, y, y + 0.1, rng.choice((3, 4)), (90, 120, 150), (245, 245, 240))
    door = (x0 + x1) / 2
    s.rect(door - 0.035, 0.68, door + 0.035, 0.82, _dark(roof))


def station(s, rng):
    _backdrop(s, rng)
    wall = _colour(rng, ((200, 120, 90), (220, 200, 160)))
    s.rect(0.1, 0.4, 0.9, 0.78, wall)
    s.poly([(0.06, 0.4), (0.2, 0.28), (0.8, 0.28), (0.94, 0.4)], (90, 90, 100))
    s.rect(0.44, 0.16, 0.56, 0.4, wall)
    s.poly([(0.42, 0.16), (0.5, 0.08), (0.58, 0.16)], (90, 90, 100))
    s.circle(0.5, 0.23, 0.035, (250, 250, 245))
    _window_row(s, 0.12, 0.88, 0.48, 0.62, 6, (80, 110, 140), (240, 240, 230))
    s.rect(0.0, 0.78, 1.0, 0.86, (150, 145, 140))
    s.rect(0.0, 0.86, 1.0, 0.9, (100, 90, 80))


def tower(s, rng):
    _backdrop(s, rng)
    body = _colour(rng, ((190, 110, 80), (200, 200, 195)))
    s.rect(0.42, 0.35, 0.58, 0.85, body)
    s.rect(0.32, 0.15, 0.68, 0.38, _colour(rng, ((120, 120, 130), (160, 90, 60))))
    s.poly([(0.3, 0.15), (0.5, 0.04), (0.7, 0.15)], (80, 80, 90))
    _window_row(s, 0.34, 0.66, 0.22, 0.3, 3, (80, 110, 140), (230, 230, 225))


def factory(s, rng):
    _backdrop(s, rng)
    wall = _colour(rng, ((160, 80, 60), (150, 150, 150)))
    s.rect(0.1, 0.45, 0.75, 0.84, wall)
    for i in range(3):
        x = 0.1 + i * 0.217
        s.poly([(x, 0.45), (x + 0.217, 0.32), (x + 0.217, 0.45)], _dark(wall, 0.7))
    s.rect(0.78, 0.1, 0.86, 0.84, _dark(wall, 0.9))
    for k in range(3):
        s.oval(0.82 + k * 0.04, 0.08 - k * 0.025, 0.03 + k * 0.01, 0.025, (190, 190, 195))
    _window_row(s, 0.12, 0.73, 0.55, 0.7, 5, (110, 130, 150), (60, 60, 60))


def church(s, rng):
    _backdrop(s, rng)
    wall = _colour(rng, ((230, 225, 210), (200, 190, 170)))
    s.rect(0.35, 0.45, 0.85, 0.84, wall)
    s.poly([(0.33, 0.45), (0.6, 0.3), (0.87, 0.45)], (110, 60, 50))
    s.rect(0.18, 0.25, 0.34, 0.84, wall)
    s.poly([(0.16, 0.25), (0.26, 0.02), (0.36, 0.25)], (60, 90, 80))
    s.circle(0.26, 0.35, 0.04, (90, 90, 100))
    for i in range(3):
        x = 0.42 + i * 0.14
        s.rect(x, 0.55, x + 0.06, 0.72, (90, 110, 150))


def bridge(s, rng):
    _backdrop(s, rng, 0.55, (60, 110, 150))
    steel = _colour(rng, ((70, 90, 110), (120, 50, 40), (60, 60, 60)))
    s.rect(0.0, 0.48, 1.0, 0.53, steel)
    for i in range(6):
        x = i / 5
        s.line(x, 0.48, x + 0.1, 0.3, steel, 0.015)
        s.line(x + 0.1, 0.3, x + 0.2, 0.48, steel, 0.015)
    s.rect(0.0, 0.29, 1.0, 0.31, steel)
    for x in (0.2, 0.8):
        s.rect(x - 0.04, 0.53, x + 0.04, 1.0, (150, 140, 130))


def tree(s, rng):
    _backdrop(s, rng)
    for _ in range(rng.randint(1, 3)):
        x = rng.uniform(0.25, 0.75)
        h = rng.uniform(0.45, 0.7)
        s.rect(x - 0.02, 0.85 - h * 0.4, x + 0.02, 0.86, (100, 70, 45))
        green = _colour(rng, ((50, 110, 40), (80, 130, 50), (40, 90, 50)))
        if rng.random() < 0.5:
            for k in range(3):
                y = 0.85 - h + k * h * 0.22
                s.poly([(x - 0.08 - k * 0.04, y + 0.2), (x, y - 0.02),
                        (x + 0.08 + k * 0.04, y + 0.2)], _dark(green, 0.8 + k * 0.1))
        else:
            s.oval(x, 0.85 - h * 0.7, 0.12, h * 0.35, green)
            s.oval(x - 0.04, 0.85 - h * 0.75, 0.06, h * 0.15, _dark(green, 1.2))


def rocks(s, rng):
    _backdrop(s, rng)
    for _ in range(rng.randint(3, 5)):
        x, w = rng.uniform(0.15, 0.8), rng.uniform(0.12, 0.25)
        top = rng.uniform(0.35, 0.6)
        grey = _colour(rng, ((130, 125, 115), (110, 105, 100)))
        s.poly([(x - w, 0.86), (x - w * 0.6, top + 0.08), (x, top), (x + w * 0.7, top + 0.1),
                (x + w, 0.86)], grey)


def fence_scene(s, rng):
    _backdrop(s, rng)
    wood = _colour(rng, ((120, 85, 50), (230, 230, 225)))
    for i in range(12):
        x = 0.05 + i * 0.08
        s.poly([(x, 0.8), (x, 0.52), (x + 0.02, 0.49), (x + 0.04, 0.52), (x + 0.04, 0.8)], wood)
    s.rect(0.0, 0.57, 1.0, 0.6, _dark(wood, 0.8))
    s.rect(0.0, 0.72, 1.0, 0.75, _dark(wood, 0.8))


def lamp(s, rng):
    _backdrop(s, rng)
    pole = _colour(rng, ((60, 70, 60), (40, 40, 45)))
    s.rect(0.48, 0.2, 0.52, 0.86, pole)
    s.rect(0.44, 0.84, 0.56, 0.88, pole)
    s.poly([(0.42, 0.22), (0.5, 0.12), (0.58, 0.22)], pole)
    s.rect(0.44, 0.22, 0.56, 0.3, (250, 230, 150))


def vehicle(s, rng, kind):
    _backdrop(s, rng, 0.6, (120, 110, 95))
    s.rect(0.0, 0.8, 1.0, 0.84, (150, 140, 130))
    body = _colour(rng, ((160, 30, 30), (30, 80, 150), (40, 110, 60), (200, 160, 30),
                         (40, 40, 45)))
    glass = (120, 150, 175)
    if kind == "steam":
        s.rect(0.15, 0.4, 0.62, 0.7, (35, 35, 40))
        s.rect(0.62, 0.28, 0.85, 0.7, body)
        s.rect(0.66, 0.33, 0.8, 0.45, glass)
        s.rect(0.22, 0.25, 0.28, 0.4, (35, 35, 40))
        for k in range(3):
            s.oval(0.25 + k * 0.05, 0.2 - k * 0.05, 0.04 + k * 0.01, 0.03, (215, 215, 220))
        wheels = [(0.25, 0.09), (0.42, 0.09), (0.58, 0.09), (0.76, 0.06)]
    elif kind in ("loco", "wagon", "tram"):
        top = 0.3 if kind != "wagon" else 0.35
        s.rect(0.06, top, 0.94, 0.72, body)
        s.rect(0.06, top - 0.03, 0.94, top, _dark(body, 0.6))
        count = 3 if kind == "loco" else 6
        _window_row(s, 0.1, 0.9, top + 0.06, top + 0.18, count, glass, _dark(body, 0.7))
        s.rect(0.06, 0.6, 0.94, 0.63, (235, 235, 230))
        if kind == "loco":
            s.line(0.4, top - 0.03, 0.5, top - 0.15, (50, 50, 50), 0.01)
            s.line(0.5, top - 0.15, 0.6, top - 0.03, (50, 50, 50), 0.01)
        wheels = [(0.18, 0.055), (0.3, 0.055), (0.7, 0.055), (0.82, 0.055)]
    elif kind == "freight":
        s.rect(0.08, 0.38, 0.92, 0.72, body)
        for i in range(7):
            s.rect(0.1 + i * 0.12, 0.4, 0.11 + i * 0.12, 0.7, _dark(body, 0.75))
        wheels = [(0.2, 0.055), (0.32, 0.055), (0.68, 0.055), (0.8, 0.055)]
    elif kind == "bus":
        s.rect(0.06, 0.36, 0.94, 0.76, body)
        _window_row(s, 0.08, 0.92, 0.42, 0.56, 6, glass, _dark(body, 0.7))
        wheels = [(0.22, 0.07), (0.78, 0.07)]
    elif kind == "truck":
        s.rect(0.06, 0.4, 0.3, 0.76, body)
        s.rect(0.1, 0.45, 0.26, 0.56, glass)
        s.rect(0.32, 0.3, 0.94, 0.74, _colour(rng, ((200, 200, 200), (90, 100, 90))))
        wheels = [(0.18, 0.07), (0.62, 0.07), (0.8, 0.07)]
    elif kind == "ship":
        _backdrop(s, rng, 0.6, (50, 100, 150))
        s.poly([(0.08, 0.55), (0.92, 0.55), (0.82, 0.75), (0.16, 0.75)], body)
        s.rect(0.55, 0.35, 0.78, 0.55, (240, 240, 235))
        _window_row(s, 0.56, 0.77, 0.4, 0.46, 3, glass, (200, 200, 200))
        s.rect(0.62, 0.2, 0.67, 0.35, (40, 40, 40))
        wheels = []
    else:  # plane
        s.oval(0.5, 0.45, 0.38, 0.07, (230, 230, 235))
        s.poly([(0.45, 0.45), (0.6, 0.45), (0.42, 0.7), (0.36, 0.7)], _dark(body, 1.0))
        s.poly([(0.12, 0.45), (0.2, 0.45), (0.14, 0.28), (0.1, 0.28)], body)
        wheels = []
    for x, r in wheels:
        s.circle(x, 0.78, r, (30, 30, 30))
        s.circle(x, 0.78, r * 0.45, (150, 150, 150))


def signal(s, rng, kind):
    _backdrop(s, rng)
    mast = (70, 70, 75) if kind != "semaphore" else (200, 200, 200)
    s.rect(0.48, 0.15, 0.52, 0.86, mast)
    if kind == "light":
        s.rect(0.4, 0.15, 0.6, 0.5, (25, 25, 28))
        for k, colour in enumerate(((220, 40, 30), (240, 200, 40), (40, 200, 80))):
            s.circle(0.5, 0.21 + k * 0.11, 0.04, colour if k == rng.randint(0, 2) else
                     _dark(colour, 0.35))
    elif kind == "semaphore":
        s.line(0.5, 0.22, 0.78, 0.1 if rng.random() < 0.5 else 0.22, (200, 30, 30), 0.05)
        s.circle(0.78, 0.16, 0.03, (245, 245, 245))
    else:
        s.rect(0.36, 0.18, 0.64, 0.38, (245, 245, 240))
        s.rect(0.38, 0.2, 0.62, 0.36, _colour(rng, ((30, 90, 160), (200, 40, 40))))


def track_scene(s, rng, kind):
    _backdrop(s, rng, 0.4)
    bed = (130, 125, 115) if kind != "road" else (75, 75, 78)
    if kind == "canal":
        bed = (50, 100, 150)
    s.poly([(0.46, 0.4), (0.54, 0.4), (0.95, 1.0), (0.05, 1.0)], bed)
    if kind in ("track", "switch"):
        for i in range(12):
            t = (i / 12) ** 1.6
            y = 0.42 + t * 0.58
            half = 0.04 + t * 0.4
            s.rect(0.5 - half, y, 0.5 + half, y + 0.005 + t * 0.025, (110, 80, 55))
        for side in (-1, 1):
            s.line(0.5 + side * 0.015, 0.4, 0.5 + side * 0.28, 1.0, (200, 200, 205), 0.012)
        if kind == "switch":
            s.line(0.51, 0.55, 0.98, 0.8, (200, 200, 205), 0.012)
            s.line(0.52, 0.62, 1.1, 0.95, (200, 200, 205), 0.012)
    elif kind in ("road", "tram"):
        for i in range(6):
            t = i / 6
            s.line(0.5, 0.42 + t * 0.58, 0.5, 0.45 + t * 0.58, (240, 240, 230), 0.01)
        if kind == "tram":
            for side in (-1, 1):
                s.line(0.47 + side * 0.01, 0.4, 0.25 + side * 0.12, 1.0, (175, 175, 180), 0.008)
    else:
        for i in range(5):
            y = 0.5 + i * 0.1
            s.line(0.3 + i * 0.02, y, 0.45 + i * 0.03, y, (120, 170, 200), 0.006)
    s.rect(0.0, 0.4, 1.0, 0.41, (90, 120, 80))


def goods(s, rng):
    _backdrop(s, rng, 0.55, (150, 140, 120))
    kind = rng.choice(("crates", "barrels", "logs"))
    if kind == "crates":
        for i in range(3):
            for j in range(3 - i):
                x, y = 0.2 + j * 0.2 + i * 0.1, 0.85 - (i + 1) * 0.2
                wood = _colour(rng, ((170, 120, 70), (150, 105, 60)))
                s.rect(x, y, x + 0.19, y + 0.19, wood)
                s.line(x, y, x + 0.19, y + 0.19, _dark(wood), 0.012)
    elif kind == "barrels":
        colour = _colour(rng, ((40, 80, 150), (160, 40, 30), (60, 120, 60)))
        for i in range(5):
            x = 0.18 + i * 0.16
            s.rect(x - 0.06, 0.5, x + 0.06, 0.85, colour)
            s.rect(x - 0.06, 0.58, x + 0.06, 0.6, _dark(colour))
            s.rect(x - 0.06, 0.74, x + 0.06, 0.76, _dark(colour))
    else:
        for row in range(3):
            for k in range(4 - row):
                x = 0.24 + k * 0.17 + row * 0.085
                y = 0.78 - row * 0.15
                s.circle(x, y, 0.085, (140, 95, 60))
                s.circle(x, y, 0.06, (200, 165, 110))


SCENES = {
    "house": house, "station": station, "tower": tower, "factory": factory,
    "church": church, "bridge": bridge, "tree": tree, "rocks": rocks, "fence": fence_scene,
    "lamp": lamp, "goods": goods,
    "steam": lambda s, r: vehicle(s, r, "steam"), "loco": lambda s, r: vehicle(s, r, "loco"),
    "wagon": lambda s, r: vehicle(s, r, "wagon"), "tram": lambda s, r: vehicle(s, r, "tram"),
    "freight": lambda s, r: vehicle(s, r, "freight"), "bus": lambda s, r: vehicle(s, r, "bus"),
    "truck": lambda s, r: vehicle(s, r, "truck"), "ship": lambda s, r: vehicle(s, r, "ship"),
    "plane": lambda s, r: vehicle(s, r, "plane"),
    "light": lambda s, r: signal(s, r, "light"),
    "semaphore": lambda s, r: signal(s, r, "semaphore"),
    "sign": lambda s, r: signal(s, r, "sign"),
    "track": lambda s, r: track_scene(s, r, "track"),
    "switch": lambda s, r: track_scene(s, r, "switch"),
    "road": lambda s, r: track_scene(s, r, "road"),
    "tramway": lambda s, r: track_scene(s, r, "tram"),
    "canal": lambda s, r: track_scene(s, r, "canal"),
}


def draw(kind, width, height, rng):
    """The picture of one model: the same rng state gives the same scene at any size."""
    canvas = Canvas(width, height)
    SCENES[kind](_Scene(canvas), rng)
    return canvas
