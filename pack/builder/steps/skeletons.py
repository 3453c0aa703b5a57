"""skeletons/*.yaml -> EFFECT/<name>.json, .atlas and .png, and the side file ANIMATION/<name>.sp."""

import json

from ..art.atlas import Atlas, density_for
from ..art.colour import WHITE, Colour
from ..art.keyframes import read_actions
from ..art.library import Library, split_reference, with_arguments
from ..binary import Writer
from ..cache import code_digest, digest
from ..game_rules import FRAMES_PER_SECOND
from ..outline import load_outlines
from ..source import blame
from .clips import DEFAULT_FPS, AnimationClass, body_box
from .sounds import sound_path
from .texts import LANGUAGES

# The runtime turns a bone the short way round, so two keys must be less than half a turn apart.
MAX_TURN = 120
TOLERANCE = 0.002


def declare(pack):
    for line in load_outlines(pack, "skeletons/**/*.yaml"):
        line.expect("skeleton")
        line.allow(["time", "fps", "body", "attack", "density", "file"])
        skins = {skin.name(): skin.options for skin in line.children if skin.kind == "skin"}
        line.children = [child for child in line.children if child.kind != "skin"]
        actions = read_actions(pack, line, DEFAULT_FPS)
        found = AnimationClass(actions, is_skeleton=True, options=line.options | {"skins": skins})
        pack.names("class").declare(line.name(), line.where, found)


def _needed(samples, limit):
    """The (time, values) samples that a straight line between their neighbours would not give."""
    kept = samples[:1]
    for sample, (end, last) in zip(samples[1:], samples[2:]):
        start, first = kept[-1]
        share = (sample[0] - start) / (end - start)
        if any(abs(a + (b - a) * share - value) > TOLERANCE or abs(b - a) > limit
               for a, b, value in zip(first, last, sample[1])):
            kept.append(sample)
    if samples[-1][1] != kept[-1][1]:
        kept.append(samples[-1])
    return kept


def _time_lines(chain, seconds):
    """The keys of the bone and of the slot of the chain's last layer, which hangs from the others."""
    # Sampled once a frame of the game, the most that a player sees of it.
    count = max(1, round(seconds * FRAMES_PER_SECOND)) if any(layer.moves() for layer in chain) else 1
    poses = []
    for step in range(count + 1):
        moment, colour = step / count, WHITE
        for layer in chain:
            pose = layer.pose(moment)
            moment, colour = layer.local(moment), Colour(*(a * b for a, b in zip(colour, pose.colour)))
        poses.append((seconds * step / count, pose, colour))

    def keys(names, values, limit=float("inf")):
        return [{"time": round(time, 4)} | {name: round(value, 3) for name, value in zip(names, sample)}
                for time, sample in _needed([(time, values(pose)) for time, pose, _ in poses], limit)]

    bone = {"translate": keys("xy", lambda pose: (pose.x, -pose.y)),
            "rotate": keys(["angle"], lambda pose: (-pose.rot,), MAX_TURN),
            "scale": keys("xy", lambda pose: (pose.sx, pose.sy))}
    colours = _needed([(time, colour) for time, _, colour in poses], float("inf"))
    return bone, {"color": [{"time": round(time, 4), "color": colour.rgba_hex()} for time, colour in colours]}


