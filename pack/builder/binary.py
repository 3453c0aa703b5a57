"""The number and string encodings of the binary files."""

import struct


class Writer:
    """Collects a file's bytes. Numbers are big-endian; every method takes any number of values and chains."""

    def __init__(self):
        self.data = bytearray()

    def __bytes__(self):
        return bytes(self.data)

    def _put(self, order, code, values):
        try:
            self.data += struct.pack(f"{order}{len(values)}{code}", *values)
        except struct.error as error:
            raise ValueError(f"cannot store {', '.join(map(repr, values))}: {error}") from None
        return self

    def i8(self, *values):
        return self._put(">", "b", values)

    def u8(self, *values):
        return self._put(">", "B", values)

    def bool(self, *values):
        return self._put(">", "?", values)

    def i16(self, *values):
        return self._put(">", "h", values)

    def u16(self, *values):
        return self._put(">", "H", values)

    def i32(self, *values):
        return self._put(">", "i", values)

    def u32(self, *values):
        return self._put(">", "I", values)

    def i32_little(self, *values):
        return self._put("<", "i", values)

    def hundredths(self, *values):
        """A decimal stored as a 32-bit count of hundredths."""
        return self.i32(*(round(value * 100) for value in values))

    def decimal(self, *values):
        """A decimal stored as its number of places (up to four), then its digits in 32 bits."""
        for value in values:
            places = next((places for places in range(4) if round(value, places) == round(value, 4)), 4)
            self.u8(places).i32(round(value * 10**places))
        return self

    def string(self, *values):
        """UTF-8 after its length in 16 bits."""
        for value in values:
            encoded = value.encode()
            self.i16(len(encoded)).raw(encoded)
        return self

    def raw(self, data):
        self.data += bytes(data)
        return self

    def counted(self, items):
        """Writes the 16-bit count of the items and hands them back: `for row in out.counted(rows): ...`."""
        items = list(items)
        self.i16(len(items))
        return items
