"""Builds small packs from sources written into a test, and reads what comes out."""

import importlib
import struct
import tempfile
import textwrap
import unittest
from pathlib import Path

from builder.cache import Cache
from builder.main import PHASES
from builder.pack import Pack
from builder.source import PackError

BASE = {"art/palette.art": """
    let white=#fff red=#f00 blue=#00f slate=#555
    drawing ui/missing 8x8
    drawing test/square 20x10 hue=red
      rect 0,0 w,h fill=hue
    """}


class Reader:
    def __init__(self, data):
        self.data, self.place = data, 0

    def take(self, codes):
        values = struct.unpack_from(">" + codes, self.data, self.place)
        self.place += struct.calcsize(">" + codes)
        return values if len(values) > 1 else values[0]

    def string(self):
        return self.take(f"{self.take('h')}s").decode()

    def each(self):
        return range(self.take("h"))


class PackTest(unittest.TestCase):
    """`STEPS` names the steps that a test's builds run, in their order."""

    STEPS = ()

    def folder(self, files=None):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in (files or {}).items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(textwrap.dedent(text).lstrip("\n"), encoding="utf-8")
        return root

    def build(self, files, overlay=None, cache=None, lenient=False):
        pack = Pack([self.folder(BASE | files), self.folder(overlay)], Cache(cache), lenient)
        for phase in PHASES:
            for name in self.STEPS:
                getattr(importlib.import_module(f"builder.steps.{name}"), phase, lambda _: None)(pack)
        pack.run_jobs()
        pack.check()
        return pack

    def assert_refused(self, files, *fragments):
        with self.assertRaises(PackError) as caught:
            self.build(files)
        for fragment in fragments:
            self.assertIn(fragment, str(caught.exception))
