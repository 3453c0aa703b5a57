"""flyers/*.yaml -> Scene/flyer.bin, the editor's particle sets. The game reads them and never shows one."""

from ..binary import Writer
from ..outline import load_outlines
from ..source import blame

VALUE_COUNT = 17


def _write_unit(out, unit):
    unit.expect("unit")
    with blame(unit.where):
        values = [int(word) for word in unit.words[1:]]
        if len(values) > VALUE_COUNT:
            raise ValueError(f"a unit has at most {VALUE_COUNT} values")
        first, *rest = values + [0] * (VALUE_COUNT - len(values))
        out.i16(first).string(unit.name()).i16(*rest)


def build(pack):
    out = Writer().i16(0)
    for line in out.counted(load_outlines(pack, "flyers/**/*.yaml")):
        line.expect("set")
        for unit in out.counted(line.children):
            _write_unit(out, unit)
    pack.write("Scene/flyer.bin", out)
