"""One module for each file format. Every module here is found and run; README.md describes the three phases."""
