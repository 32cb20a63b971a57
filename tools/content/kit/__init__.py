"""Pieces the content modules build scenes and templates from; nothing here writes a file by itself."""
