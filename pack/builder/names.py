"""Things that sources refer to by name and files by number."""

import itertools

from .source import PackError


class Names:
    """The names of one kind (classes, actions, sounds ...), each with a value and a number.

    A name may fix its number; the others get the lowest free ones, in the order of their declaration.
    """

    def __init__(self, pack, kind):
        self.pack = pack
        self.kind = kind
        self.values = {}
        self.places = {}
        self._numbers = {}
        self._taken = {}
        self._free = (number for number in itertools.count() if number not in self._taken)

    def __contains__(self, name):
        return name in self.values

    def declare(self, name, where, value=None, number=None):
        """Only the overlay may declare a name again, and its value then replaces the pack's."""
        if name in self.values and self.pack.layer(where) <= self.pack.layer(self.places[name]):
            raise PackError(where, f"{self.kind} '{name}' is already declared at {self.places[name]}")
        if number is not None:
            if self._taken.setdefault(number, name) != name:
                raise PackError(where, f"{self.kind} number {number} belongs to '{self._taken[number]}'")
            self._numbers[name] = number
        self.values[name] = value
        self.places[name] = where

    def check(self, name, where=None):
        """Whether the name is declared; if not, it is reported as dangling."""
        if name not in self.values:
            self.pack.dangling(where or getattr(name, "where", None), self.kind, name)
        return name in self.values

    def get(self, name, where=None):
        """The name's value; None when it dangles."""
        return self.values[name] if self.check(name, where) else None

    def number(self, name, where=None):
        """The name's number; -1 when it dangles. Not to be asked before the build phase."""
        if not self.check(name, where):
            return -1
        self._number_all()
        return self._numbers[name]

    def in_order(self):
        """All names by number, with None where no name has the number."""
        self._number_all()
        return [self._taken.get(number) for number in range(max(self._taken, default=-1) + 1)]

    def _number_all(self):
        if len(self._numbers) < len(self.values):
            for name in self.values:
                if name not in self._numbers:
                    self._numbers[name] = next(self._free)
                    self._taken[self._numbers[name]] = name
