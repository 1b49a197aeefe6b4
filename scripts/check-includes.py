#!/usr/bin/python3
"""Fails on a heavy library in a header of src/, on a signal header that includes a feature's class, on an interface or
signal header that pulls in too many headers, and on an include that the parts of src/tiers.json do not allow, the
description from which the build makes and links its targets: a layer that includes one it does not stand on, a face
(<folder>/api/) that includes a face it does not list or a body it does not list, or a body that includes a face it
does not list (when it has a list), another feature's body or one of a tier that it does not stand on, whatever the
included header is called or holds. Each part reaches exactly what its own entry names: the faces it lists are not a
way to what those faces list. It fails too on a face that a part lists and none of its files includes, on a file of
src/ that stands in no part, and on an entry of tiers.json that stands where its target would not link what it names.
A folder's signals stand in its face; a signal header in a body holds the signals that only that body and the bodies
above it fire and hear, which the tiers alone let include it, and it is held to the signals' rules as one in a face is,
as is one in a layer. The headers that the build gives targets before their first line (FORCED) may include of src/
only what every target that they are given to may include.

Includes are read as the preprocessor reads them, before anything is compiled: a byte-order mark at the start skipped,
line continuations joined, comments dropped (a comment's line breaks do not end a directive), the digraph %: taken for
#, and a quoted path looked up beside the including file first and then on the include path (src/ and the generated
folder), with . and .. folded, in every file of src/ and of the generated folder that holds C or C++ (each extension
below), and whatever another file includes. The check runs in the build ahead of the compiler and in its table of
cases with no build at all, so it does not lean on the compiler's dependency records, which would describe the tree as
it was last compiled; instead it refuses every form that it could read otherwise than the compiler: an include
through a macro, #include_next and #import, a path that is not written from src/ (one that folds . or .., or that
resolves beside its file), one that leaves src/ or the generated folder, one that names a header in both, and a
symbolic link, file or folder, under either. What it passes, the compiler resolves to the same file.

Usage: check-includes.py [GENERATED]. GENERATED is the folder of the generated files, each of which belongs to the
part whose folder it mirrors; without it, a header under a part's folder that no file holds counts as one of that
part's headers, and what it includes is not read.

The includes that still break the tiers or the signals' rules are listed in include-exceptions.txt beside this script,
one "<file> <included header>" a line (for a header that pulls in too many, the include that brings the most). The list
only shrinks: an include that it no longer needs fails until its line is removed, and the list may be no longer than the
count committed beside it in include-exceptions.count, which shrinks with it."""

import bisect
import collections
import json
import os
import posixpath
import re
import sys

SCRIPTS = os.path.dirname(os.path.abspath(__file__))
# The one description of the parts of src/ and what each stands on, which the build links by too.
TIERS = "tiers.json"
OUTSIDE = ("app/", "bench/", "fuzz/", "sandbox/", "tests/", "tools/")
HEAVY = ("curl/", "google/protobuf/", "nlohmann/", "sqlite3", "unicode/")
# Headers that wrap a heavy library, and so are themselves for .cpp files only.
WRAPPERS = ("protocol/runtime/Wire.h",)
# Every extension that a C or C++ source or header of the tree could carry.
SOURCES = (".c", ".cc", ".cpp", ".cxx", ".c++", ".cppm", ".ixx", ".m", ".mm")
HEADERS = (".h", ".hh", ".hpp", ".hxx", ".h++", ".inl", ".ipp", ".tpp", ".txx", ".tcc", ".inc", ".def")
CODE = SOURCES + HEADERS

# Every file that includes an interface or a signal header pays for what that header pulls in, so both stay small:
# they name messages and records through forward declarations, and include a full header only for a value they hold.
MOST_HEADERS = 25
# A signal carries records and names of services, never a service itself. Below the game, the engine, the messages
# and the signal objects that a signal header may derive from are plain vocabulary; any other header that a signal
# header reaches must be a record.
VOCABULARY = ("engine/", "protocol/", "foundation/tarrow/signals/Signal.h")
# The headers that the build gives a target before its first line, from the root of the repository, each with the
# parts whose targets go without it.
FORCED = (("cmake/Precompiled.h", ()), ("cmake/PrecompiledEngine.h", ("engine",)))
INTERFACE = re.compile(r"(^|/)I[A-Z]\w*\.h$")
# A signal header, wherever it stands in a face or a body.
SIGNALS = re.compile(r"(^|/)\w+Signals\.(h|hh|hpp|hxx)$")
# What only a class with behaviour has: a virtual member, or a base.
BEHAVIOUR = re.compile(r"\bvirtual\b|(?<!enum )\b(?:class|struct)\s+\w+(?:\s+final)?\s*:(?!:)")

