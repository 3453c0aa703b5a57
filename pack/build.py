#!/usr/bin/python3
"""Builds the sample data pack from the sources beside this file. README.md describes them."""

import sys

sys.dont_write_bytecode = True

from builder.main import main  # noqa: E402

sys.exit(main())
