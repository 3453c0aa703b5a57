"""Keeps slow results (pictures, sounds) between builds, under a hash of everything that went into them."""

import functools
import hashlib
import multiprocessing
import os
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

# Worker processes inherit this when they are forked; the functions in it could not be sent to them.
_waiting = []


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


@dataclass
class Job:
    """The content of a file, still to be fetched from the cache or made. `key` is a digest of all that goes into it."""

    key: str
    make: Callable = field(compare=False)


def _work(place):
    cache, job = _waiting[place]
    return cache.get(job.key, job.make)


class Cache:
    """A folder of results that several builders may share. Without a folder nothing is kept."""

    def __init__(self, folder=None):
        self.folder = Path(folder) if folder else None

    def get(self, key, make):
        """The bytes kept under the key (a digest), else those of make(), which are then kept."""
        if not self.folder:
            return make()
        try:
            return self._path(key).read_bytes()
        except FileNotFoundError:
            data = make()
            write_atomically(self._path(key), data)
            return data

    def run(self, jobs):
        """The bytes of each job by its key. Those that are not kept yet are made on all processors."""
        jobs = {job.key: job for job in jobs}
        missing = [key for key in jobs if not (self.folder and self._path(key).exists())]
        made = {}
        if len(missing) > 1:
            _waiting[:] = [(self, jobs[key]) for key in missing]
            with ProcessPoolExecutor(min(len(missing), os.cpu_count()), multiprocessing.get_context("fork")) as pool:
                made = dict(zip(missing, pool.map(_work, range(len(missing)))))
        return {key: made[key] if key in made else self.get(key, job.make) for key, job in jobs.items()}

    def _path(self, key):
        return self.folder / key[:2] / key[2:]
