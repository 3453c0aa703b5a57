"""The command line, and the order of a build."""

import argparse
import gc
import importlib
import os
import pkgutil
import sys
from pathlib import Path

from . import steps
from .cache import Cache
from .look import look
from .output import save
from .pack import Pack
from .source import PackError

SOURCES = Path(__file__).resolve().parent.parent
PHASES = ("declare", "build", "finish")


def run(pack, phases=PHASES):
    """Runs each phase of every step. Within a phase the steps go by their ORDER (default 0), then by name."""
    modules = [importlib.import_module(f"{steps.__name__}.{found.name}")
               for found in pkgutil.iter_modules(steps.__path__)]
    modules.sort(key=lambda module: (getattr(module, "ORDER", 0), module.__name__))
    for phase in phases:
        for module in modules:
            if hasattr(module, phase):
                getattr(module, phase)(pack)
    pack.run_jobs()
    return pack


def parse_arguments():
    parser = argparse.ArgumentParser(description="Builds the sample data pack.")
    goal = parser.add_mutually_exclusive_group(required=True)
    goal.add_argument("--out", type=Path, metavar="DIR", help="where the pack goes")
    goal.add_argument("--look", nargs="+", metavar=("PNG", "NAME"),
                      help="draw a sheet of drawings ('icon/*'), animations ('blast:*') or forms ('@shop@en,cn')")
    parser.add_argument("--overlay", type=Path, metavar="DIR", help="further sources, laid over the pack's own")
    parser.add_argument("--zoom", type=float, default=1, help="scale of the contact sheet")
    return parser.parse_args()


def main():
    gc.disable()  # A build keeps nearly all that it makes, and collecting took a fifth of its time.
    arguments = parse_arguments()
    roots = [SOURCES] + ([arguments.overlay.resolve()] if arguments.overlay else [])
    cache_folder = os.environ.get("FRESHJET_PACK_CACHE") or arguments.out and arguments.out.parent / "pack-cache"
    pack = Pack(roots, Cache(cache_folder), lenient=os.environ.get("FRESHJET_PACK_LENIENT") == "1")
    try:
        if arguments.look:
            file, *patterns = arguments.look
            Path(file).write_bytes(look(run(pack, ["declare"]), patterns or ["*"], arguments.zoom))
        else:
            run(pack).check()
    except PackError as error:
        print(error, file=sys.stderr)
        return 1
    for warning in pack.warnings():
        print(warning, file=sys.stderr)
    if arguments.out:
        save(pack.files, arguments.out)
    return 0
