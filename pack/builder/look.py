"""The --look command: what its patterns mean."""

import fnmatch

from .art.contact_sheet import animation_cells, contact_sheet, drawing_cells
from .source import PackError
from .steps.texts import LANGUAGES
from .ui.form import Form
from .ui.preview import Preview


def _form_cells(pack, pattern, zoom):
    """For "@name", or "@name@cn,jp" in other languages."""
    names, _, languages = pattern[1:].partition("@")
    for name in fnmatch.filter(pack.names("form").values, names):
        form = Form(pack, pack.names("form").get(name))
        for language in languages.split(",") if languages else LANGUAGES[:1]:
            yield f"{name} ({language})", Preview(pack, form, language, zoom).surface


def look(pack, patterns, zoom):
    """A PNG of the forms, animations and drawings that match."""
    cells = []
    for pattern in patterns:
        find = _form_cells if pattern.startswith("@") else animation_cells if ":" in pattern else drawing_cells
        found = list(find(pack, pattern, zoom))
        if not found:
            raise PackError(None, f"nothing matches {pattern}")
        cells += found
    return contact_sheet(cells)
