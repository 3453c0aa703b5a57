"""Turns layout sources into placed controls."""
