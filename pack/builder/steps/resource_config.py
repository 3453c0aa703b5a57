"""levels/preload.yaml -> resourceConfig.json, the files that the logo screen loads ahead of time."""

import fnmatch
import json
from pathlib import PurePosixPath

from ..source import load_yaml

ORDER = 30


def finish(pack):
    config = {}
    for path in pack.sources("levels/preload.yaml"):
        for member, patterns in load_yaml(path).items():
            files = [file for pattern in patterns for file in sorted(fnmatch.filter(pack.files, pattern))]
            config[member] = [PurePosixPath(file).stem for file in files] if member == "skeleton" else files
    pack.write("resourceConfig.json", json.dumps(config, indent=1))
