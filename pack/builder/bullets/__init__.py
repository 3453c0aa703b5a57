"""Planes, enemies and bosses: their guns, scripts and AI."""
