"""shipping/*.yaml -> finished files in disguise: split in two behind <file>.meta, or an image protected as <name>.bin."""

from pathlib import PurePosixPath

from ..binary import Writer
from ..outline import load_outlines
from ..source import blame

ORDER = 100  # Every other file has been written.
STRIPPED_PNG, WHOLE_FILE = 0, 1
PNG_SIGNATURE_BYTES, PNG_END_BYTES = 8, 12


def _scrambled(data, key):
    return bytes(byte ^ key & 0xFF for byte in data)


def _split(pack, line, data):
    line.allow(["key", "scrambled"])
    key, count = line.get("key", 0x5A), line.get("scrambled", 16)
    half = len(data) // 2
    first = data[:half]
    descriptor = Writer().i16(key).i8(count)
    for suffix, part in (("a", _scrambled(first[:count], key) + first[count:]), ("b", data[half:])):
        path = f"{line.name()}.{suffix}"
        pack.write(path, part, line.where)
        descriptor.i16(len(path.encode()), key).raw(_scrambled(path.encode(), key))
    pack.write(f"{line.name()}.meta", descriptor, line.where)


def _protect(pack, line, data):
    line.take_flags(["whole"])
    line.allow(["whole"])
    mode = WHOLE_FILE if line.get("whole") else STRIPPED_PNG
    stored = data if mode == WHOLE_FILE else data[PNG_SIGNATURE_BYTES:-PNG_END_BYTES]
    pack.write(str(PurePosixPath(line.name()).with_suffix(".bin")), Writer().i32(len(stored), mode).raw(stored), line.where)


DISGUISES = {"split": _split, "protect": _protect}


def finish(pack):
    for line in load_outlines(pack, "shipping/**/*.yaml"):
        line.expect(*DISGUISES)
        pack.run_jobs()
        if line.name() not in pack.files:
            pack.dangling(line.where, "file", line.name())
            continue
        with blame(line.where):
            DISGUISES[line.kind](pack, line, pack.files.pop(line.name()))
