#!/usr/bin/python3
"""Fails on a heavy library in a header of src/, on a signal header that includes a feature's class, on an interface or
signal header that pulls in too many headers, and on an include that the parts of src/tiers.json do not allow, the
description from which the build makes and links its targets: a layer that includes one it does not stand on, a face
(<folder>/api/) that includes a face it does not list or a body it does not stand on, or a body that includes another
feature's body or one that it does not stand on, whatever the included header is called or holds. It fails too on a
face that a part lists and none of its files includes, on a face placed after a body that stands on every face,
and on a file of src/ that stands in no part.

Usage: check-includes.py [GENERATED]. GENERATED is the folder of the generated message headers; without it, a
message header counts as one header and what it includes is not followed.

The includes that still break the tiers are listed in include-exceptions.txt beside this script, one "<file>
<included header>" a line. The list only shrinks: an include that it no longer needs fails until its line is
removed, and the list may be no longer than the count committed beside it in include-exceptions.count, which
shrinks with it."""

import json
import os
import re
import sys

SCRIPTS = os.path.dirname(os.path.abspath(__file__))
# The one description of the parts of src/ and what each stands on, which the build links by too.
TIERS = "tiers.json"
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


class Parts:
    """The parts of src/ as tiers.json describes them: which part a path belongs to, and what each may include."""

    def __init__(self, description):
        self.parts = {part["name"]: part for part in description["parts"]}
        self.order = [part["name"] for part in description["parts"]]
        self.problems = [
            f"src/{TIERS}: error: {name} names {other}, which is no part"
            for name, part in self.parts.items()
            for other in (*part.get("above", []), *part.get("bodies", []), *part.get("faces", []))
            if other not in self.parts
        ]
        # A body without a list of faces links every face before it, so a face placed after such a body would pass
        # the body's includes and leave its calls unlinked.
        open_bodies = []
        for part in description["parts"]:
            if part["kind"] == "body" and "faces" not in part:
                open_bodies.append(part["name"])
            elif part["kind"] == "face" and open_bodies:
                self.problems.append(
                    f"src/{TIERS}: error: the face {part['name']} comes after the body {open_bodies[0]}, which "
                    "stands on every face: move the face before it"
                )
        # The longest folder first, so that a part inside another part's folder owns its own files.
        self.folders = sorted(
            ((folder.rstrip("/") + "/", part["name"]) for part in description["parts"] for folder in part["folders"]),
            key=lambda pair: -len(pair[0]),
        )
        game = [name for name in self.order if self.parts[name]["kind"] != "layer"]
        first = self.order.index(game[0]) if game else len(self.order)
        self.below_game = self.order[:first]
        self.faces = [name for name in self.order if self.parts[name]["kind"] == "face"]
        self.links = {name: self._links(name) for name in self.order}
        self.reach = {}
        for name in self.order:
            self.reach[name] = {name}.union(*(self.reach[linked] for linked in self.links[name]))

    def _links(self, name):
        """What a part's target links: what it stands on that comes before it."""
        part, place = self.parts[name], self.order.index(name)
        links = [*part.get("above", []), *part.get("bodies", [])]
        if part["kind"] != "layer":
            links += self.below_game
            links += part["faces"] if "faces" in part else self.faces
        earlier = set(self.order[:place]) & set(self.parts)
        return [linked for linked in dict.fromkeys(links) if linked in earlier]

    def of(self, path):
        return next((name for folder, name in self.folders if path.startswith(folder)), None)

    def kind(self, name):
        return self.parts[name]["kind"]

    def listed_faces(self, name):
        part = self.parts[name]
        return part["faces"] if "faces" in part else self.faces

    def fault(self, path, included):
        """Why a part may not include another, or None."""
        source, target = self.of(path), self.of(included)
        if source is None or target is None or source == target:
            return None
        kind, target_kind = self.kind(source), self.kind(target)
        listed = target_kind == "face" and target in self.listed_faces(source) and kind != "layer"
        if kind == "face" and target_kind == "face" and not listed:
            return f"the face {source} does not list {target} among its faces in src/{TIERS}"
        if target in self.reach[source] or listed:
            return None
        if kind == "face":
            return f"the face {source} stands only on faces, the layers below the game and the bodies it lists"
        if kind == "body" and target_kind == "body":
            return f"the body {source} stands only on the bodies of the tiers below its own, never on one beside it"
        return f"{source} does not stand on {target}"

    def unused(self, included):
        """The faces that a part lists in tiers.json and none of its files includes."""
        for name in self.order:
            part = self.parts[name]
            for face in part.get("faces", []):
                if face not in included.get(name, ()):
                    yield (
                        f"src/{TIERS}: error: {name} lists the face {face}, which none of its files includes: "
                        "remove it from its list"
                    )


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


