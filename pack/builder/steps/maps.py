"""levels/maps.yaml -> res/maps.bin and the pictures of the battle's backgrounds."""

from ..binary import Writer
from ..outline import load_outlines
from ..source import blame
from .sheets import image_file

KINDS = ["strip", "decoration"]
ANCHORS = {"left": 0, "centre": 1, "right": 2}


def _write_layer(pack, out, layer, tag):
    layer.expect(*KINDS)
    with blame(layer.where):
        reference, anchor, *flags = layer.words
        out.string(image_file(pack, reference, layer.where)).i16(KINDS.index(layer.kind), ANCHORS[anchor]).bool(True)
        out.i16(-round(float(layer.options["speed"]) * 100), tag).bool("flip" in flags)
        out.i16(int(layer.options.get("overlap", 0)), 1)


def build(pack):
    out = Writer()
    for line in out.counted(load_outlines(pack, "levels/maps.yaml")):
        line.expect("map")
        with blame(line.where):
            out.i16(int(line.name()))
        for tag, layer in enumerate(out.counted(line.children)):
            _write_layer(pack, out, layer, tag)
    pack.write("res/maps.bin", out)
