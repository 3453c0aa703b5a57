"""texts/*.csv -> i18n/i18n.bin and i18n/<language>/data.bin. The English text is the key."""

import re

from ..binary import Writer
from ..source import PackError, load_csv

ORDER = 20  # Finishes after the steps that localise their images.
LANGUAGES = ("en", "cn", "kr", "jp")
TABLE_COUNT = 4
LABEL_TABLE = 1
PLACEHOLDER = re.compile(r"%[ds]")
MARKUP = re.compile(r"<[^>]*>")


def needs_translation(text):
    """Numbers, "x3", "$0.99" and the like read the same everywhere."""
    return bool(re.search(r"[^\W\d_]{2}", MARKUP.sub("", text)))


def translations(pack, text, where):
    """The text in each of LANGUAGES. One that needs a row and has none is reported as dangling."""
    texts = pack.shared(_load)
    found = texts.get(text, where) if text in texts or needs_translation(text) else None
    return found or (text,) * len(LANGUAGES)


def add_translations(pack, texts, where):
    """Adds a row that a step has made from others. `texts` has one for each of LANGUAGES."""
    if texts[0] not in pack.shared(_load):
        pack.shared(_load).declare(texts[0], where, tuple(texts))


def localise_path(pack, paths):
    """Makes the game swap a file for another by language. `paths` has one for each of LANGUAGES."""
    if paths[0] not in pack.names("localised path"):
        pack.names("localised path").declare(paths[0], None, paths)


def _load(pack):
    texts = pack.names("text")
    for path in pack.sources("texts/**/*.csv"):
        header, rows = load_csv(path)
        if tuple(header) != LANGUAGES:
            raise PackError(header.where, f"the header must be {','.join(LANGUAGES)}")
        for row in rows:
            cells = tuple(cell.replace("\\n", "\n") for cell in row)
            if not all(cells):
                raise PackError(row.where, "a translation is empty")
            if len({tuple(PLACEHOLDER.findall(cell)) for cell in cells}) > 1:
                raise PackError(row.where, "the translations differ in their %d and %s")
            # Many screens say "OK"; each may bring the row along, and the first one counts.
            if cells[0] not in texts or pack.layer(row.where) > pack.layer(texts.places[cells[0]]):
                texts.declare(cells[0], row.where, cells)
    return texts


def _tables(out, write_entry, texts):
    for table in range(TABLE_COUNT):
        entries = texts if table == LABEL_TABLE else []
        out.i32(len(entries))
        for number, cells in enumerate(entries):
            write_entry(number, cells)
    return out


def finish(pack):
    texts = list(pack.shared(_load).values.values())
    index = Writer().i16(0)
    for place, language in enumerate(index.counted(LANGUAGES)):
        index.string(language)
        index.string(*(paths[place] for paths in index.counted(pack.names("localised path").values.values())))
    index.string(*index.counted(LANGUAGES))
    pack.write("i18n/i18n.bin", _tables(index, lambda number, cells: index.string(cells[0]).i32(number), texts))
    for place, language in enumerate(LANGUAGES[1:], 1):
        out = Writer()
        _tables(out, lambda number, cells: out.i32(number).string(cells[place]), texts)
        pack.write(f"i18n/{language}/data.bin", out)
