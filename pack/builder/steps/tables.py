"""tables/NN-name.csv and .yaml -> gamedata.bin. NN is the table's type, which is its position in the file."""

from dataclasses import dataclass

from ..binary import Writer
from ..expression import FUNCTIONS, evaluate
from ..source import List, PackError, Where, blame, load_csv, load_yaml, located, scalar
from .clips import animation
from .texts import translations

ORDER = 10
STRING, INTEGER, PAIR = 0, 1, 2
STORAGE = {"int": INTEGER, "text": STRING, "key": STRING, "list": STRING, "image": PAIR, "second": PAIR, "pair": PAIR}


@dataclass
class Table:
    name: str
    where: Where
    columns: list
    rows: list


def add_table(pack, number, name, columns, rows, where):
    """Declares a table. `columns` are "name:kind" texts, and each row is a list of cells as a source would hold."""
    pack.names("table").declare(number, where, Table(name, where, columns, rows), number)


def _formula_rows(source):
    formulas = [f"={formula}" for formula in source["columns"].values()]
    return [located(List(formulas), source["columns"].where)] * source["rows"]


def declare(pack):
    for path in pack.sources("tables/**/[0-9]*-*.*"):
        number, _, name = path.stem.partition("-")
        with blame(Where(path)):
            if path.suffix == ".csv":
                columns, rows = load_csv(path)
            else:
                source = load_yaml(path)
                columns, rows = list(source["columns"]), _formula_rows(source)
            add_table(pack, int(number), name, columns, rows, Where(path))


def _items(value):
    return list(value) if isinstance(value, (list, tuple, range)) else str(value).split("/") if value != "" else []


def _integer(value):
    return round(value) if isinstance(value, float) else int(value)


def _write_cell(pack, out, kind, names, value, where):
    if kind == "int":
        out.i32(pack.names(names).number(value, where) if names else _integer(value))
    elif kind == "list" and names:
        items = value.split() if isinstance(value, str) else value
        out.string("/".join(str(pack.names(names).number(item, where)) for item in items))
    elif kind == "list":
        out.string("/".join(str(_integer(item)) for item in _items(value)))
    elif kind == "image":
        out.i16(*(animation(pack, value, where).numbers() if value else (-1, -1)))
    elif kind == "second":
        out.i16(0, _integer(value))
    elif kind == "pair":
        first, second = _items(value)
        out.i16(_integer(first), _integer(second))
    else:
        text = str(value).replace("\\n", "\n") if kind == "key" else str(value)
        if kind == "key":
            translations(pack, text, where)
        out.string(text)


def _columns(table):
    """(name, kind, kind of the names that its cells are, if they are)."""
    for column in table.columns:
        name, _, kind = column.partition(":")
        kind, _, names = kind.strip().partition("@")
        if (kind or "int") not in STORAGE:
            raise PackError(table.where, f"column '{column}' is none of {', '.join(STORAGE)}")
        yield name.strip(), kind or "int", names


def _write_rows(pack, out, table):
    columns = list(_columns(table))
    for number, row in enumerate(out.counted(table.rows)):
        where = getattr(row, "where", table.where)
        variables = FUNCTIONS | {"row": number}
        out.i16(0, len(columns))
        with blame(where):
            for (name, kind, names), value in zip(columns, row, strict=True):
                if isinstance(value, str) and value.startswith("="):
                    value = evaluate(value[1:], variables)
                variables[name] = scalar(value) if isinstance(value, str) and value else value
                _write_cell(pack, out, kind, names, value, where)


def build(pack):
    names = pack.names("table")
    tables = [names.values.get(number) or Table("unused", None, [], []) for number in names.in_order()]
    out = Writer()
    for table in out.counted(tables):
        out.string(table.name)
        for _, kind, _ in out.counted(_columns(table)):
            out.i16(STORAGE[kind], 0)
    out.i16(0)
    for table in tables:
        _write_rows(pack, out, table)
    pack.write("gamedata.bin", out)
