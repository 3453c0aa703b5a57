"""files/** goes into the pack as it is: shaders, CSV, JSON."""

from ..source import Where


def build(pack):
    for path in pack.sources("files/**/*"):
        root = pack.roots[pack.layer(Where(path))]
        pack.write(path.relative_to(root / "files").as_posix(), path.read_bytes(), Where(path))
