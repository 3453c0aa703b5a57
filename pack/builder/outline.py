"""Outlines: YAML lists whose items are short lines, `kind word "text" key=value`, with items under them.

Layouts, clips, skeletons, sheets, particles and sounds are all outlines, and so share `for`, `if`, `let`, `{formula}`
and reusable pieces.
"""

import re
from dataclasses import dataclass, field

from .expression import FUNCTIONS, evaluate, loop, split_options, words
from .source import PackError, Where, blame, load_yaml, scalar

FORMULA = re.compile(r"\{([^{}]+)\}")
REST = "..."
MAX_DEPTH = 60


@dataclass
class Line:
    """One item of an outline, with its formulas worked out."""

    kind: str
    where: Where
    words: list = field(default_factory=list)
    text: str | None = None
    options: dict = field(default_factory=dict)
    children: list = field(default_factory=list)

    def get(self, key, default=None):
        return self.options.get(key, default)

    def take_flags(self, flags):
        """Turns the plain words that are among `flags` into options that are true."""
        self.options |= {word: True for word in self.words if word in flags}
        self.words = [word for word in self.words if word not in flags]

    def allow(self, options):
        for key in self.options:
            if key not in options:
                raise PackError(self.where, f"'{self.kind}' has no option '{key}'")

    def expect(self, *kinds):
        if self.kind not in kinds:
            raise PackError(self.where, f"expected {' or '.join(kinds)}, not '{self.kind}'")

    def name(self):
        """The first plain word."""
        if not self.words:
            raise PackError(self.where, f"'{self.kind}' needs a name")
        return self.words[0]


@dataclass
class _Item:
    """An item as it is written."""

    source: str
    where: Where
    children: list


def numbers(value, separator=","):
    """The numbers of an option such as `10,20` or `40x30`; a lone number stands for both."""
    parts = [scalar(part) for part in str(value).split(separator)]
    if not all(isinstance(part, (int, float)) for part in parts):
        raise ValueError(f"'{value}' is not numbers joined by '{separator}'")
    return parts * 2 if len(parts) == 1 else parts


def load_outlines(pack, *patterns, variables=None):
    """The top lines of all matching files. A piece or a top-level `let` of one file serves them all."""
    expander = _Expander(FUNCTIONS | (variables or {}))
    items = [item for pattern in patterns for path in pack.sources(pattern)
             for item in _read_items(load_yaml(path) or [], Where(path))]
    return expander.expand([item for item in items if not expander.define(item, pack)], expander.globals, [], 0)


def _read_items(entries, where):
    if not isinstance(entries, list):
        raise PackError(getattr(entries, "where", where), "expected a list of '- ' lines")
    items = []
    for entry in entries:
        place = getattr(entry, "where", where)
        source, children = entry, []
        if isinstance(entry, dict) and len(entry) == 1:
            (source, under), = entry.items()
            if isinstance(under, list):
                children = _read_items(under, place)
            elif under is not None:  # YAML split a line at the ": " inside its text.
                source = f"{source}: {under}"
        if not isinstance(source, str):
            raise PackError(place, "expected a line of words")
        items.append(_Item(str(source), place, children))
    return items


def _fill(text, variables):
    def value(match):
        result = evaluate(match[1], variables)
        if isinstance(result, bool):
            return str(result).lower()
        return f"{result:.4f}".rstrip("0").rstrip(".") if isinstance(result, float) else str(result)
    return FORMULA.sub(value, text) if "{" in text else text


def _unquote(word):
    return word[1:-1].replace("\\n", "\n") if word.startswith('"') and word.endswith('"') else None


def _option(word, variables):
    text = _unquote(word)
    if text is not None:
        return _fill(text, variables)
    return scalar(_fill(word, variables))


def _parse(item, variables, keep_empty=False):
    """An empty word, text or option is left out, so that a piece can pass on what it may not have been given."""
    kind, *rest = words(item.source)
    plain, options = split_options(rest)
    line = Line(_fill(kind, variables), item.where)
    for word in plain:
        if (text := _unquote(word)) is not None:
            line.text = _fill(text, variables)
        elif word := _fill(word, variables):
            line.words.append(word)
    for key, word in options.items():
        value = _option(word, variables)
        if value not in (None, "") or keep_empty:
            line.options[key] = "" if value is None else value
    return line


class _Expander:
    def __init__(self, variables):
        self.globals = variables
        self.pieces = {}

    def define(self, item, pack):
        """Takes a top-level `piece` or `let`; false for any other item."""
        kind, _, rest = item.source.partition(" ")
        with blame(item.where):
            if kind == "let":
                self.globals.update(self._let(rest, self.globals))
            elif kind == "piece":
                header = _parse(item, self.globals, keep_empty=True)
                earlier = self.pieces.get(header.name())
                if earlier and pack.layer(earlier.where) == pack.layer(item.where):
                    raise ValueError(f"piece '{header.name()}' is already declared at {earlier.where}")
                header.children = item.children
                self.pieces[header.name()] = header
        return kind in ("let", "piece")

    @staticmethod
    def _let(assignments, variables):
        variables = dict(variables)
        for name, formula in split_options(words(assignments))[1].items():
            variables[name] = evaluate(formula, variables)
        return variables

    def expand(self, items, variables, calls, depth):
        """`calls` holds the lines that called the pieces being expanded, the innermost last."""
        lines, taken = [], False
        for item in items:
            kind, _, rest = item.source.partition(" ")
            with blame(item.where):
                if depth > MAX_DEPTH:
                    raise ValueError("pieces use each other without end")
                if kind == "let":
                    variables = self._let(rest, variables)
                elif kind == "for":
                    for scope in loop(rest, variables):
                        lines += self.expand(item.children, scope, calls, depth + 1)
                elif kind in ("if", "else"):
                    chosen = not taken if kind == "else" else evaluate(rest, variables)
                    taken = bool(chosen)
                    lines += self.expand(item.children, variables, calls, depth + 1) if chosen else []
                elif kind == "children":
                    lines += calls[-1].children
                else:
                    lines += self._line(item, variables, calls, depth)
        return lines

    def _line(self, item, variables, calls, depth):
        line = _parse(item, variables)
        line.children = self.expand(item.children, variables, calls, depth + 1)
        if calls:
            line.where = calls[0].where
        if REST in line.words:
            call = calls[-1]
            line.words = call.words + [word for word in line.words if word != REST]
            line.options |= call.options
            line.text = line.text if call.text is None else call.text
        piece = self.pieces.get(line.kind)
        return self._call(piece, line, calls, depth) if piece else [line]

    def _call(self, piece, line, calls, depth):
        """Binds the piece's parameters; what is left of the line goes where the piece writes `...`."""
        line.take_flags([key for key, default in piece.options.items() if isinstance(default, bool)])
        if "text" in piece.options and line.text is not None:
            line.options["text"], line.text = line.text, None
        if "art" in piece.options and (art := next((word for word in line.words if is_art(word)), None)):
            line.options["art"] = art
            line.words = [word for word in line.words if not is_art(word)]
        bound = {key.replace("-", "_"): line.options.pop(key, default) for key, default in piece.options.items()}
        return self.expand(piece.children, self.globals | bound, calls + [line], depth + 1)


def is_art(word):
    """Whether a plain word names a drawing (`icon/coin`) or an action of an animation (`coin:spin`)."""
    return "/" in word or ":" in word
