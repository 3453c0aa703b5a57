"""Keeps slow results (pictures, sounds) between builds, under a hash of everything that went into them."""

import functools
import hashlib
import os
from pathlib import Path


def digest(*parts):
    """A hash of values whose repr() tells all about them."""
    return hashlib.sha1(repr(parts).encode()).hexdigest()


@functools.cache
def code_digest(package):
    """A hash of one of the builder's packages, so that a change to the code redoes what it made."""
    return digest([path.read_bytes() for path in sorted((Path(__file__).parent / package).glob("*.py"))])


def write_atomically(path, data):
    """Whoever reads the file meanwhile, another builder or a running game, sees all of it or the old one."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(path)


class Cache:
    """A folder of results that several builders may share. Without a folder nothing is kept."""

    def __init__(self, folder=None):
        self.folder = Path(folder) if folder else None

    def get(self, key, make):
        """The bytes kept under the key (a digest), else those of make(), which are then kept."""
        if not self.folder:
            return make()
        path = self.folder / key[:2] / key[2:]
        try:
            return path.read_bytes()
        except FileNotFoundError:
            data = make()
            write_atomically(path, data)
            return data