def exception_faults(used, listed, count):
    for path, included in sorted(set(listed) - used):
        yield (
            f"scripts/include-exceptions.txt: error: src/{path} no longer includes {included} past the tiers: "
            "remove its line, as the list only shrinks"
        )
    counted = int(read(count).split()[0]) if os.path.isfile(count) else 0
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


def fault(path, included, folders):
    if included.startswith(OUTSIDE):
        return "the library knows nothing outside src/"
    if included.startswith("../"):
        return "includes start at src/"
    if included.startswith(HEAVY + WRAPPERS) and not path.endswith(".cpp") and path not in WRAPPERS:
        return "that is for .cpp files only"
    return None


def faults(generated, root=os.path.join(SCRIPTS, "..")):
    """Every fault of the tree under root/src, with root/scripts/include-exceptions.* as its exceptions."""
    src = os.path.join(root, "src")
    with open(os.path.join(src, TIERS), encoding="utf-8") as file:
        parts = Parts(json.load(file))
    yield from parts.problems
    exceptions = os.path.join(root, "scripts", "include-exceptions.txt")
    listed = read_exceptions(read(exceptions)) if os.path.isfile(exceptions) else []
    allowed, used, included_faces = set(listed), set(), {}
    here = os.getcwd()
    os.chdir(src)
    try:
        folders = tuple(f"{name}/" for name in os.listdir() if os.path.isdir(name))
        headers = Headers(generated)
        for folder, _, names in sorted(os.walk(".")):
            for path in (f"{folder}/{name}"[2:] for name in sorted(names) if name.endswith((".h", ".cpp"))):
                text = headers.text(path)
                source = parts.of(path)
                if source is None:
                    yield f"src/{path}:1: error: stands in no part of src/{TIERS}: add its folder to a part"
                for match in INCLUDE.finditer(text):
                    line = text.count("\n", 0, match.start()) + 1
                    target = parts.of(match[1])
                    if target is not None and parts.kind(target) == "face":
                        included_faces.setdefault(source, set()).add(target)
                    if reason := fault(path, match[1], folders):
                        yield f"src/{path}:{line}: error: includes {match[1]}, but {reason}"
                    elif not match[1].startswith(folders) or not headers.is_project(match[1]):
                        continue
                    elif reason := parts.fault(path, match[1]):
                        if (path, match[1]) in allowed:
                            used.add((path, match[1]))
                        else:
                            yield (
                                f"src/{path}:{line}: error: includes {match[1]}, but {reason}: include its "
                                "interface or a forward declaration, move a record that others use into its face, "
                                f"or list the face in src/{TIERS}"
                            )
                if SIGNALS.match(path):
                    yield from headers.signal_faults(path)
                if SIGNALS.match(path) or INTERFACE.search(path):
                    yield from headers.weight_faults(path)
        yield from parts.unused(included_faces)
        yield from exception_faults(used, listed, os.path.join(root, "scripts", "include-exceptions.count"))
    finally:
        os.chdir(here)


if __name__ == "__main__":
    generated = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else None
    sys.exit("\n".join(faults(generated)) or 0)
