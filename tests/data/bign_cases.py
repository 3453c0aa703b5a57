"""Prints random operands and what Python's integers make of them, one case a line, for BignTest."""

import math
import random
import sys

sys.set_int_max_str_digits(0)
random.seed(5)


def operand(longest):
    alphabet = random.choice(["0123456789", "0123456789", "09", "9", "01"])  # Runs make long carries and borrows.
    return random.choice([1, -1]) * int("".join(random.choices(alphabet, k=random.randint(1, longest))))


for longest, count in [(2, 300), (40, 300), (400, 20), (4000, 3)]:
    for _ in range(count):
        a, b = operand(longest), operand(longest) or 1
        quotient = abs(a) // abs(b) * (1 if (a < 0) == (b < 0) else -1)
        root = math.isqrt(abs(a)) if longest <= 400 else -1
        print(a, b, a + b, a - b, a * b, quotient, a - quotient * b, (a > b) - (a < b), root)