# What the preprocessor joins and drops before it reads a directive: a backslash at the end of a line, comments, and
# the text of literals, in which a comment or a directive is no such thing.
SPLICE = re.compile(r"\\[ \t\f\v]*\r?\n")
LEXEMES = re.compile(
    r"""(?P<line>//[^\n]*)
    |(?P<block>/\*.*?(?:\*/|\Z))
    |(?P<raw>(?<!\w)(?:u8|[uUL])?R"(?P<delimiter>[^()\\\s"]{0,16})\(.*?(?:\)(?P=delimiter)"|\Z))
    |(?P<text>(?:u8|[uUL])?"(?:[^"\\\n]|\\.)*"?)
    |(?P<number>(?<![\w.])\.?\d(?:[\w.]|[eEpP][+-])*'[\w.']*)
    |(?P<char>(?:u8|[uUL])?'(?:[^'\\\n]|\\.)*'?)""",
    re.VERBOSE | re.DOTALL,
)
DIRECTIVE = re.compile(r"^[ \t\f\v]*(?:#|%:)[ \t\f\v]*(\w*)(.*)$", re.MULTILINE)
HEADER_NAME = re.compile(r'\s*(?:"([^"\n]+)"|<([^>\n]+)>)\s*$')
INCLUDES = ("include", "include_next", "import", "__include_macros")


def _blanker(removed):
    """Blanks a lexeme but its line breaks, so that every position keeps its line, except in a comment: the
    preprocessor reads a comment as one space, so a directive goes on past the line breaks of a comment inside it, and
    `removed` gets the position of each line break taken out."""

    def blank(match):
        kind = match.lastgroup
        if kind in ("text", "char", "number"):
            return match[0]
        if kind == "block":
            removed.extend(match.start() + index for index, char in enumerate(match[0]) if char == "\n")
            return " " * len(match[0])
        kept = re.sub(r"[^\n]", " ", match[0])
        return kept if kind != "raw" else '"' + kept[1:-1] + '"'

    return blank


class Include:
    """One include directive: its line, its path as written (None when it names none that can be read), how it was
    written, and why it cannot be read, or None."""

    def __init__(self, line, written, angled, refused):
        self.line, self.written, self.angled, self.refused = line, written, angled, refused


def includes(text):
    """The include directives of a file's text, as the preprocessor reads them."""
    removed = []  # where a line break of the file was taken out, in the text as the directives are read from it
    if "\\" in text:
        joined, last = [], 0
        for match in SPLICE.finditer(text):
            joined.append(text[last : match.start()])
            last = match.end()
            removed.append(sum(map(len, joined)))
        joined.append(text[last:])
        text = "".join(joined)
    if "/" in text or "'" in text or 'R"' in text:
        text = LEXEMES.sub(_blanker(removed), text)
    removed.sort()
    found = []
    for match in DIRECTIVE.finditer(text):
        name, rest = match[1], match[2]
        if name not in INCLUDES:
            continue
        line = text.count("\n", 0, match.start()) + bisect.bisect_right(removed, match.start()) + 1
        header = HEADER_NAME.match(rest)
        if name != "include":
            found.append(Include(line, None, False, f"#{name}, which the check does not follow: write #include"))
        elif header is None:
            found.append(
                Include(line, None, False, f"#include {rest.strip()}, a path that the check cannot read: write it out")
            )
        else:
            found.append(Include(line, header[1] or header[2], header[2] is not None, None))
    return found


def read(path):
    # The compiler skips a byte-order mark at the start of a file, so that the first line can hold a directive.
    with open(path, encoding="utf-8-sig", errors="replace") as file:
        return file.read()


