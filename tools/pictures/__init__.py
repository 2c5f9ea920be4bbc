"""Velnora's pictures, drawn in code: geometry and rasterising helpers, the
file writers (GIF, ICO/CUR, PNG) and one module per picture family.
tools/make_pictures.py is the entry point that writes them all."""
