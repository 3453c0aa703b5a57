"""The synthesiser."""
