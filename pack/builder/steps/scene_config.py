"""Scene/scene.config, the index of animation classes, scenes and additive images.

Whoever writes Scene/<name>.sc declares <name> in `pack.names("scene")`.
"""

from ..binary import Writer

ORDER = 20


def finish(pack):
    out = Writer().i16(0, 0, 0, 0)
    for name in out.counted(pack.names("class").in_order()):
        out.bool(False).i8(0, 0, 0).string(name)
    for name in out.counted(pack.names("scene").in_order()):
        out.string(name or "", "", "", "")
    for name in out.counted(pack.names("additive image").values):
        out.string(name).bool(True)
    pack.write("Scene/scene.config", out)
