"""Puts a built pack on disk."""

import json
import zlib

from .cache import write_atomically

MANIFEST = ".manifest.json"


def save(files, folder):
    """Writes the files that changed, and removes those that the last build wrote and this one did not.

    Anything else in the folder is left alone.
    """
    manifest = folder / MANIFEST
    try:
        before = json.loads(manifest.read_text())
    except (OSError, ValueError):
        before = {}
    after = {name: zlib.crc32(data) for name, data in sorted(files.items())}
    for name in before.keys() - after.keys():
        (folder / name).unlink(missing_ok=True)
    changed = [name for name in after if before.get(name) != after[name] or not (folder / name).exists()]
    if changed:
        # An interrupted build must not leave a manifest that vouches for a file it has replaced.
        write_atomically(manifest, json.dumps(after | dict.fromkeys(changed)).encode())
    for name in changed:
        write_atomically(folder / name, files[name])
    if changed or before != after:
        write_atomically(manifest, json.dumps(after, indent=0).encode())
