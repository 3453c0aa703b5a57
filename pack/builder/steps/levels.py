"""levels/ -> Scene/*.sc, Scene/script.bin, Scene/questvar.bin and the tables of levels and waves."""

from ..levels.campaign import Campaign
from ..levels.formation import Formation
from ..levels.scene import HEIGHT, ROW, Scene
from ..levels.script import script_file, variable_file
from ..source import blame, load_yaml
from .tables import add_table

WAVE_TABLE = 1


def _entries(pack, pattern):
    for path in pack.sources(pattern):
        yield from load_yaml(path).items()


def declare(pack):
    for name, lines in _entries(pack, "levels/**/*scripts.yaml"):
        pack.names("script").declare(name, name.where, lines)

    for name, source in _entries(pack, "levels/**/*scenes.yaml"):
        with blame(name.where):
            pack.names("scene").declare(name, name.where, Scene(name.where, source["objects"]), source.get("number"))
        pack.names("wave").declare(name, name.where, (name, HEIGHT // ROW))

    formations = {}
    for name, source in _entries(pack, "levels/**/*formations.yaml"):
        with blame(name.where):
            formations[name] = Formation(source)

    for path in pack.sources("levels/campaign.yaml"):
        source = load_yaml(path)
        with blame(source.where):
            Campaign(pack, source, formations).declare()
        waves = pack.names("wave")
        add_table(pack, WAVE_TABLE, "waves", ["scene:@scene", "start:int"],
                  [list(waves.values[name]) for name in waves.in_order()], source.where)


def build(pack):
    names = pack.names("scene")
    scenes = [names.values.get(name) for name in names.in_order()]
    for name, scene in zip(names.in_order(), scenes):
        if scene:
            with blame(scene.where):
                pack.write(f"Scene/{name}.sc", scene.file(pack, name))
    pack.write("Scene/script.bin", script_file(pack, scenes))
    pack.write("Scene/questvar.bin", variable_file(pack))
