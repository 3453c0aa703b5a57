"""The real sources, through the real command."""

import os
import subprocess
import sys

from builder.main import SOURCES
from sources import PackTest


class SamplePack(PackTest):
    def build_into(self, folder, hash_seed):
        environment = os.environ | {"PYTHONHASHSEED": hash_seed, "FRESHJET_PACK_CACHE": str(folder / "cache")}
        result = subprocess.run([sys.executable, SOURCES / "build.py", "--out", folder / "pack"], env=environment,
                                capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, 0, result.stderr)
        return {path.relative_to(folder): path.read_bytes() for path in (folder / "pack").rglob("*") if path.is_file()}

    def test_two_builds_from_nothing_give_the_same_bytes(self):
        first, second = self.build_into(self.folder(), "1"), self.build_into(self.folder(), "2")
        self.assertEqual(first.keys(), second.keys())
        self.assertEqual([path for path in first if first[path] != second[path]], [])
