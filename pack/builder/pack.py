"""What the steps of one build share."""

from .cache import Cache, Job
from .names import Names
from .source import PackError

WARNINGS_SHOWN = 15


class Pack:
    """A pack being built: its source folders, the names declared so far and the files written so far."""

    def __init__(self, roots, cache=None, lenient=False):
        self.roots = roots
        self.cache = cache or Cache()
        self.lenient = lenient
        self.files = {}
        self._names = {}
        self._shared = {}
        self._dangling = {}
        self._needed_files = []

    def sources(self, pattern):
        """The source files that match, sorted, the overlay's last. An overlay file hides one of the same path."""
        found = {}
        for root in self.roots:
            for path in sorted(root.glob(pattern)):
                if path.is_file():
                    found.pop(path.relative_to(root), None)
                    found[path.relative_to(root)] = path
        return list(found.values())

    def layer(self, where):
        """0 for a place in the pack's own sources, 1 for one in the overlay."""
        return int(bool(where) and any(where.path.is_relative_to(root) for root in self.roots[1:]))

    def names(self, kind):
        if kind not in self._names:
            self._names[kind] = Names(self, kind)
        return self._names[kind]

    def shared(self, make):
        """The build's one `make(pack)`, made on first use: state that several steps need."""
        if make not in self._shared:
            self._shared[make] = make(self)
        return self._shared[make]

    def write(self, path, data, where=None):
        """Adds a file to the pack: text, bytes, a Writer, or a Job for what is slow to make."""
        if not isinstance(data, Job):
            data = data.encode() if isinstance(data, str) else bytes(data)
        if path.startswith("/") or ".." in path.split("/"):
            raise PackError(where, f"'{path}' lies outside the pack")
        if self.files.setdefault(str(path), data) != data:
            raise PackError(where, f"'{path}' is written twice")

    def run_jobs(self):
        """Leaves every file as bytes."""
        results = self.cache.run(data for data in self.files.values() if isinstance(data, Job))
        self.files = {path: results[data.key] if isinstance(data, Job) else data for path, data in self.files.items()}

    def need_file(self, path, where):
        """Reports the path as dangling unless the finished pack holds it."""
        self._needed_files.append((path, where))
        return path

    def dangling(self, where, kind, name):
        """Notes a name that nothing declares. The build goes on, so that one run reports them all."""
        self._dangling.setdefault((kind, name), where)

    def check(self):
        """Refuses a finished pack with dangling names, unless it is lenient."""
        for path, where in self._needed_files:
            if path not in self.files:
                self.dangling(where, "file", path)
        if self._dangling and not self.lenient:
            raise PackError(None, "\n".join(self._report("error")))

    def warnings(self):
        """A lenient build's dangling names: the first few, those of the most recently edited sources first."""
        lines = self._report("warning")
        rest = len(lines) - WARNINGS_SHOWN
        return lines[:WARNINGS_SHOWN] + [f"... and {rest} more; a strict build lists them all"] * (rest > 0)

    def _report(self, level):
        def age(entry):
            return -entry[1].path.stat().st_mtime if entry[1] else 0
        return [f"{where}: {level}: no {kind} {name!r}"
                for (kind, name), where in sorted(self._dangling.items(), key=age)]
