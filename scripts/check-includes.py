#!/usr/bin/python3
"""Fails on an include that points up the layers of src/, on a heavy library in one of its headers, on a signal
header that includes a feature's class, on an interface or signal header that pulls in too many headers, and on an
include inside the game that breaks its tiers: a face (<folder>/api/) that includes a body, or a body that includes
another feature's body or a tier above its own.

Usage: check-includes.py [GENERATED]. GENERATED is the folder of the generated message headers; without it, a
message header counts as one header and what it includes is not followed.

The includes that still break the tiers are listed in include-exceptions.txt beside this script, one "<file>
<included header>" a line. The list only shrinks: an include that it no longer needs fails until its line is
removed, and the list may be no longer than the count committed beside it in include-exceptions.count, which
shrinks with it."""

import os
import re
import sys

# Each layer's folder and the layers right below it, as in src/CMakeLists.txt; a folder inside another layer's
# comes first. Every other folder is the game.
GAME = "the game"
LAYERS = {
    "engine/": [],
    "di/": ["engine/"],
    "foundation/": ["di/"],
    "protocol/": ["engine/"],
    "platform/social/": ["platform/", "ui/kit/"],
    "platform/": ["foundation/", "protocol/"],
    "ui/kit/": ["foundation/"],
    "map/tiles/": ["platform/"],
    "upload/messages/": ["engine/"],
    "upload/binding/": ["upload/messages/"],
    "upload/service/": ["upload/binding/"],
    "missions/ink/": ["engine/"],
    "ar/sdk/": ["engine/"],
    "store/iap/": ["platform/"],
    "startup/": [GAME],
}
# The layers that the game stands on: all but those above it.
BELOW_GAME = [layer for layer in LAYERS if GAME not in LAYERS[layer]]
OUTSIDE = ("app/", "bench/", "fuzz/", "sandbox/", "tests/", "tools/")
HEAVY = ("curl/", "google/protobuf/", "nlohmann/", "sqlite3", "unicode/")
# Headers that wrap a heavy library, and so are themselves for .cpp files only.
WRAPPERS = ("protocol/runtime/Wire.h",)
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*["<]([^">\n]+)', re.MULTILINE)

# Every file that includes an interface or a signal header pays for what that header pulls in, so both stay small:
# they name messages and records through forward declarations, and include a full header only for a value they hold.
MOST_HEADERS = 25
# A signal carries records and names of services, never a service itself. Below the game, the engine and the
# messages are plain vocabulary; any other header that a signal header reaches must be a record.
VOCABULARY = ("engine/", "protocol/")
INTERFACE = re.compile(r"(^|/)I[A-Z]\w*\.h$")
SIGNALS = re.compile(r"^(signals|\w+/api)/\w+Signals\.h$")
# What only a class with behaviour has: a virtual member, or a base.
BEHAVIOUR = re.compile(r"\bvirtual\b|(?<!enum )\b(?:class|struct)\s+\w+(?:\s+final)?\s*:(?!:)")

# The game's folders stand in tiers, lowest first: the base, the robots and the shared widgets, the features, and the
# flows and the developers' tools, which drive the features' screens and models and which no feature knows. Each
# folder's face, <folder>/api/, holds its interfaces, records and signals: any file of the game may include a face, and
# a face includes only faces, the layers below the game and, for a feature's face, the base, through which its records
# localize. A body (the rest of a folder) includes its own folder's files, the faces, and the bodies of the tiers below
# its own: never another feature's body, and nothing of a tier above its own.
BASE = ("core/", "assets/", "telemetry/", "ui/")
TIERS = {folder: 0 for folder in BASE} | {"robots/": 1, "widgets/": 2, "flows/": 4, "debug/": 4}
FEATURE_TIER = 3
SCRIPTS = os.path.dirname(os.path.abspath(__file__))
EXCEPTIONS = os.path.join(SCRIPTS, "include-exceptions.txt")
COUNT = os.path.join(SCRIPTS, "include-exceptions.count")
FEATURE_SIGNALS = re.compile(r"Signals?\.h$")
TIER_NAMES = {
    0: "the base",
    1: "the robots",
    2: "the shared widgets",
    3: "the features",
    4: "the flows and the developers' tools",
}


def layer_of(path):
    return next((layer for layer in LAYERS if path.startswith(layer)), GAME)


def reach(layer):
    return {layer}.union(*map(reach, LAYERS.get(layer, BELOW_GAME)))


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


def folder_of(path):
    return path.split("/", 1)[0] + "/"


def is_face(path):
    # The signals of the game as a whole, and their bus, are a face of the base.
    return path.startswith("signals/") or path.split("/", 2)[1:2] == ["api"]


def tier_of(path):
    return TIERS.get(folder_of(path), FEATURE_TIER)


def tier_fault(path, included, headers):
    """Why an include from one file of the game into another is not allowed, or None."""
    if layer_of(path) != GAME or layer_of(included) != GAME or not headers.is_project(included):
        return None
    if is_face(included):
        return None
    if is_face(path):
        if tier_of(path) == FEATURE_TIER and tier_of(included) == 0:
            return None
        return "a face includes only faces, the layers below the game and, for a feature's face, the base"
    source, target = folder_of(path), folder_of(included)
    if target == source:
        return None
    upward = tier_of(target) > tier_of(path)
    if not upward and not (tier_of(target) == tier_of(path) == FEATURE_TIER):
        return None
    # An interface, record or signal that has not moved into its folder's face yet is still seen as one.
    text = headers.text(included) or ""
    if INTERFACE.search(included) or FEATURE_SIGNALS.search(included) or not BEHAVIOUR.search(text):
        return None
    if upward:
        return f"{TIER_NAMES[tier_of(path)]} stand below {TIER_NAMES[tier_of(target)]} and see them only through faces"
    return "a feature sees another feature only through its face"


