"""Reads YAML and CSV sources so that every name in them knows its file and line."""

import contextlib
import csv
import os
import re
from pathlib import Path
from typing import NamedTuple

import yaml

# Digits with a leading zero, such as the sample "0000" of a label, are text.
NUMBER = re.compile(r"[-+]?(?!0\d)(\d+\.?\d*|\.\d+)")
CONSTANTS = {"true": True, "false": False, "null": None, "": None}


class Where(NamedTuple):
    """A place in a source."""

    path: Path
    line: int = 1

    def __str__(self):
        return f"{os.path.relpath(self.path)}:{self.line}"


class PackError(Exception):
    """A fault in a source, told with its place."""

    def __init__(self, where, message):
        super().__init__(where, message)

    def __str__(self):
        where, message = self.args
        return f"{where}: error: {message}" if where else message


@contextlib.contextmanager
def blame(where):
    """Reports what a bad value raises inside the block as a fault of the source at `where`."""
    try:
        yield
    except KeyError as error:
        raise PackError(where, f"missing or unknown {error}") from None
    except (ValueError, TypeError, IndexError, ArithmeticError, NameError, SyntaxError, AttributeError) as error:
        raise PackError(where, str(error)) from None


class Text(str):
    """A string with a `where`."""


class Map(dict):
    """A dictionary with a `where`."""


class List(list):
    """A list with a `where`."""


def located(value, where):
    value.where = where
    return value


def scalar(text):
    """The number, true, false or null that a text spells, else the text."""
    if NUMBER.fullmatch(text):
        return float(text) if "." in text else int(text)
    return CONSTANTS.get(text, text)


def load_yaml(path):
    """The file as Map, List, Text and plain numbers. Only `true` and `false` are booleans. None when it is empty."""
    def convert(node):
        where = Where(path, node.start_mark.line + 1)
        if isinstance(node, yaml.ScalarNode):
            text = located(Text(node.value), where)
            return text if node.style else scalar(text)
        if isinstance(node, yaml.SequenceNode):
            return located(List(map(convert, node.value)), where)
        result = located(Map((convert(key), convert(value)) for key, value in node.value), where)
        if len(result) < len(node.value):
            raise PackError(where, "a key of this mapping appears twice")
        return result

    try:
        root = yaml.compose(path.read_bytes(), Loader=yaml.CSafeLoader)
    except yaml.MarkedYAMLError as error:
        raise PackError(Where(path, error.problem_mark.line + 1), error.problem) from None
    return root and convert(root)


def load_csv(path):
    """The header and the rows, each a List of Text. Empty lines and lines that start with "# " are skipped."""
    with path.open(encoding="utf-8", newline="") as file:
        reader = csv.reader(file)
        rows = []
        for cells in reader:
            where = Where(path, reader.line_num)
            if cells and not cells[0].startswith("# "):
                rows.append(located(List(located(Text(cell), where) for cell in cells), where))
    if not rows:
        raise PackError(Where(path), "the header is missing")
    for row in rows:
        if len(row) != len(rows[0]):
            raise PackError(row.where, f"{len(row)} cells under a header of {len(rows[0])}")
    return rows[0], rows[1:]
