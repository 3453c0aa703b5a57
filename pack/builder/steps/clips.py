"""clips/*.yaml -> ANIMATION/<name>.actor with its images in vfs/. Also makes a clip of any drawing used as one."""

import itertools
from dataclasses import dataclass
from typing import NamedTuple

from ..art.atlas import Atlas, density_for
from ..art.keyframes import flatten, read_actions
from ..art.library import MISSING, Library, split_reference
from ..binary import Writer
from ..cache import digest
from ..game_rules import FRAMES_PER_SECOND
from ..outline import Line, load_outlines
from ..source import blame
from .texts import LANGUAGES, localise_path

ORDER = -10
DEFAULT_FPS = 20
MAX_TICKS = 255
PLAIN, MIRRORED = 0, 4
NO_TINT = (0, 100, 100, 0xFFFFFFFF)
BASE_KEYS = 4


@dataclass
class AnimationClass:
    """A clip or a skeleton."""

    actions: list
    is_skeleton: bool = False
    localised: bool = False
    options: dict | None = None


class Animation(NamedTuple):
    """One action of one class. `size` is that of its collision box."""

    name: str
    class_number: int
    action: int
    size: tuple
    localised: bool

    def numbers(self):
        return self.class_number, self.action


def body_box(pack, action):
    """The action's collision box; where the source gives none, the size of its lowest picture."""
    if action.body:
        return action.body
    layers = list(action.layers)
    while layers and not layers[0].drawing:
        layers[:1] = layers[0].children
    size = pack.shared(Library).picture(layers[0].reference(0), action.where).size if layers else (0, 0)
    width, height = map(round, size)
    return -(width // 2), -(height // 2), width - width // 2, height - height // 2


def animation(pack, reference, where):
    """The Animation of `class:action` (the action's name or number), or of a drawing, which becomes a still clip."""
    classes = pack.names("class")
    with blame(where):
        name, colon, wanted = split_reference(reference)[0].partition(":")
    if not colon:
        picture = pack.shared(Library).picture(reference, where)
        name, wanted = f"still/{name.replace('/', '-')}-{digest(str(reference))[:8]}", "0"
        if name not in classes:
            still = Line("clip", where, children=[Line("action", where, [reference])])
            actions = read_actions(pack, still, DEFAULT_FPS)
            classes.declare(name, where, AnimationClass(actions, localised=picture.localised))
    found = classes.get(name, where)
    names = [action.name for action in found.actions] if found else []
    number = names.index(wanted) if wanted in names else int(wanted or 0) if (wanted or "0").isdigit() else -1
    if not 0 <= number < len(names):
        if found:
            pack.dangling(where, "animation", reference)
        return animation(pack, MISSING, where)
    left, top, right, bottom = body_box(pack, found.actions[number])
    return Animation(name, classes.number(name), number, (right - left, bottom - top), found.localised)


def declare(pack):
    library = pack.shared(Library)
    for line in load_outlines(pack, "clips/**/*.yaml"):
        line.expect("clip")
        line.allow(["time", "fps", "body", "attack", "density"])
        actions = read_actions(pack, line, DEFAULT_FPS)
        localised = any(library.picture(layer.reference(0.5), layer.where).localised
                        for action in actions for layer, _ in flatten(action.layers, 0.5))
        pack.names("class").declare(line.name(), line.where, AnimationClass(actions, False, localised, line.options))


class _Numbered(dict):
    """Gives each different value the next number."""

    def __missing__(self, value):
        self[value] = len(self)
        return self[value]


class _ClipWriter:
    """Samples the actions of one clip into frames, and writes them."""

    def __init__(self, pack, name, clip):
        self.pack, self.name, self.actions = pack, name, clip.actions
        self.timelines = [self._sample(action) for action in clip.actions]
        shown = [entry for timeline in self.timelines for _, frame in timeline for entry in frame]
        self.density = (clip.options or {}).get("density") or density_for({picture for picture, _, _ in shown})
        self.atlases = {additive: Atlas([picture for picture, adds, _ in shown if adds == additive], self.density, True)
                        for additive in sorted({adds for _, adds, _ in shown})}
        self.modules, self.tints, self.frames, self.bodies, self.attacks = (_Numbered() for _ in range(5))

    def _sample(self, action):
        """(ticks, [(picture, additive, pose)]) of each step."""
        library = self.pack.shared(Library)
        # A clip's player moves on by one tick a frame of the game.
        ticks = max(1, round(action.seconds * FRAMES_PER_SECOND))
        moves = action.cues or any(layer.moves() for layer in action.layers)
        count = min(MAX_TICKS, ticks, max(1, round(action.seconds * action.fps))) if moves else 1
        return [(min(MAX_TICKS, ticks * (step + 1) // count - ticks * step // count),
                 [(library.picture(layer.reference(step / count), layer.where), layer.additive, pose)
                  for layer, pose in flatten(action.layers, step / count)]) for step in range(count)]

    def _element(self, picture, additive, pose):
        rectangle = self.atlases[additive].rectangles[picture.key]
        tint = (round(pose.rot + (180 if pose.sy < 0 else 0)) % 360, round(100 * abs(pose.sx) / self.density),
                round(100 * abs(pose.sy) / self.density), pose.colour.argb())
        return (MIRRORED if pose.sx * pose.sy < 0 else PLAIN,
                self.modules[list(self.atlases).index(additive), rectangle],
                round(pose.x) - rectangle[2] // 2, round(pose.y) - rectangle[3] // 2,
                -1 if tint == NO_TINT else self.tints[tint])

    def _frame(self, action, shown):
        body = body_box(self.pack, action)
        elements = tuple(self._element(*entry) for entry in shown)
        return self.frames[self.bodies[body], self.attacks[action.attack or body], elements]

    def _write_sequences(self, out):
        for action, timeline in zip(self.actions, self.timelines):
            for step, (ticks, shown) in enumerate(timeline):
                cues = [cue for cue in action.cues
                        if min(int(cue.get("at", 0) * len(timeline)), len(timeline) - 1) == step]
                sounds = [self.pack.names("sound").number(cue.name(), cue.where) for cue in cues if cue.kind == "sound"]
                keys = {int(cue.name()): cue.get("value", 1) for cue in cues if cue.kind == "key"}
                out.i16(*(keys.pop(kind, 0) for kind in range(BASE_KEYS)))
                out.u8(ticks).i16(self._frame(action, shown), sounds[0] if sounds else -1, 0, 0)
                for pair in out.counted(keys.items()):
                    out.i16(*pair)
                out.i16(0)
        return out

    def _write_image(self, additive, atlas):
        stem = self.name + "-add" * additive
        names = [f"{stem}.png"] + [f"{stem}-{language}.png" for language in LANGUAGES[1:] if atlas.localised]
        for name, language in zip(names, LANGUAGES):
            self.pack.write(f"vfs/{name}", atlas.png(language))
            if additive:
                self.pack.names("additive image").declare(name, None)
        if atlas.localised:
            localise_path(self.pack, [f"vfs/{name}" for name in names])
        return names[0]

    def write(self):
        sequences = self._write_sequences(Writer())
        out = Writer().i8(0).u8(len(self.atlases))
        for additive, atlas in self.atlases.items():
            out.string(self._write_image(additive, atlas)).i8(0)
        for image, rectangle in out.counted(self.modules):
            out.i8(image).i16(*rectangle)
        out.i16(0, 0, 0)
        for body, attack, _ in out.counted(self.frames):
            out.u8(body, attack)
        counts = [len(elements) for _, _, elements in self.frames]
        out.u8(*counts).u16(*_starts(counts))
        for code, module, x, y, tint in out.counted(element for _, _, elements in self.frames for element in elements):
            out.i8(code).i16(module, x, y, 0, 0, tint, 0)
        counts = [len(timeline) for timeline in out.counted(self.timelines)]
        out.i8(*[0] * len(counts)).u8(*counts).i16(*_starts(counts))
        out.i16(sum(counts)).raw(sequences)
        for boxes in (self.bodies, self.attacks):
            for box in out.counted(boxes):
                out.i16(*box)
        out.i16(0)
        for rotation, scale_x, scale_y, colour in out.counted(self.tints):
            out.i16(rotation).i32(scale_x, scale_y).u32(colour)
        self.pack.write(f"ANIMATION/{self.name}.actor", out)


def _starts(counts):
    """Where each run begins in a list of runs, and where the last one ends."""
    return itertools.accumulate(counts, initial=0)


def finish(pack):
    classes = pack.names("class")
    for name, clip in classes.values.items():
        if not clip.is_skeleton:
            with blame(classes.places[name]):
                _ClipWriter(pack, name, clip).write()