def read(path):
    with open(path, encoding="utf-8", errors="replace") as file:
        return file.read()


class Headers:
    """The project's headers and what each includes, read once: those of src/, and the generated messages."""

    def __init__(self, generated):
        self.generated = generated
        self.texts = {}
        self.includes = {}
        self.closures = {}

    def text(self, header):
        if header not in self.texts:
            self.texts[header] = self._read(header)
        return self.texts[header]

    def _read(self, header):
        if os.path.isfile(header):
            return read(header)
        if self.generated and header.startswith("protocol/"):
            path = os.path.join(self.generated, header)
            if os.path.isfile(path):
                return read(path)
        return None

    def is_project(self, header):
        return self.text(header) is not None or header.startswith("protocol/")

    def included(self, header):
        """The project headers that a header includes itself."""
        if header not in self.includes:
            text = self.text(header) or ""
            self.includes[header] = [name for name in dict.fromkeys(INCLUDE.findall(text)) if self.is_project(name)]
        return self.includes[header]

    def closure(self, header):
        """Every project header that a header pulls in, itself left out."""
        if header not in self.closures:
            seen, stack = set(), list(self.included(header))
            while stack:
                name = stack.pop()
                if name not in seen and name != header:
                    seen.add(name)
                    stack.extend(self.included(name))
            self.closures[header] = seen
        return self.closures[header]

    def weight_faults(self, header):
        pulled = self.closure(header)
        if len(pulled) <= MOST_HEADERS:
            return
        heaviest = sorted(self.included(header), key=lambda name: -len(self.closure(name)))
        brought = ", ".join(f"{name} {len(self.closure(name)) + 1}" for name in heaviest)
        yield (
            f"src/{header}:1: error: pulls in {len(pulled)} project headers, more than {MOST_HEADERS} (each include "
            f"with what it brings: {brought}). Name the messages and records that it only refers to by their "
            "forward declarations (protocol/<area>/<File>Fwd.h), and include a full header only for a value it holds"
        )

    def service_in(self, header):
        """The first header below a signal header's include that is not a record, with the chain that reaches it."""
        seen, stack = set(), [(header, (header,))]
        while stack:
            name, chain = stack.pop()
            if name in seen or name.startswith(VOCABULARY):
                continue
            seen.add(name)
            if INTERFACE.search(name) or BEHAVIOUR.search(self.text(name) or ""):
                return chain
            stack.extend((child, (*chain, child)) for child in self.included(name))
        return None

    def signal_faults(self, header):
        text = self.text(header)
        for match in INCLUDE.finditer(text):
            if not self.is_project(match[1]) or SIGNALS.match(match[1]):
                continue
            if chain := self.service_in(match[1]):
                line = text.count("\n", 0, match.start()) + 1
                reached = "," if len(chain) == 1 else f", which pulls in {' -> '.join(chain[1:])},"
                yield (
                    f"src/{header}:{line}: error: includes {match[1]}{reached} a feature's class, but a signal header "
                    "holds only records and forward declarations: declare the class, or move the record it needs "
                    "beside the signal or into a records header of its feature"
                )


def read_exceptions(text):
    return [tuple(line.split()) for line in text.splitlines() if line.strip() and not line.startswith("#")]


def exception_faults(used, listed):
    for path, included in sorted(set(listed) - used):
        yield (
            f"scripts/include-exceptions.txt: error: src/{path} no longer includes {included} past the tiers: "
            "remove its line, as the list only shrinks"
        )
    counted = int(read(COUNT).split()[0]) if os.path.isfile(COUNT) else 0
    # The count is committed beside the list, so a line added to the list shows as a raised count in review.
    if len(listed) > counted:
        yield (
            f"scripts/include-exceptions.txt: error: lists {len(listed)} includes, more than the {counted} that "
            "include-exceptions.count allows: include the feature's interface, a record or a forward declaration "
            "instead"
        )
    elif len(listed) < counted:
        yield (
            f"scripts/include-exceptions.count: error: allows {counted} includes, but the list holds "
            f"{len(listed)}: lower the count to {len(listed)}, so that the list stays as short"
        )


def faults(generated):
    folders = (*LAYERS, *(f"{name}/" for name in os.listdir()))
    headers = Headers(generated)
    listed = read_exceptions(read(EXCEPTIONS)) if os.path.isfile(EXCEPTIONS) else []
    allowed, used = set(listed), set()
    for folder, _, names in os.walk("."):
        for path in (f"{folder}/{name}"[2:] for name in names if name.endswith((".h", ".cpp"))):
            text = headers.text(path)
            layer = layer_of(path)
            for match in INCLUDE.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                if reason := fault(path, layer, match[1], folders):
                    yield f"src/{path}:{line}: error: includes {match[1]}, but {reason}"
                elif reason := tier_fault(path, match[1], headers):
                    if (path, match[1]) in allowed:
                        used.add((path, match[1]))
                    else:
                        yield (
                            f"src/{path}:{line}: error: includes {match[1]}, but {reason}: include its interface, "
                            "a record or a forward declaration, or move the class where both can see it"
                        )
            if SIGNALS.match(path):
                yield from headers.signal_faults(path)
            if SIGNALS.match(path) or INTERFACE.search(path):
                yield from headers.weight_faults(path)
    yield from exception_faults(used, listed)


if __name__ == "__main__":
    generated = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else None
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src"))
    sys.exit("\n".join(faults(generated)) or 0)