class _SkeletonWriter:
    """Gives each layer a bone and a slot. Layers of one name, or in the same place, share them across actions."""

    def __init__(self, pack, name, source):
        self.pack, self.name, self.source = pack, name, source
        self.file = source.options.get("file", name)
        self.library = pack.shared(Library)
        self.bones = {"root": {"name": "root"}, "clock": {"name": "clock", "parent": "root"}}
        self.slots, self.attachments, self.events = {}, {}, {}

    def _add_layers(self, action, animation, layers, chain=(), path=(), parent="root"):
        for place, layer in enumerate(layers):
            order = (*path, place)
            name = str(layer.name or f"{parent}.{place}{'+' * layer.additive}")
            if self.bones.setdefault(name, {"name": name, "parent": parent}).get("parent") != parent:
                raise ValueError(f"layer '{name}' hangs from different layers")
            self.slots.setdefault(name, (order, layer.additive))
            key = digest(code_digest("art"), code_digest("steps"), FRAMES_PER_SECOND,
                         [link.motion() for link in (*chain, layer)], action.seconds)
            keys = self.pack.cache.get(key, lambda: json.dumps(_time_lines((*chain, layer), action.seconds)).encode())
            animation["bones"][name], animation["slots"][name] = json.loads(keys)
            if layer.drawing:
                animation["slots"][name]["attachment"] = self._attachment_keys(action, name, (*chain, layer))
            self._add_layers(action, animation, layer.children, (*chain, layer), order, name)

    def _attachment_keys(self, action, slot, chain):
        count = max(1, round(action.seconds * action.fps)) if chain[-1].redrawn else 1
        known, keys = self.attachments.setdefault(slot, {}), []
        for step in range(count):
            moment = step / count
            for layer in chain[:-1]:
                moment = layer.local(moment)
            name, _ = known.setdefault(chain[-1].reference(moment), (f"picture{len(known)}", chain[-1].where))
            if not keys or keys[-1]["name"] != name:
                keys.append({"time": round(action.seconds * step / count, 4), "name": name})
        return keys

    def _animation(self, action):
        # An animation lasts until its last key, which the otherwise idle "clock" bone supplies.
        animation = {"bones": {"clock": {"rotate": [{"time": action.seconds, "angle": 0}]}}, "slots": {}, "events": []}
        self._add_layers(action, animation, action.layers)
        for cue in sorted(action.cues, key=lambda cue: cue.get("at", 0)):
            cue.expect("sound", "event")
            sound = {"audio": sound_path(self.pack, cue.name(), cue.where), "volume": 1} if cue.kind == "sound" else {}
            self.events[cue.name()] = sound
            animation["events"].append({"time": round(cue.get("at", 0) * action.seconds, 4), "name": cue.name()})
        return animation

    def _picture(self, reference, where, skin):
        """A skin's values go to the drawings that have such parameters."""
        parameters = self.library.drawing(split_reference(reference)[0], where).options.keys()
        if self.library.picture(reference, where).localised:
            parameters |= {"lang"}
        return self.library.picture(with_arguments(reference, **{key: skin[key] for key in skin if key in parameters}),
                                    where)

    def _skins(self):
        """{skin: {(slot, attachment): picture}}. The first skin is also the default one."""
        def pictures(skin):
            return {(slot, name): self._picture(reference, where, skin)
                    for slot, known in self.attachments.items() for reference, (name, where) in known.items()}
        skins = self.source.options["skins"]
        if not skins and any(picture.localised for picture in pictures({}).values()):
            skins = {language: {"lang": repr(language)} for language in LANGUAGES}
        return {"default": pictures(next(iter(skins.values()), {}))} | {name: pictures(skins[name]) for name in skins}

    def _write_atlas(self, skins):
        """Gives the skins as the skeleton file holds them."""
        pictures = list({picture.key: picture for skin in skins.values() for picture in skin.values()}.values())
        atlas = Atlas(pictures, self.source.options.get("density") or density_for(pictures), even=True)
        regions = {key: f"region{number}" for number, key in enumerate(atlas.rectangles)}
        page = self.file.rpartition("/")[2] + ".png"
        lines = ["", page, "size: %d,%d" % atlas.size, "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
        for key, (x, y, width, height) in atlas.rectangles.items():
            lines += [regions[key], "  rotate: false", f"  xy: {x}, {y}", f"  size: {width}, {height}",
                      f"  orig: {width}, {height}", "  offset: 0, 0", "  index: -1"]
        self.pack.write(f"EFFECT/{self.file}.atlas", "\n".join(lines) + "\n")
        self.pack.write(f"EFFECT/{self.file}.png", atlas.png())
        written = {name: {} for name in skins}
        for name, skin in skins.items():
            for (slot, attachment), picture in skin.items():
                width, height = (side / atlas.density for side in atlas.rectangles[picture.key][2:])
                written[name].setdefault(slot, {})[attachment] = {
                    "path": regions[picture.key], "width": width, "height": height}
        return written

    def write(self):
        animations = {action.name: self._animation(action) for action in self.source.actions}
        slots = [{"name": name, "bone": name} | ({"blend": "additive"} if additive else {})
                 for name, (_, additive) in sorted(self.slots.items(), key=lambda slot: slot[1])]
        left, top, right, bottom = body_box(self.pack, self.source.actions[0])
        skeleton = {"skeleton": {"width": right - left, "height": bottom - top}, "bones": list(self.bones.values()),
                    "slots": slots, "skins": self._write_atlas(self._skins()), "events": self.events,
                    "animations": animations}
        self.pack.write(f"EFFECT/{self.file}.json", json.dumps(skeleton, separators=(",", ":")))
        side = Writer().i16(0)
        for action in side.counted(self.source.actions):
            body = body_box(self.pack, action)
            side.string(action.name).i16(*(action.attack or body), *body)
        self.pack.write(f"ANIMATION/{self.name}.sp", side)


def build(pack):
    classes = pack.names("class")
    for name, source in classes.values.items():
        if source.is_skeleton:
            with blame(classes.places[name]):
                _SkeletonWriter(pack, name, source).write()