class Tree:
    """The files that the compiler finds an include in: src/ and the generated folder, each file named by its path
    from the root that holds it."""

    def __init__(self, src, generated):
        self.roots = [src] + ([generated] if generated else [])
        self.src = src
        self.texts = {}

    def where(self, path):
        """The root that holds a path, or None."""
        return next((root for root in self.roots if os.path.isfile(os.path.join(root, path))), None)

    def text(self, path):
        if path not in self.texts:
            root = self.where(path)
            self.texts[path] = read(os.path.join(root, path)) if root else None
        return self.texts[path]

    def resolve(self, including, include, folders):
        """The header that an include reaches, named from its root, and why it may not be written so, or None.
        The header is None for one outside the project, found on the system's include path."""
        written = include.written
        if written.startswith("/"):
            return None, "an absolute path: includes start at src/"
        folded = posixpath.normpath(written)
        found = []
        if not include.angled:
            base = self.where(including) or self.roots[0]
            beside = os.path.normpath(os.path.join(base, posixpath.dirname(including), written))
            if os.path.isfile(beside):
                found.append(beside)
        found += [
            os.path.normpath(os.path.join(root, written))
            for root in self.roots
            if os.path.isfile(os.path.join(root, written))
        ]
        found = list(dict.fromkeys(found))
        if not found:
            if folded.startswith("../"):
                return None, "a path that leaves src/"
            if folded.startswith(folders):
                return folded, None if folded == written else f"a path that folds to {folded}: write that"
            return None, None
        first = found[0]
        inside = [root for root in self.roots if first.startswith(os.path.join(root, ""))]
        if not inside:
            return None, "a path that leaves src/ and the generated folder"
        header = os.path.relpath(first, inside[0]).replace(os.sep, "/")
        if len(found) > 1:
            places = " and ".join(os.path.relpath(path, os.path.dirname(self.src)) for path in found)
            return header, f"a path that the compiler could take to {places}: name one header once"
        if os.path.normpath(os.path.join(inside[0], written)) != first:
            return header, f"a path that the compiler resolves beside the including file, to {header}: write that"
        if folded != written:
            return header, f"a path that folds to {folded}: write that"
        return header, None


class Parts:
    """The parts of src/ as tiers.json describes them: which part a path belongs to, and what each may include."""

    def __init__(self, description):
        self.parts = {part["name"]: part for part in description["parts"]}
        self.order = [part["name"] for part in description["parts"]]
        self.place = {name: place for place, name in enumerate(self.order)}
        self.problems = [
            f"src/{TIERS}: error: {name} names {other}, which is no part"
            for name, part in self.parts.items()
            for other in (*part.get("above", []), *part.get("bodies", []), *part.get("faces", []))
            if other not in self.parts
        ]
        # The longest folder first, so that a part inside another part's folder owns its own files.
        self.folders = sorted(
            ((folder.rstrip("/") + "/", part["name"]) for part in description["parts"] for folder in part["folders"]),
            key=lambda pair: -len(pair[0]),
        )
        game = [name for name in self.order if self.parts[name]["kind"] != "layer"]
        first = self.place[game[0]] if game else len(self.order)
        self.below_game = self.order[:first]
        self.faces = [name for name in self.order if self.parts[name]["kind"] == "face"]
        self.problems += self._order_problems(first)
        self.reach = {}
        for name in self.order:
            self.reach[name] = self._reach(name, ())

    def _order_problems(self, first):
        """Where an entry stands so that its target would not link what it names, or what should stand on it."""
        # The build links only what stands before a part, so what a part names in its "above" or "bodies" after
        # it would pass the includes and leave its calls unlinked.
        for name in self.order:
            for key in ("above", "bodies"):
                for other in self.parts[name].get(key, []):
                    if self.place.get(other, -1) > self.place[name]:
                        yield (
                            f"src/{TIERS}: error: {name} names {other} in its \"{key}\", but {other} stands after it: "
                            f"move the entry of {other} before that of {name}"
                        )
        # A body without a list of faces links every face before it, so a face placed after such a body would pass
        # the body's includes and leave its calls unlinked.
        open_bodies, top = [], None
        for name in self.order:
            kind = self.parts[name]["kind"]
            if kind == "body" and "faces" not in self.parts[name]:
                open_bodies.append(name)
            elif kind == "face" and open_bodies:
                yield (
                    f"src/{TIERS}: error: the face {name} comes after the body {open_bodies[0]}, which stands on "
                    "every face: move the face before it"
                )
            if kind == "layer" and self.place[name] > first and top is None:
                top = name
            elif kind != "layer" and top is not None:
                yield (
                    f"src/{TIERS}: error: the {kind} {name} comes after {top}, which stands above the game: move "
                    f"its entry before {top}, after the parts it stands on"
                )
        # The game's composition root links what the top of the game names, so a body that no part names is linked
        # by nothing above it.
        named = {other for part in self.parts.values() for key in ("above", "bodies") for other in part.get(key, [])}
        for name in self.order:
            part = self.parts[name]
            if top is None or part["kind"] != "body" or name in named:
                continue
            tier = part.get("above")
            beside = [
                other
                for other in self.order
                if other != name and self.parts[other]["kind"] == "body" and self.parts[other].get("above") == tier
            ]
            standing = [other for other in self.order if set(self.parts[other].get("above", [])) & set(beside)]
            where = f" ({', '.join(standing)}, which stand on the bodies beside it)" if standing else ""
            yield (
                f"src/{TIERS}: error: the body {name} is named by no part, so none above it links it: name it in "
                f"the \"above\" of the parts that stand on it{where}"
            )

    def _tier(self, name, seen):
        """A body and the bodies of the tiers below it."""
        if name in seen or name not in self.parts:
            return set()
        seen = (*seen, name)
        return {name}.union(*(self._tier(other, seen) for other in self.parts[name].get("above", [])))

    def _reach(self, name, seen):
        """What a part's files may include: a layer, the layers it stands on and all that they stand on; a face or a
        body, the layers below the game, the bodies it names with the tiers below them, and the faces it lists."""
        if name in seen or name not in self.parts:
            return set()
        seen = (*seen, name)
        part = self.parts[name]
        if part["kind"] == "layer":
            return {name}.union(*(self._reach(other, seen) for other in part.get("above", [])))
        reach = {name}.union(*(self._reach(layer, seen) for layer in self.below_game))
        for body in (*part.get("above", []), *part.get("bodies", [])):
            reach |= self._tier(body, ())
        return reach | set(self.listed_faces(name))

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
        if source is None or target is None or source == target or target in self.reach[source]:
            return None
        kind, target_kind = self.kind(source), self.kind(target)
        if kind != "layer" and target_kind == "face":
            return f"the {kind} {source} does not list {target} among its faces in src/{TIERS}"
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


