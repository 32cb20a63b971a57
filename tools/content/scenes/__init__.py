"""One module a scene: each has build(out) and writes its scene and the templates only it uses."""
