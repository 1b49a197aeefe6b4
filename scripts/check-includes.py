#!/usr/bin/python3
"""Fails on an include that points up the layers of src/, or on a heavy library in one of its headers."""

import os
import re
import sys

# Each layer's folder and the layers right below it, as in src/CMakeLists.txt. Every other folder is the game.
LAYERS = {
    "engine/": [],
    "di/": ["engine/"],
    "foundation/": ["di/"],
    "protocol/": ["engine/"],
    "platform/": ["foundation/", "protocol/"],
    "ui/kit/": ["foundation/"],
    "map/tiles/": ["platform/"],
}
GAME = "the game"
OUTSIDE = ("app/", "bench/", "fuzz/", "sandbox/", "tests/", "tools/")
HEAVY = ("curl/", "google/protobuf/", "nlohmann/", "sqlite3", "unicode/")
# Headers that wrap a heavy library, and so are themselves for .cpp files only.
WRAPPERS = ("protocol/runtime/Wire.h",)
INCLUDE = re.compile(r'#\s*include\s*["<]([^">\n]+)')


def layer_of(path):
    return next((layer for layer in LAYERS if path.startswith(layer)), GAME)


def reach(layer):
    return {layer}.union(*map(reach, LAYERS.get(layer, LAYERS)))


REACH = {layer: reach(layer) for layer in [*LAYERS, GAME]}


def fault(path, layer, included, folders):
    if included.startswith(OUTSIDE):
        return "the library knows nothing outside src/"
    if included.startswith("../"):
        return "includes start at src/"
    if included.startswith(HEAVY + WRAPPERS) and not path.endswith(".cpp") and path not in WRAPPERS:
        return "that is for .cpp files only"
    if included.startswith(folders) and layer_of(included) not in REACH[layer]:
        return f"{layer} may not use {layer_of(included)}"
    return None


def faults():
    folders = (*LAYERS, *(f"{name}/" for name in os.listdir()))
    for folder, _, names in os.walk("."):
        for path in (f"{folder}/{name}"[2:] for name in names if name.endswith((".h", ".cpp"))):
            with open(path, encoding="utf-8", errors="replace") as file:
                text = file.read()
            layer = layer_of(path)
            for match in INCLUDE.finditer(text):
                if reason := fault(path, layer, match[1], folders):
                    line = text.count("\n", 0, match.start()) + 1
                    yield f"src/{path}:{line}: error: includes {match[1]}, but {reason}"


if __name__ == "__main__":
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src"))
    sys.exit("\n".join(faults()) or 0)