class Headers:
    """The project's headers and what each includes, read once: those of src/, and the generated ones."""

    def __init__(self, tree, folders):
        self.tree, self.folders = tree, folders
        self.includes = {}
        self.closures = {}

    def text(self, header):
        return self.tree.text(header)

    def directives(self, path):
        """Each include of a file with the project header it reaches (None outside the project), and why it may not
        be written so, or None."""
        if path not in self.includes:
            found = []
            for include in includes(self.text(path) or ""):
                header, refused = (None, include.refused)
                if include.written is not None:
                    header, refused = self.tree.resolve(path, include, self.folders)
                found.append((include, header, refused))
            self.includes[path] = found
        return self.includes[path]

    def included(self, header):
        """The project headers that a header includes itself."""
        return list(dict.fromkeys(name for _, name, _ in self.directives(header) if name is not None))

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
        yield heaviest[0], (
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
        for include, name, _ in self.directives(header):
            if name is None or SIGNALS.search(name):
                continue
            if chain := self.service_in(name):
                reached = "," if len(chain) == 1 else f", which pulls in {' -> '.join(chain[1:])},"
                yield name, (
                    f"src/{header}:{include.line}: error: includes {name}{reached} a feature's class, but a signal "
                    "header holds only records and forward declarations: declare the class, or move the record it "
                    "needs beside the signal or into a records header of its feature"
                )


def read_exceptions(text):
    return [tuple(line.split()) for line in text.splitlines() if line.strip() and not line.startswith("#")]


def exception_faults(used, listed, count):
    for path, included in sorted(set(listed) - used):
        yield (
            f"scripts/include-exceptions.txt: error: src/{path} no longer includes {included} past the rules: "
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


def fault(path, included):
    if included.startswith(OUTSIDE):
        return "the library knows nothing outside src/"
    if included.startswith(HEAVY + WRAPPERS) and not path.endswith(SOURCES) and path not in WRAPPERS:
        return "that is for .cpp files only"
    return None


def code_files(root):
    """The files under a root that hold C or C++, named from the root."""
    for folder, _, names in sorted(os.walk(root)):
        for name in sorted(names):
            if name.endswith(CODE) and not os.path.islink(os.path.join(folder, name)):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def links(root):
    """The symbolic links under a root, files and folders, named from the root. The compiler reads a linked file as
    the one it points to, of whichever part that stands in, where the check would take it for one of the part whose
    folder holds the link."""
    for folder, folders, names in sorted(os.walk(root)):
        for name in sorted(folders + names):
            if os.path.islink(os.path.join(folder, name)):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def scan(src, generated, parts):
    """Each file of src/ that holds C or C++ or that another includes, with its includes as Headers reads them."""
    tree = Tree(src, generated)
    folders = tuple(f"{name}/" for name in sorted(os.listdir(src)) if os.path.isdir(os.path.join(src, name)))
    folders += tuple(folder for folder, _ in parts.folders)
    headers = Headers(tree, folders)
    pending = collections.deque(code_files(src))
    if generated:
        pending.extend(path for path in code_files(generated) if tree.where(path) == generated)
    done = set()
    while pending:
        path = pending.popleft()
        if path in done:
            continue
        done.add(path)
        directives = headers.directives(path)
        yield path, directives, headers
        pending.extend(name for _, name, _ in directives if name and name not in done and tree.where(name))


def forced_faults(root, parts, tree):
    """The faults of the headers that the build hands to every target of the library, or to every one above the
    engine, before its first line: what they include, each of those targets includes, so they may include of src/
    only what every one of them may include, and nothing of what is for .cpp files only."""
    for name, without in FORCED:
        path = os.path.join(root, name)
        if not os.path.isfile(path):
            continue
        given = [part for part in parts.order if part not in without]
        allowed = set.intersection(*(parts.reach[part] for part in given)) if given else set()
        for include in includes(read(path)):
            where = f"{name}:{include.line}: error:"
            if include.written is None:
                yield f"{where} {include.refused}"
                continue
            if reason := fault(name, include.written):
                yield f"{where} includes {include.written}, but {reason}"
                continue
            beside = not include.angled and os.path.isfile(os.path.join(os.path.dirname(path), include.written))
            if beside or posixpath.normpath(include.written) != include.written:
                yield f"{where} includes {include.written}, a path not written from src/"
                continue
            if tree.where(include.written) is None:
                continue
            target = parts.of(include.written)
            if target is not None and target not in allowed:
                yield (
                    f"{where} includes {include.written}, but the build gives this header to every target "
                    f"{'above the engine' if without else 'of the library'}, and not each of them stands on {target}"
                )


def shown(root, path):
    """A file's path from the root of the repository, or for a generated one, from the generated folder's parent's."""
    return posixpath.join(os.path.basename(root.rstrip(os.sep)), path) if root else f"src/{path}"


def faults(generated, root=os.path.join(SCRIPTS, "..")):
    """Every fault of the tree under root/src, with root/scripts/include-exceptions.* as its exceptions."""
    src = os.path.normpath(os.path.join(root, "src"))
    with open(os.path.join(src, TIERS), encoding="utf-8") as file:
        parts = Parts(json.load(file))
    yield from parts.problems
    for link in links(src):
        yield f"src/{link}: error: a symbolic link, which the check cannot hold to the part it reaches: move the file"
    if generated:
        for link in links(generated):
            yield f"{shown(generated, link)}: error: a symbolic link in the generated folder"
    exceptions = os.path.join(root, "scripts", "include-exceptions.txt")
    listed = read_exceptions(read(exceptions)) if os.path.isfile(exceptions) else []
    allowed, used, included_faces = set(listed), set(), {}
    tree = None
    for path, directives, headers in scan(src, generated, parts):
        tree = headers.tree
        source = parts.of(path)
        name = shown(tree.where(path), path)
        if source is None:
            yield f"{name}:1: error: stands in no part of src/{TIERS}: add its folder to a part"
        for include, header, refused in directives:
            where = f"{name}:{include.line}: error: includes"
            if include.written is None:
                yield f"{name}:{include.line}: error: {refused}"
                continue
            if reason := fault(path, include.written):
                yield f"{where} {include.written}, but {reason}"
                continue
            if refused:
                yield f"{where} {include.written}, {refused}"
                continue
            if header is None:
                continue
            target = parts.of(header)
            if target is None:
                if headers.tree.where(header) not in (None, headers.tree.src):
                    yield f"{where} {header}, a generated header that stands in no part of src/{TIERS}"
                continue
            if parts.kind(target) == "face":
                included_faces.setdefault(source, set()).add(target)
            if reason := parts.fault(path, header):
                if (path, header) in allowed:
                    used.add((path, header))
                else:
                    yield (
                        f"{where} {header}, but {reason}: include its interface or a forward declaration, move a "
                        f"record that others use into its face, or list the face in src/{TIERS}"
                    )
        signals = source is not None and SIGNALS.search(path)
        weighed = headers.weight_faults(path) if signals or INTERFACE.search(path) else ()
        for included, message in (*(headers.signal_faults(path) if signals else ()), *weighed):
            if (path, included) in allowed:
                used.add((path, included))
            else:
                yield message
    yield from forced_faults(root, parts, tree or Tree(src, generated))
    yield from parts.unused(included_faces)
    yield from exception_faults(used, listed, os.path.join(root, "scripts", "include-exceptions.count"))


if __name__ == "__main__":
    generated = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else None
    sys.exit("\n".join(faults(generated)) or 0)
