"""Levels: scenes of objects, their scripts, and the generator that fills them from formations."""
